#include "export/atomic_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include <mutex>
#include <optional>
#include <vector>

namespace exporting {

namespace {

struct Input {
    QString Path;
    QString Role;
};

std::mutex inputsMutex;
std::vector<Input>& Inputs() {
    static std::vector<Input> inputs;
    return inputs;
}

// The input the target is, by device and inode, looked at as the export
// starts: a link, a second name or a relative path to it is the same file.
std::optional<Input> InputAt(const QString& path) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) return std::nullopt;
    const std::lock_guard<std::mutex> lock(inputsMutex);
    for (const Input& input : Inputs()) {
        struct stat read {};
        if (::stat(QFile::encodeName(input.Path).constData(), &read) == 0 && read.st_dev == target.st_dev &&
            read.st_ino == target.st_ino)
            return input;
    }
    return std::nullopt;
}

}  // namespace

void ProtectInput(const QString& path, const QString& role) {
    if (path.isEmpty()) return;
    const std::lock_guard<std::mutex> lock(inputsMutex);
    Inputs().push_back({path, role});
}

QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate("Export", "Not a regular file; only a regular file is replaced");
    if (const std::optional<Input> input = InputAt(path))
        return QCoreApplication::translate("Export", "This is %1 (%2), which the program reads; it is not written over")
            .arg(input->Role, input->Path);
    QSaveFile file(path);
    // A file in a folder we may not create files in is not written in place: a
    // failed write there would leave it truncated.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    errno = 0;
    QString error = write(file);
    // A buffered write fails only as it reaches the disk, and Qt then keeps no
    // reason of its own: the system's (a full disk, the file-size limit) is given.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        error = errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

// Qt gives up at a short write (the file-size limit reached, a full disk) and
// keeps no reason for it; writing the rest again meets the system's refusal,
// whose reason is what the user needs.
QString WriteWhole(QIODevice& device, const QByteArray& bytes) {
    qint64 written = 0;
    for (int attempt = 0; written < bytes.size() && attempt < 2; ++attempt) {
        errno = 0;
        const qint64 got = device.write(bytes.constData() + written, bytes.size() - written);
        if (got > 0) written += got;
        if (got <= 0 && errno != 0) break;
    }
    if (written == bytes.size()) return {};
    return errno != 0 ? QString::fromLocal8Bit(std::strerror(errno)) : device.errorString();
}

QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    return WriteAtomically(path, [&bytes](QIODevice& device) { return WriteWhole(device, bytes); });
}

}  // namespace exporting
