#pragma once

#include <string>
#include <vector>

#include "core/drawing/canvas.h"

namespace testing_canvas {

struct DrawnText {
    int X = 0, Y = 0;
    std::string Text;
    drawing::Rgb Color;
};

// A canvas on a plain pixel buffer. Glyphs are not drawn: a text fills its
// opaque black box (CharWidth per code point, TextHeight rows) and is kept in
// Texts, so tests can see where each text went.
class PixelCanvas final : public drawing::Canvas {
public:
    static constexpr int TextHeight = 11;

    PixelCanvas(int width, int height, drawing::Rgb background = {}, int charWidth = 6);

    drawing::Rgb At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<DrawnText>& Texts() const { return texts_; }

    void SetPenColor(drawing::Rgb color) override { pen_ = color; }
    void SetPenMode(drawing::PenMode mode) override { mode_ = mode; }
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void VerticalLine(int x, int y1, int y2) override;
    void FillRect(int x1, int y1, int x2, int y2, drawing::Rgb color) override;
    void TextOut(int x, int y, const std::string& text, drawing::Rgb color) override;
    int TextWidth(const std::string& text) const override;

private:
    void Plot(int x, int y);
    void Set(int x, int y, drawing::Rgb color);

    int width_, height_, charWidth_;
    std::vector<drawing::Rgb> pixels_;
    std::vector<DrawnText> texts_;
    drawing::Rgb pen_;
    drawing::PenMode mode_ = drawing::PenMode::Copy;
    int penX_ = 0, penY_ = 0;
};

}  // namespace testing_canvas
