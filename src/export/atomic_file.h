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
// A target that is the same file (device and inode, whatever the name) as one
// the run reads (see ProtectInput) is refused: an export never replaces its
// own input.
QString WriteAtomically(const QString& path, const std::function<QString(QIODevice&)>& write);
QString WriteAtomically(const QString& path, const QByteArray& bytes);

// Names a file the run reads (the catalogue, the settings file, a measured
// spectrum, a calibration): no export of this process writes over it. role
// says what it is to the user ("the catalogue"), in the interface language.
void ProtectInput(const QString& path, const QString& role);

}  // namespace exporting
