#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "core/measured/measured_formats.h"
#include "core/measured/measurement.h"
#include "core/measured/photo_band.h"

// The photo decoders, with libjpeg and libpng only: no Qt, so that they are fuzzed as they run.
namespace platform {

// Why a picture was not decoded: too large by its header's size (nothing was
// decoded), or the decoder's reason.
struct JpegFailure {
    std::optional<measured::PhotoFailure> Size;
    std::string Reason;
};

// Decodes JPEG bytes with libjpeg into RGB pixels, after checking the
// header's size with measured::CheckPhotoSize; CMYK (plain or as Adobe writes
// it, inverted) is converted to RGB. The pixels are as stored: the photo
// formats apply the EXIF orientation.
std::variant<measured::Photo, JpegFailure> DecodeJpeg(std::span<const std::uint8_t> bytes);

// Decodes PNG bytes with libpng into RGB pixels the same way; the reason of a
// damaged file is libpng's own, and nothing is printed.
std::variant<measured::Photo, JpegFailure> DecodePng(std::span<const std::uint8_t> bytes);

// Registers the JPEG and PNG photo formats.
void AddPhotoFormats(measured::FormatRegistry& formats);

}  // namespace platform
