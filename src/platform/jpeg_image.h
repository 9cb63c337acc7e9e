#pragma once

#include <QImage>
#include <QString>

namespace platform {

// Decodes a JPEG file with libjpeg. On a missing or corrupt file returns a null
// image and puts a readable reason into *error.
QImage LoadJpeg(const QString& path, QString* error);

}  // namespace platform
