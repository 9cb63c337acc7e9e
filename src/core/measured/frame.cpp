#include "core/measured/frame.h"

#include <algorithm>

namespace measured {
namespace {

int PlaneCount(FrameFormat format) {
    switch (format) {
    case FrameFormat::Yuv420p:
    case FrameFormat::Yuv422p:
    case FrameFormat::Yv12: return 3;
    case FrameFormat::Nv12:
    case FrameFormat::Nv21: return 2;
    default: return 1;
    }
}

// Bytes of one row of each plane.
std::array<std::size_t, 3> RowBytes(const Frame& f) {
    const auto w = static_cast<std::size_t>(f.Width), half = (w + 1) / 2;
    switch (f.Format) {
    case FrameFormat::Rgb888: return {3 * w, 0, 0};
    case FrameFormat::Rgbx8888:
    case FrameFormat::Bgrx8888:
    case FrameFormat::Xrgb8888:
    case FrameFormat::Xbgr8888:
    case FrameFormat::Ayuv: return {4 * w, 0, 0};
    case FrameFormat::Grey8: return {w, 0, 0};
    case FrameFormat::Yuv420p:
    case FrameFormat::Yuv422p:
    case FrameFormat::Yv12: return {w, half, half};
    case FrameFormat::Nv12:
    case FrameFormat::Nv21: return {w, 2 * half, 0};
    case FrameFormat::Yuyv:
    case FrameFormat::Uyvy: return {4 * half, 0, 0};
    }
    return {0, 0, 0};
}

std::uint8_t Clamp(int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); }

// BT.601 in 16.16 fixed point; limited range scales Y by 255/219 and chroma by 255/224.
struct Matrix {
    int Y, Rv, Gu, Gv, Bu, YOffset;
};
constexpr Matrix Limited{76309, 104597, 25675, 53279, 132201, 16};
constexpr Matrix Full{65536, 91881, 22554, 46802, 116130, 0};

void YuvToRgb(const Matrix& m, int y, int u, int v, std::uint8_t* out) {
    const int c = (y - m.YOffset) * m.Y;
    u -= 128;
    v -= 128;
    out[0] = Clamp((c + m.Rv * v + 32768) >> 16);
    out[1] = Clamp((c - m.Gu * u - m.Gv * v + 32768) >> 16);
    out[2] = Clamp((c + m.Bu * u + 32768) >> 16);
}

}  // namespace

std::optional<FrameRefusal> CheckFrame(const Frame& frame) {
    if (frame.Width <= 0 || frame.Height <= 0) return FrameRefusal::Empty;
    const auto w = static_cast<std::uint64_t>(frame.Width), h = static_cast<std::uint64_t>(frame.Height);
    if (w > MaxFramePixels || h > MaxFramePixels || w * h > MaxFramePixels) return FrameRefusal::TooLarge;
    const std::array<std::size_t, 3> rows = RowBytes(frame);
    for (int i = 0; i < PlaneCount(frame.Format); ++i) {
        const FramePlane& plane = frame.Planes[static_cast<std::size_t>(i)];
        if (!plane.Data) return FrameRefusal::Empty;
        if (plane.Stride < rows[static_cast<std::size_t>(i)]) return FrameRefusal::ShortPlane;
    }
    return std::nullopt;
}

void FrameRowsToRgb(const Frame& f, int firstRow, int endRow, std::vector<std::uint8_t>& out) {
    firstRow = std::clamp(firstRow, 0, f.Height);
    endRow = std::clamp(endRow, firstRow, f.Height);
    const auto w = static_cast<std::size_t>(f.Width);
    out.resize(3 * w * static_cast<std::size_t>(endRow - firstRow));
    const Matrix& m = f.FullRange ? Full : Limited;
    std::uint8_t* o = out.data();
    for (int y = firstRow; y < endRow; ++y) {
        const auto row = static_cast<std::size_t>(y), chromaRow = row / 2;
        const std::uint8_t* p0 = f.Planes[0].Data + row * f.Planes[0].Stride;
        switch (f.Format) {
        case FrameFormat::Rgb888: o = std::copy(p0, p0 + 3 * w, o); break;
        case FrameFormat::Grey8:
            for (std::size_t x = 0; x < w; ++x, o += 3) o[0] = o[1] = o[2] = p0[x];
            break;
        case FrameFormat::Rgbx8888:
        case FrameFormat::Bgrx8888:
        case FrameFormat::Xrgb8888:
        case FrameFormat::Xbgr8888: {
            const bool leadingX = f.Format == FrameFormat::Xrgb8888 || f.Format == FrameFormat::Xbgr8888;
            const bool bgr = f.Format == FrameFormat::Bgrx8888 || f.Format == FrameFormat::Xbgr8888;
            const std::uint8_t* p = p0 + (leadingX ? 1 : 0);
            for (std::size_t x = 0; x < w; ++x, p += 4, o += 3) {
                o[0] = p[bgr ? 2 : 0];
                o[1] = p[1];
                o[2] = p[bgr ? 0 : 2];
            }
            break;
        }
        case FrameFormat::Ayuv:
            for (std::size_t x = 0; x < w; ++x, o += 3) YuvToRgb(m, p0[4 * x + 1], p0[4 * x + 2], p0[4 * x + 3], o);
            break;
        case FrameFormat::Yuv420p:
        case FrameFormat::Yuv422p:
        case FrameFormat::Yv12: {
            const std::size_t ui = f.Format == FrameFormat::Yv12 ? 2 : 1, vi = 3 - ui;
            const std::size_t cr = f.Format == FrameFormat::Yuv422p ? row : chromaRow;
            const std::uint8_t* pu = f.Planes[ui].Data + cr * f.Planes[ui].Stride;
            const std::uint8_t* pv = f.Planes[vi].Data + cr * f.Planes[vi].Stride;
            for (std::size_t x = 0; x < w; ++x, o += 3) YuvToRgb(m, p0[x], pu[x / 2], pv[x / 2], o);
            break;
        }
        case FrameFormat::Nv12:
        case FrameFormat::Nv21: {
            const std::size_t uo = f.Format == FrameFormat::Nv12 ? 0 : 1;
            const std::uint8_t* pc = f.Planes[1].Data + chromaRow * f.Planes[1].Stride;
            for (std::size_t x = 0; x < w; ++x, o += 3) {
                const std::uint8_t* c = pc + (x / 2) * 2;
                YuvToRgb(m, p0[x], c[uo], c[1 - uo], o);
            }
            break;
        }
        case FrameFormat::Yuyv:
        case FrameFormat::Uyvy: {
            const bool yFirst = f.Format == FrameFormat::Yuyv;
            for (std::size_t x = 0; x < w; ++x, o += 3) {
                const std::uint8_t* pair = p0 + (x / 2) * 4;
                const int luma = yFirst ? pair[(x % 2) * 2] : pair[1 + (x % 2) * 2];
                const int u = yFirst ? pair[1] : pair[0], v = yFirst ? pair[3] : pair[2];
                YuvToRgb(m, luma, u, v, o);
            }
            break;
        }
        }
    }
}

}  // namespace measured
