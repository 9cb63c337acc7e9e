#include "core/measured/exif.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace measured {
namespace {

constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;

std::uint32_t BigEndian32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

}  // namespace

std::optional<int> TiffOrientation(std::span<const std::uint8_t> tiff) {
    if (tiff.size() < 8) return std::nullopt;
    bool little = false;
    if (StartsWith(tiff, std::string_view("II*\0", 4))) little = true;
    else if (!StartsWith(tiff, std::string_view("MM\0*", 4))) return std::nullopt;
    const auto u16 = [&](std::size_t at) {
        return static_cast<std::uint16_t>(little ? tiff[at] | (tiff[at + 1] << 8) : (tiff[at] << 8) | tiff[at + 1]);
    };
    const auto u32 = [&](std::size_t at) {
        return little ? std::uint32_t{u16(at)} | (std::uint32_t{u16(at + 2)} << 16)
                      : (std::uint32_t{u16(at)} << 16) | std::uint32_t{u16(at + 2)};
    };
    const std::uint32_t ifd = u32(4);
    if (ifd > tiff.size() - 2) return std::nullopt;
    const std::size_t entries = u16(ifd);
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        if (entry + 12 > tiff.size()) return std::nullopt;
        if (u16(entry) != OrientationTag) continue;
        if (u16(entry + 2) != ShortType || u32(entry + 4) != 1) return std::nullopt;
        const int value = u16(entry + 8);
        return value >= 1 && value <= 8 ? std::optional(value) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<int> JpegOrientation(std::span<const std::uint8_t> file) {
    if (file.size() < 4 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
    std::size_t at = 2;
    while (at + 4 <= file.size()) {
        if (file[at] != 0xFF) return std::nullopt;
        const std::uint8_t marker = file[at + 1];
        if (marker == 0xFF) {  // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return std::nullopt;  // the scan or the end: no EXIF before it
        const std::size_t length = (std::size_t{file[at + 2]} << 8) | file[at + 3];
        if (length < 2 || at + 2 + length > file.size()) return std::nullopt;
        const auto segment = file.subspan(at + 4, length - 2);
        if (marker == 0xE1 && StartsWith(segment, std::string_view("Exif\0\0", 6)))
            return TiffOrientation(segment.subspan(6));
        at += 2 + length;
    }
    return std::nullopt;
}

std::optional<int> PngOrientation(std::span<const std::uint8_t> file) {
    if (!StartsWith(file, "\x89PNG\r\n\x1A\n")) return std::nullopt;
    std::size_t at = 8;
    while (at + 12 <= file.size()) {
        const std::uint32_t length = BigEndian32(&file[at]);
        if (length > file.size() - at - 12) return std::nullopt;
        const auto type = file.subspan(at + 4, 4);
        if (StartsWith(type, "eXIf")) return TiffOrientation(file.subspan(at + 8, length));
        if (StartsWith(type, "IEND")) return std::nullopt;
        at += 12 + std::size_t{length};
    }
    return std::nullopt;
}

OrientedPixels Orient(const PixelBuffer& pixels, int orientation) {
    if (orientation < 1 || orientation > 8) orientation = 1;
    const int w = pixels.Width, h = pixels.Height;
    const bool turned = orientation >= 5;
    OrientedPixels out;
    out.Width = turned ? h : w;
    out.Height = turned ? w : h;
    const auto bytes = static_cast<std::size_t>(BytesPerPixel(pixels.Format));
    out.Stride = static_cast<std::size_t>(out.Width) * bytes;
    out.Pixels.resize(out.Stride * static_cast<std::size_t>(out.Height));
    for (int y = 0; y < out.Height; ++y) {
        std::uint8_t* row = out.Pixels.data() + static_cast<std::size_t>(y) * out.Stride;
        for (int x = 0; x < out.Width; ++x) {
            int sx = x, sy = y;
            switch (orientation) {
            case 2: sx = w - 1 - x; break;
            case 3: sx = w - 1 - x; sy = h - 1 - y; break;
            case 4: sy = h - 1 - y; break;
            case 5: sx = y; sy = x; break;
            case 6: sx = y; sy = h - 1 - x; break;
            case 7: sx = w - 1 - y; sy = h - 1 - x; break;
            case 8: sx = w - 1 - y; sy = x; break;
            default: break;
            }
            std::memcpy(row + static_cast<std::size_t>(x) * bytes,
                        pixels.Data + static_cast<std::size_t>(sy) * pixels.Stride + static_cast<std::size_t>(sx) * bytes, bytes);
        }
    }
    return out;
}

}  // namespace measured
