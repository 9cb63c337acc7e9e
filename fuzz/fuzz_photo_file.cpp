// Arbitrary bytes as a photo file, through the path the program takes: the
// JPEG and PNG decoders (their error paths, CMYK), the EXIF orientation and
// the band. The first byte picks the name the file is given; a photo read
// must hold a band within the picture and finite profiles.
#include <cmath>
#include <cstdint>
#include <span>

#include "core/measured/measured_formats.h"
#include "platform/photo_decoders.h"
#include "require.h"

namespace {

const measured::FormatRegistry& Formats() {
    static const measured::FormatRegistry formats = [] {
        measured::FormatRegistry registry;
        platform::AddPhotoFormats(registry);
        return registry;
    }();
    return formats;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const char* names[] = {"photo.jpg", "photo.png", "spectrum.txt"};
    const std::span<const std::uint8_t> bytes(data + 1, size - 1);
    const measured::MeasuredFormat* format =
        Formats().Sniff(bytes.first(std::min(bytes.size(), measured::SniffBytes)), names[data[0] % 3]);
    if (!format || format->MaxBytes() < bytes.size()) return 0;
    const measured::ReadResult result = format->Read(bytes, names[data[0] % 3]);
    const auto* measurement = std::get_if<measured::Measurement>(&result);
    if (!measurement || !measurement->IsPhoto()) return 0;
    const measured::Band& band = *measurement->Band();
    Require(band.Top >= 0 && band.Top < band.Bottom && band.Bottom <= band.Across);
    for (const double v : measurement->Spectrum().Intensity) Require(std::isfinite(v) && v >= 0.0 && v <= 255.0);
    for (const double share : band.ClippedShare) Require(share >= 0.0 && share <= 1.0 + 1e-9);
    return 0;
}
