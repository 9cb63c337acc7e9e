#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QString>
#include <utility>

#include "core/drawing/canvas.h"

namespace platform {

// The family and pixel size of the main window's font.
constexpr char WindowFontFamily[] = "DejaVu Sans";
constexpr int WindowFontPixelSize = 11;
constexpr char CondensedFontFamily[] = "DejaVu Sans Condensed";

QFont WindowFont();
// The same size in the family's condensed face, for texts whose room was
// measured for a narrower font.
QFont CondensedWindowFont();

// The window canvas on a backing image, usable outside paintEvent. Lines,
// bands and rectangles are written straight into the scan lines (an image not
// in Format_RGB32 is converted first); the pen mode applies to lines, where
// Invert flips the pixels under the pen (XOR with white). Texts are drawn
// with QPainter once and then copied from a cache: the ruler draws the same
// few labels on every pass. Everything is clipped to the image.
class QtCanvas final : public drawing::Canvas {
public:
    explicit QtCanvas(QImage& image);

    void SetPenColor(drawing::Rgb color) override;
    void SetPenMode(drawing::PenMode mode) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void VerticalLine(int x, int y1, int y2) override;
    void ColumnBand(int y1, int y2, std::span<const drawing::Rgb> colours) override;
    void FillRect(int x1, int y1, int x2, int y2, drawing::Rgb color) override;
    void TextOut(int x, int y, const std::string& text, drawing::Rgb color) override;
    int TextWidth(const std::string& text) const override;

private:
    // The scan-line writes assume 32-bit pixels, whatever the owner has since assigned to the image.
    void EnsureRgb32();
    // The text's opaque box as drawn on black, or a null image when its glyphs
    // reach outside the box (such a text is drawn with QPainter every time).
    const QImage& TextBox(const QString& text, QRgb colour);

    QImage& image_;
    QFont font_;
    QFontMetrics metrics_;
    QRgb pen_ = 0xFF000000;
    drawing::PenMode mode_ = drawing::PenMode::Copy;
    int penX_ = 0, penY_ = 0;
    QHash<std::pair<QString, QRgb>, QImage> textBoxes_;
};

}  // namespace platform
