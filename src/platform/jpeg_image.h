#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "core/measured/measurement.h"
#include "core/measured/photo_band.h"

namespace platform {

// Why a picture was not decoded: too large by its header's size (nothing was
// decoded), or the system's or the decoder's reason.
struct JpegFailure {
    std::optional<measured::PhotoFailure> Size;
    QString Reason;
};

// Decodes JPEG bytes with libjpeg into RGB pixels, after checking the
// header's size with measured::CheckPhotoSize; CMYK (plain or as Adobe writes
// it, inverted) is converted to RGB. The pixels are as stored: the caller
// applies the EXIF orientation.
std::variant<measured::Photo, JpegFailure> DecodeJpeg(std::span<const std::uint8_t> bytes);

// Decodes PNG bytes with libpng into RGB pixels the same way; the reason of a
// damaged file is libpng's own, and nothing is printed.
std::variant<measured::Photo, JpegFailure> DecodePng(std::span<const std::uint8_t> bytes);

// Decodes a JPEG file with libjpeg. On a missing or corrupt file returns a null
// image and puts a readable reason into *error.
QImage LoadJpeg(const QString& path, QString* error);

}  // namespace platform
