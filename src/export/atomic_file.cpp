#include "export/atomic_file.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace exporting {

QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write) {
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return QCoreApplication::translate("Export", "Not a regular file; only a regular file is replaced");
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

QString WriteAtomically(const QString& path, const QByteArray& bytes) {
    return WriteAtomically(path, [&bytes](QIODevice& device) {
        return device.write(bytes) == bytes.size() ? QString() : device.errorString();
    });
}

}  // namespace exporting
