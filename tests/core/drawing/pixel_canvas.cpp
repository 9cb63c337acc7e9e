#include "pixel_canvas.h"

#include <cstdlib>

namespace testing_canvas {

PixelCanvas::PixelCanvas(int width, int height, drawing::Rgb background, int charWidth)
    : width_(width), height_(height), charWidth_(charWidth),
      pixels_(static_cast<std::size_t>(width * height), background) {}

void PixelCanvas::Set(int x, int y, drawing::Rgb color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y * width_ + x)] = color;
}

void PixelCanvas::Plot(int x, int y) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const drawing::Rgb old = At(x, y);
    Set(x, y, mode_ == drawing::PenMode::Invert ? drawing::Rgb{255 - old.R, 255 - old.G, 255 - old.B} : pen_);
}

void PixelCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

// The program draws only horizontal and vertical lines.
void PixelCanvas::LineTo(int x, int y) {
    if (x != penX_ && y != penY_) std::abort();
    const int dx = x > penX_ ? 1 : (x < penX_ ? -1 : 0);
    const int dy = y > penY_ ? 1 : (y < penY_ ? -1 : 0);
    for (int cx = penX_, cy = penY_; cx != x || cy != y; cx += dx, cy += dy) Plot(cx, cy);
    penX_ = x;
    penY_ = y;
}

void PixelCanvas::VerticalLine(int x, int y1, int y2) {
    for (int y = y1; y < y2; ++y) Plot(x, y);
}

void PixelCanvas::FillRect(int x1, int y1, int x2, int y2, drawing::Rgb color) {
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) Set(x, y, color);
}

void PixelCanvas::TextOut(int x, int y, const std::string& text, drawing::Rgb color) {
    FillRect(x, y, x + TextWidth(text), y + TextHeight, {0, 0, 0});
    texts_.push_back({x, y, text, color});
}

int PixelCanvas::TextWidth(const std::string& text) const {
    int codePoints = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++codePoints;
    return codePoints * charWidth_;
}

}  // namespace testing_canvas
