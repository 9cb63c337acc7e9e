#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/photo_band.h"

namespace measured {

// The EXIF Orientation (1 as stored, 2-8 mirrored and turned as EXIF numbers
// them) a file gives, read from a JPEG's APP1 segments before its scan, a
// PNG's eXIf chunk, or the TIFF structure both hold. Nothing when there is
// none or it is malformed: the photo is then shown as stored. Every offset is
// checked against the bytes given; nothing is read past them.
std::optional<int> JpegOrientation(std::span<const std::uint8_t> file);
std::optional<int> PngOrientation(std::span<const std::uint8_t> file);
std::optional<int> TiffOrientation(std::span<const std::uint8_t> tiff);

// Pixels as every viewer shows a photo of that orientation (the same for 1
// or a value outside 1-8), in the buffer's format, rows unpadded.
struct OrientedPixels {
    std::vector<std::uint8_t> Pixels;
    int Width = 0;
    int Height = 0;
    std::size_t Stride = 0;
};
OrientedPixels Orient(const PixelBuffer& pixels, int orientation);

}  // namespace measured
