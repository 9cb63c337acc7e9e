#pragma once

#include <QImage>
#include <QString>
#include <optional>
#include <variant>

#include "core/measured/measurement.h"
#include "core/measured/photo_band.h"

namespace platform {

// Why a JPEG was not decoded: too large by its header's size (nothing was
// decoded), or the system's or libjpeg's reason.
struct JpegFailure {
    std::optional<measured::PhotoFailure> Size;
    QString Reason;
};

// Decodes a JPEG file with libjpeg into RGB pixels, after checking its
// header's size with measured::CheckPhotoSize.
std::variant<measured::Photo, JpegFailure> DecodeJpeg(const QString& path);

// Decodes a JPEG file with libjpeg. On a missing or corrupt file returns a null
// image and puts a readable reason into *error.
QImage LoadJpeg(const QString& path, QString* error);

}  // namespace platform
