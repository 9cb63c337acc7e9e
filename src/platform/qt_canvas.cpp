#include "platform/qt_canvas.h"

#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr QRgb InvertMask = 0x00FFFFFF;

QColor ToQColor(drawing::Rgb color) { return QColor(color.R, color.G, color.B); }

}  // namespace

QFont WindowFont() {
    QFont font(WindowFontFamily);
    font.setPixelSize(WindowFontPixelSize);
    return font;
}

QFont CondensedWindowFont() {
    QFont font(CondensedFontFamily);
    font.setPixelSize(WindowFontPixelSize);
    return font;
}

QtCanvas::QtCanvas(QImage& image) : image_(image), font_(WindowFont()), metrics_(font_) { EnsureRgb32(); }

void QtCanvas::EnsureRgb32() {
    if (image_.format() != QImage::Format_RGB32) image_.convertTo(QImage::Format_RGB32);
}

void QtCanvas::SetPenColor(drawing::Rgb color) { pen_ = qRgb(color.R, color.G, color.B); }

void QtCanvas::SetPenMode(drawing::PenMode mode) { mode_ = mode; }

void QtCanvas::MoveTo(int x, int y) {
    penX_ = x;
    penY_ = y;
}

void QtCanvas::Plot(int x, int y) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    QRgb& pixel = reinterpret_cast<QRgb*>(image_.scanLine(y))[x];
    pixel = mode_ == drawing::PenMode::Invert ? pixel ^ InvertMask : pen_;
}

// Bresenham from the pen position, the end point left out, as on a window canvas.
void QtCanvas::LineTo(int x, int y) {
    EnsureRgb32();
    int cx = penX_, cy = penY_;
    const int dx = std::abs(x - cx), dy = -std::abs(y - cy);
    const int sx = cx < x ? 1 : -1, sy = cy < y ? 1 : -1;
    int error = dx + dy;
    while (cx != x || cy != y) {
        Plot(cx, cy);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            cx += sx;
        }
        if (twice <= dx) {
            error += dx;
            cy += sy;
        }
    }
    penX_ = x;
    penY_ = y;
}

void QtCanvas::VerticalLine(int x, int y1, int y2) {
    EnsureRgb32();
    if (x < 0 || x >= image_.width()) return;
    const int top = std::max(y1, 0), end = std::min(y2, image_.height());
    if (top >= end) return;
    uchar* row = image_.scanLine(top) + static_cast<std::size_t>(x) * sizeof(QRgb);
    const auto stride = static_cast<std::size_t>(image_.bytesPerLine());
    for (int y = top; y < end; ++y, row += stride) {
        QRgb& pixel = *reinterpret_cast<QRgb*>(row);
        pixel = mode_ == drawing::PenMode::Invert ? pixel ^ InvertMask : pen_;
    }
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2, drawing::Rgb color) {
    if (x2 <= x1 || y2 <= y1) return;
    QPainter painter(&image_);
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, ToQColor(color));
}

void QtCanvas::TextOut(int x, int y, const std::string& text, drawing::Rgb color) {
    const QString qtext = QString::fromStdString(text);
    QPainter painter(&image_);
    painter.setFont(font_);
    painter.fillRect(x, y, metrics_.horizontalAdvance(qtext), metrics_.height(), Qt::black);
    painter.setPen(ToQColor(color));
    painter.drawText(x, y + metrics_.ascent(), qtext);
}

int QtCanvas::TextWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(QString::fromStdString(text));
}

}  // namespace platform
