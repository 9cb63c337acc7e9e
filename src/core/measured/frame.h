#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace measured {

// Frames larger than this (an 8K frame is 33 megapixels) are refused before
// anything is converted: a camera or a video that claims more is broken.
constexpr std::uint64_t MaxFramePixels = 36'000'000;

// The pixel layouts cameras and video decoders hand over. Packed formats are
// named by their bytes in memory; planar ones by their planes.
enum class FrameFormat {
    Rgb888,    // R G B
    Rgbx8888,  // R G B x
    Bgrx8888,  // B G R x
    Xrgb8888,  // x R G B
    Xbgr8888,  // x B G R
    Grey8,
    Ayuv,      // A Y U V
    Yuv420p,   // Y plane, then U and V at half width and height
    Yuv422p,   // Y plane, then U and V at half width, full height
    Yv12,      // Y, V, U
    Nv12,      // Y plane, then interleaved U V at half width and height
    Nv21,      // Y plane, then interleaved V U
    Yuyv,      // Y0 U Y1 V
    Uyvy,      // U Y0 V Y1
};

struct FramePlane {
    const std::uint8_t* Data = nullptr;
    std::size_t Stride = 0;
};

// One frame, borrowed from its source for the duration of a call.
struct Frame {
    FrameFormat Format = FrameFormat::Rgb888;
    int Width = 0;
    int Height = 0;
    std::array<FramePlane, 3> Planes{};
    double TimeSeconds = 0.0;
    bool FullRange = false;  // YUV over 0..255 (JPEG's) rather than video's 16..235
};

enum class FrameRefusal {
    Empty,          // no pixel, or a plane missing
    TooLarge,       // more than MaxFramePixels
    ShortPlane,     // a stride smaller than the format's row
};

// Nothing when the frame's planes hold what its format and size need.
std::optional<FrameRefusal> CheckFrame(const Frame& frame);

// Rows firstRow..endRow-1 of a checked frame as packed R G B bytes, Width * 3
// a row, into out (resized). Video's limited range (16..235) is expanded to
// full range with the BT.601 matrix, as webcams and phones send it, unless
// the frame says it is full range already.
void FrameRowsToRgb(const Frame& frame, int firstRow, int endRow, std::vector<std::uint8_t>& out);

// Where frames come from: a camera, a video file, or a test's synthetic frames.
class FrameSource {
public:
    virtual ~FrameSource() = default;
    // The next frame, valid until the next call; nothing at the end.
    virtual std::optional<Frame> NextFrame() = 0;
};

}  // namespace measured
