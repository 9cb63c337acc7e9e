#pragma once

#include <array>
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

int BytesPerPixel(PixelFormat format);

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
// They are the edges at the middle of the long axis; the band keeps the tilt found.
struct BandOptions {
    std::optional<int> Top;
    std::optional<int> Bottom;
    bool Mirror = false;  // the profile runs from the right (or bottom) end instead
    // The tilt when it is known already (the frames after a video's first): not looked for again.
    std::optional<double> Tilt;
};

// A stretch of the profile whose light is not the first order's: the profile
// shows it as the camera saw it, but no peak there is one of the spectrum.
struct ExcludedStretch {
    enum class Kind {
        ZeroOrder,    // the undispersed, white-saturated image of the light source
        SecondOrder,  // the spectrum again, twice as long, past the first order's red end
    };
    Kind What = Kind::ZeroOrder;
    std::size_t First = 0;  // profile samples First..End-1
    std::size_t End = 0;
};

// A channel's value at or above this is clipped: JPEG's rounding leaves 254 in a clipped area.
constexpr int ClippedLevel = 254;

// The spectrum runs along the photo's longer side; the band is the rows
// across it that carry the light, following a straight centre line that may
// be tilted.
struct Band {
    bool Portrait = false;  // the long axis is the photo's height: the band's rows are its columns
    int Across = 0;         // length of the short axis
    int Top = 0;            // first row of the band along the short axis, at the middle of the long axis
    int Bottom = 0;         // one past its last row there
    // Rows across the band's centre line moves per sample along (from the
    // left or top end of the photo, whatever the mirror); 0 for a straight band.
    double Tilt = 0.0;
    bool FullHeight = false;  // the light fills the whole short axis (a strip cut from a photo)
    // Mean brightness (0..255) of the band's rows at each position along the
    // long axis, from the left (portrait: top) end, or the other end when mirrored.
    std::vector<double> Profile;
    // The same per colour channel (grey photos: the grey in all three), in the profile's order.
    std::vector<double> Red, Green, Blue;
    // The share (0..1) of the band's pixels clipped in red, green and blue,
    // outside the stretches excluded.
    std::array<double, 3> ClippedShare{};
    std::vector<ExcludedStretch> Excluded;  // in the profile's order
};

// Whether a profile position lies in a stretch excluded.
bool IsExcluded(const Band& band, double position);

// Finds the band (the widest bright run of rows above the background, unless
// the options give its edges; the whole height when the light fills it), the
// tilt of its centre line, and averages it along that line into the profiles;
// a zero-order spot and a second order are marked excluded.
std::variant<Band, PhotoFailure> ExtractBand(const PixelBuffer& pixels, const BandOptions& options = {});

}  // namespace measured
