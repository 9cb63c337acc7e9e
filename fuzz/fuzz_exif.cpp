// Arbitrary bytes as a JPEG, a PNG and a TIFF structure for their EXIF
// orientation, which is 1-8 or none; then a small picture of the bytes turned
// as the first byte says, which keeps every pixel.
#include <algorithm>
#include <cstdint>
#include <span>

#include "core/measured/exif.h"
#include "require.h"

namespace {

void RequireOrientation(std::optional<int> orientation) { Require(!orientation || (*orientation >= 1 && *orientation <= 8)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    RequireOrientation(measured::JpegOrientation(bytes));
    RequireOrientation(measured::PngOrientation(bytes));
    RequireOrientation(measured::TiffOrientation(bytes));
    if (size < 3) return 0;
    const int width = 1 + data[1] % 16;
    const int height = std::min<int>(1 + data[2] % 16, static_cast<int>((size - 3) / width));
    if (height < 1) return 0;
    const measured::PixelBuffer buffer{data + 3, width, height, static_cast<std::size_t>(width), measured::PixelFormat::Grey8};
    const measured::OrientedPixels turned = measured::Orient(buffer, data[0] % 10);
    Require(turned.Width * turned.Height == width * height);
    std::vector<std::uint8_t> before(data + 3, data + 3 + width * height), after = turned.Pixels;
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    Require(before == after);
    return 0;
}
