#include "export/atomic_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace exporting {

namespace {

// The input the target is, by device and inode: a link, a second name or a
// relative path to it is the same file.
const ReadFile* InputAt(const QString& path, const ReadFiles& reads) {
    struct stat target {};
    if (::stat(QFile::encodeName(path).constData(), &target) != 0) return nullptr;
    for (const ReadFile& read : reads) {
        struct stat input {};
        if (!read.Path.isEmpty() && ::stat(QFile::encodeName(read.Path).constData(), &input) == 0 &&
            input.st_dev == target.st_dev && input.st_ino == target.st_ino)
            return &read;
    }
    return nullptr;
}

}  // namespace

QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write, const ReadFiles& reads) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate("Export", "Not a regular file; only a regular file is replaced");
    if (const ReadFile* input = InputAt(path, reads))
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

QString WriteAtomically(const QString& path, const QByteArray& bytes, const ReadFiles& reads) {
    return WriteAtomically(path, [&bytes](QIODevice& device) { return WriteWhole(device, bytes); }, reads);
}

}  // namespace exporting
