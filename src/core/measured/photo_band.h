#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace measured {

// Photos larger than this are refused from their header's size, before their
// pixels are decoded into memory.
constexpr std::uint64_t MaxPhotoPixels = 50'000'000;

enum class PhotoFailureReason {
    Empty,     // no pixel at all
    TooLarge,  // more than MaxPhotoPixels
    NoBand,    // no rows brighter than the rest: a dark or even picture
};

struct PhotoFailure {
    PhotoFailureReason Reason = PhotoFailureReason::NoBand;
    std::uint64_t Width = 0;
    std::uint64_t Height = 0;
};

// The check every decoder calls with the size its header gives; nothing when
// the photo may be decoded.
std::optional<PhotoFailure> CheckPhotoSize(std::uint64_t width, std::uint64_t height);

// Byte order of one pixel; alpha is ignored.
enum class PixelFormat { Grey8, Rgb888, Rgba8888 };

// Decoded pixels, borrowed: Height rows of Stride bytes (Stride at least
// Width times the pixel's size), first row at the top.
struct PixelBuffer {
    const std::uint8_t* Data = nullptr;
    int Width = 0;
    int Height = 0;
    std::size_t Stride = 0;
    PixelFormat Format = PixelFormat::Rgb888;
};

// The user's edges of the band, along the short axis, replacing the ones found.
struct BandOptions {
    std::optional<int> Top;
    std::optional<int> Bottom;
    bool Mirror = false;  // the profile runs from the right (or bottom) end instead
};

// The spectrum runs along the photo's longer side; the band is the rows
// across it that carry the light.
struct Band {
    bool Portrait = false;  // the long axis is the photo's height: the band's rows are its columns
    int Across = 0;         // length of the short axis
    int Top = 0;            // first row of the band along the short axis
    int Bottom = 0;         // one past its last row
    // Mean brightness (0..255) of the band's rows at each position along the
    // long axis, from the left (portrait: top) end, or the other end when mirrored.
    std::vector<double> Profile;
};

// Finds the band (the widest bright run of rows above the background, unless
// the options give its edges) and averages it into the profile.
std::variant<Band, PhotoFailure> ExtractBand(const PixelBuffer& pixels, const BandOptions& options = {});

}  // namespace measured
