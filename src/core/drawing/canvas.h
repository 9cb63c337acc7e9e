#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace drawing {

struct Rgb {
    int R = 0, G = 0, B = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

enum class PenMode { Copy, Invert };

// The drawing surface of the main window's client area, as a classic window
// canvas: a pen with a colour, a mode and a position. Lines exclude their end
// point; texts are drawn on an opaque black background.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void SetPenColor(Rgb color) = 0;
    virtual void SetPenMode(PenMode mode) = 0;
    virtual void MoveTo(int x, int y) = 0;
    // Draws from the pen position to (x, y), end point excluded; the pen then stands at (x, y).
    virtual void LineTo(int x, int y) = 0;
    // The fast path for the strip: column x from row y1 up to, not including, y2, in the pen colour.
    virtual void VerticalLine(int x, int y1, int y2) = 0;
    // The band of a pass: column x (from 0) in colours[x], rows y1 up to, not
    // including, y2. It paints in copy mode and leaves the pen there, in the
    // last column's colour. A canvas may do it faster than column by column.
    virtual void ColumnBand(int y1, int y2, std::span<const Rgb> colours) {
        SetPenMode(PenMode::Copy);
        for (std::size_t x = 0; x < colours.size(); ++x) {
            SetPenColor(colours[x]);
            VerticalLine(static_cast<int>(x), y1, y2);
        }
    }
    // Fills columns x1..x2-1 and rows y1..y2-1.
    virtual void FillRect(int x1, int y1, int x2, int y2, Rgb color) = 0;
    // Top-left corner at (x, y), in the window's font, text colour on opaque black. UTF-8.
    virtual void TextOut(int x, int y, const std::string& text, Rgb color) = 0;
    virtual int TextWidth(const std::string& text) const = 0;
};

}  // namespace drawing
