#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace exporting {

// Writes a file as a whole or not at all: into a temporary file beside it,
// renamed over the target only once every byte is on disk. A target that
// exists and is no regular file (a device, a FIFO, a folder) is refused, so
// that an export never replaces one; a symbolic link is written through to its
// target, and an existing file keeps its permissions. Returns the error text,
// empty on success; on failure the previous file is intact. write returns its
// own error text, empty when it wrote everything; the device's error wins.
QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);
QString WriteAtomically(const QString& path, const QByteArray& bytes);

}  // namespace exporting
