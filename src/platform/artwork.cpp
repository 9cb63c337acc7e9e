#include "platform/artwork.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/data_paths.h"

namespace platform {

namespace {

constexpr QSize ToolbarButtonSize(51, 51);
constexpr QSize ExitButtonSize(27, 51);
constexpr QSize ScrollButtonSize(25, 57);
constexpr QSize StartButtonSize(121, 57);
constexpr QSize TitleSize(137, 25);
constexpr QSize PanelPictureSize(193, 40);
constexpr QSize RainbowFrameSize(39, 39);
constexpr int RainbowFrameCount = 12;
constexpr QRgb RainbowBackground = qRgb(240, 251, 255);  // shown as transparent
constexpr int RimWidth = 1;
const QColor RimColour(255, 255, 255, 190);

struct SpectrumStop {
    qreal position;
    QColor colour;
};

// Violet to red, as the eye sees the visible range.
const std::array<SpectrumStop, 8> SpectrumStops{{
    {0.00, QColor(120, 0, 190)},
    {0.14, QColor(70, 0, 255)},
    {0.28, QColor(0, 110, 255)},
    {0.40, QColor(0, 215, 230)},
    {0.54, QColor(0, 210, 40)},
    {0.68, QColor(250, 245, 0)},
    {0.82, QColor(255, 135, 0)},
    {1.00, QColor(220, 0, 0)},
}};

enum class Tint { Colour, Grey };

QColor Tinted(const QColor& colour, Tint tint) {
    if (tint == Tint::Colour)
        return colour;
    const int grey = qGray(colour.rgb());
    return QColor(grey, grey, grey);
}

void AddSpectrumStops(QGradient& gradient, Tint tint) {
    for (const auto& stop : SpectrumStops)
        gradient.setColorAt(stop.position, Tinted(stop.colour, tint));
}

QLinearGradient SpectrumGradient(QPointF from, QPointF to) {
    QLinearGradient gradient(from, to);
    AddSpectrumStops(gradient, Tint::Colour);
    return gradient;
}

QImage BlankImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void BeginPainting(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
}

QFont BoldFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    return font;
}

// A text outlined in dark so that it reads on any background.
void OutlinedText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                  const QColor& fill) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    path.translate(box.center() - bounds.center());
    painter.setPen(QPen(QColor(20, 20, 40), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawPath(path);
}

void DrawPrism(QPainter& painter) {
    const QPolygonF prism{QPointF(25, 7), QPointF(7, 41), QPointF(43, 41)};
    // White light enters the left face and leaves the right face fanned out.
    // Edged in grey so that the white beam shows on a light button face.
    painter.setPen(QPen(QColor(90, 90, 90), 4.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 31), QPointF(16, 25));
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(2, 31), QPointF(16, 25));
    QLinearGradient glass(7, 7, 43, 41);
    glass.setColorAt(0, QColor(225, 240, 255, 230));
    glass.setColorAt(1, QColor(150, 185, 220, 230));
    painter.setBrush(glass);
    painter.setPen(QPen(QColor(60, 70, 90), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(prism);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.drawLine(QPointF(16, 25), QPointF(33, 26));
    // Red bends least, so it leaves on top.
    const qreal spacing = 25.0 / (SpectrumStops.size() - 1);
    for (std::size_t i = 0; i < SpectrumStops.size(); ++i) {
        painter.setPen(QPen(SpectrumStops[SpectrumStops.size() - 1 - i].colour, 2.2, Qt::SolidLine,
                            Qt::FlatCap));
        painter.drawLine(QPointF(33, 26), QPointF(50, 18 + i * spacing));
    }
}

void DrawDoubleArrow(QPainter& painter, qreal left, qreal right, qreal y, const QColor& colour) {
    painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawLine(QPointF(left + 5, y), QPointF(right - 5, y));
    painter.drawPolygon(QPolygonF{QPointF(left, y), QPointF(left + 6, y - 4), QPointF(left + 6, y + 4)});
    painter.drawPolygon(
        QPolygonF{QPointF(right, y), QPointF(right - 6, y - 4), QPointF(right - 6, y + 4)});
}

void DrawWideStrip(QPainter& painter) {
    const QRectF strip(3, 16, 45, 20);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(strip, 2, 2);
    // The visible band sits in the middle; ultraviolet and infrared fade out on either side.
    QLinearGradient band(strip.left(), 0, strip.right(), 0);
    band.setColorAt(0.00, QColor(25, 0, 40));
    band.setColorAt(0.18, QColor(70, 0, 140));
    for (const auto& stop : SpectrumStops)
        band.setColorAt(0.25 + stop.position * 0.5, stop.colour);
    band.setColorAt(0.82, QColor(140, 0, 0));
    band.setColorAt(1.00, QColor(40, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    painter.drawRect(strip.adjusted(1.5, 1.5, -1.5, -1.5));
    DrawDoubleArrow(painter, 3, 48, 9, QColor(30, 50, 110));
    DrawDoubleArrow(painter, 3, 48, 43, QColor(30, 50, 110));
}

void DrawColourWheel(QPainter& painter, Tint tint) {
    const QPointF centre(25.5, 25.5);
    QConicalGradient wheel(centre, 90);
    AddSpectrumStops(wheel, tint);
    wheel.setColorAt(1.0, Tinted(SpectrumStops.front().colour, tint));
    painter.setPen(QPen(QColor(50, 50, 50), 1.5));
    painter.setBrush(wheel);
    painter.drawEllipse(centre, 20, 20);
    QRadialGradient glow(centre, 20);
    glow.setColorAt(0, QColor(255, 255, 255, 230));
    glow.setColorAt(0.55, QColor(255, 255, 255, 40));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, 20, 20);
}

void DrawMagnifier(QPainter& painter, bool plus) {
    const QPointF centre(21, 21);
    painter.setPen(QPen(QColor(90, 60, 30), 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(32, 32), QPointF(45, 45));
    QRadialGradient lens(centre - QPointF(4, 4), 16);
    lens.setColorAt(0, QColor(255, 255, 255, 235));
    lens.setColorAt(1, QColor(170, 210, 240, 220));
    painter.setBrush(lens);
    painter.setPen(QPen(QColor(60, 60, 70), 3.5));
    painter.drawEllipse(centre, 14, 14);
    painter.setPen(QPen(QColor(20, 60, 150), 3.5, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(14, 21), QPointF(28, 21));
    if (plus)
        painter.drawLine(QPointF(21, 14), QPointF(21, 28));
}

void DrawGear(QPainter& painter) {
    constexpr int Teeth = 8;
    constexpr qreal TipRadius = 21;
    constexpr qreal RootRadius = 15.5;
    const QPointF centre(25.5, 25.5);
    const auto at = [&](qreal radius, qreal degrees) {
        const qreal radians = degrees * std::numbers::pi / 180.0;
        return centre + QPointF(radius * std::cos(radians), radius * std::sin(radians));
    };
    QPolygonF outline;
    for (int i = 0; i < Teeth; ++i) {
        const qreal middle = i * 360.0 / Teeth;
        outline << at(RootRadius, middle - 15) << at(TipRadius, middle - 9)
                << at(TipRadius, middle + 9) << at(RootRadius, middle + 15);
    }
    QPainterPath gear;
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(centre, 6.5, 6.5);
    gear.setFillRule(Qt::OddEvenFill);
    QLinearGradient steel(0, 4, 0, 47);
    steel.setColorAt(0, QColor(200, 205, 215));
    steel.setColorAt(1, QColor(95, 100, 115));
    painter.setBrush(steel);
    painter.setPen(QPen(QColor(45, 45, 55), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(gear);
}

void DrawBadge(QPainter& painter, const QColor& light, const QColor& dark) {
    const QPointF centre(25.5, 25.5);
    QRadialGradient face(centre - QPointF(6, 6), 24);
    face.setColorAt(0, light);
    face.setColorAt(1, dark);
    painter.setBrush(face);
    painter.setPen(QPen(dark.darker(150), 1.5));
    painter.drawEllipse(centre, 20, 20);
}

void DrawInformation(QPainter& painter) {
    DrawBadge(painter, QColor(110, 170, 255), QColor(20, 70, 170));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(25.5, 14.5), 3.5, 3.5);
    painter.drawRoundedRect(QRectF(22.5, 21, 6, 17), 1.5, 1.5);
}

void DrawQuestion(QPainter& painter) {
    DrawBadge(painter, QColor(120, 220, 120), QColor(20, 120, 40));
    OutlinedText(painter, QRectF(5.5, 5.5, 40, 40), QStringLiteral("?"), BoldFont(30), Qt::white);
}

void DrawExitDoor(QPainter& painter) {
    painter.setPen(QPen(QColor(50, 35, 20), 1.5));
    painter.setBrush(QColor(60, 60, 60));
    painter.drawRect(QRectF(4.5, 4.5, 18, 30));
    // The door stands ajar, swung towards the viewer.
    const QPolygonF door{QPointF(4.5, 4.5), QPointF(15.5, 8.5), QPointF(15.5, 38.5),
                         QPointF(4.5, 34.5)};
    QLinearGradient wood(4, 0, 16, 0);
    wood.setColorAt(0, QColor(190, 120, 60));
    wood.setColorAt(1, QColor(130, 75, 30));
    painter.setBrush(wood);
    painter.drawPolygon(door);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(250, 210, 80));
    painter.drawEllipse(QPointF(13, 22), 1.5, 1.5);
    const QColor arrow(200, 20, 20);
    painter.setPen(QPen(arrow, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QPointF(3, 44), QPointF(17, 44));
    painter.setPen(Qt::NoPen);
    painter.setBrush(arrow);
    painter.drawPolygon(QPolygonF{QPointF(25, 44), QPointF(16, 38.5), QPointF(16, 49.5)});
}

void DrawScrollArrow(QPainter& painter, QSize size, bool left) {
    const qreal middle = size.height() / 2.0;
    const qreal tip = left ? 5 : size.width() - 5;
    const qreal base = left ? size.width() - 6 : 6;
    QLinearGradient fill(0, middle - 12, 0, middle + 12);
    fill.setColorAt(0, QColor(90, 140, 230));
    fill.setColorAt(1, QColor(20, 50, 140));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(15, 30, 80), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(
        QPolygonF{QPointF(tip, middle), QPointF(base, middle - 12), QPointF(base, middle + 12)});
}

void DrawStart(QPainter& painter, const QString& word) {
    const QPolygonF play{QPointF(12, 14), QPointF(38, 28.5), QPointF(12, 43)};
    QLinearGradient fill(0, 14, 0, 43);
    fill.setColorAt(0, QColor(110, 230, 110));
    fill.setColorAt(1, QColor(20, 140, 40));
    painter.setBrush(fill);
    painter.setPen(QPen(QColor(10, 80, 20), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolygon(play);
    const QRectF caption(42, 0, 76, 57);
    // A longer word of another language takes a smaller face rather than leave the button.
    int size = 24;
    while (size > 10 && QFontMetricsF(BoldFont(size)).horizontalAdvance(word) > caption.width()) --size;
    painter.setFont(BoldFont(size));
    painter.setPen(QColor(20, 30, 60));
    painter.drawText(caption, Qt::AlignCenter, word);
}

QSize GlyphSize(Glyph glyph) {
    switch (glyph) {
    case Glyph::Exit:
        return ExitButtonSize;
    case Glyph::ScrollLeft:
    case Glyph::ScrollRight:
        return ScrollButtonSize;
    case Glyph::Start:
        return StartButtonSize;
    default:
        return ToolbarButtonSize;
    }
}

// Hue of the band at fraction t from the outer edge of the arc, turned by the frame.
QColor RainbowBand(qreal t, int frame) {
    const qreal hue = std::fmod(t * 270.0 + frame * 360.0 / RainbowFrameCount, 360.0);
    return QColor::fromHsvF(static_cast<float>(hue / 360.0), 1.0f, 1.0f);
}

QImage RainbowFrame(int frame) {
    QImage image(RainbowFrameSize, QImage::Format_ARGB32);
    image.fill(RainbowBackground);
    constexpr qreal CentreX = 19.5;
    constexpr qreal CentreY = 29.5;
    constexpr qreal Outer = 18.5;
    constexpr qreal Inner = 8.5;
    for (int y = 0; y < image.height() && y + 0.5 <= CentreY; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const qreal distance = std::hypot(x + 0.5 - CentreX, y + 0.5 - CentreY);
            if (distance <= Outer && distance >= Inner)
                image.setPixel(x, y, RainbowBand((Outer - distance) / (Outer - Inner), frame).rgb());
        }
    }
    {
        QPainter painter(&image);
        BeginPainting(painter);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        for (const qreal foot : {CentreX - 13.5, CentreX + 13.5}) {
            painter.drawEllipse(QPointF(foot - 3, CentreY + 1), 4.5, 3.5);
            painter.drawEllipse(QPointF(foot + 2.5, CentreY), 5, 4.5);
            painter.drawEllipse(QPointF(foot, CentreY + 3), 6, 3.5);
        }
    }
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == RainbowBackground)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

// Dark text and thin dark strokes vanish on a dark palette; a light rim behind
// every stroke keeps them legible there and is barely seen on a light one.
QImage WithLightRim(const QImage& glyph) {
    QImage rim = BlankImage(glyph.size());
    {
        QPainter painter(&rim);
        for (int dy = -RimWidth; dy <= RimWidth; ++dy)
            for (int dx = -RimWidth; dx <= RimWidth; ++dx)
                if (dx != 0 || dy != 0) painter.drawImage(dx, dy, glyph);
        painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
        painter.fillRect(rim.rect(), RimColour);
    }
    QPainter painter(&rim);
    painter.drawImage(0, 0, glyph);
    return rim;
}

}  // namespace

QPixmap GlyphPixmap(Glyph glyph) { return GlyphPixmap(glyph, QStringLiteral("Start")); }

QPixmap GlyphPixmap(Glyph glyph, const QString& startWord) {
    const QSize size = GlyphSize(glyph);
    QImage image = BlankImage(size);
    {
        QPainter painter(&image);
        BeginPainting(painter);
        switch (glyph) {
        case Glyph::VisibleSpectrum:
            DrawPrism(painter);
            break;
        case Glyph::FullSpectrum:
            DrawWideStrip(painter);
            break;
        case Glyph::ColouringOn:
            DrawColourWheel(painter, Tint::Colour);
            break;
        case Glyph::ColouringOff:
            DrawColourWheel(painter, Tint::Grey);
            break;
        case Glyph::ZoomIn:
            DrawMagnifier(painter, true);
            break;
        case Glyph::ZoomOut:
            DrawMagnifier(painter, false);
            break;
        case Glyph::Options:
            DrawGear(painter);
            break;
        case Glyph::About:
            DrawInformation(painter);
            break;
        case Glyph::Help:
            DrawQuestion(painter);
            break;
        case Glyph::Exit:
            DrawExitDoor(painter);
            break;
        case Glyph::ScrollLeft:
            DrawScrollArrow(painter, size, true);
            break;
        case Glyph::ScrollRight:
            DrawScrollArrow(painter, size, false);
            break;
        case Glyph::Start:
            DrawStart(painter, startWord);
            break;
        }
    }
    return QPixmap::fromImage(WithLightRim(image));
}

QPixmap TitleArtwork() {
    QImage image = BlankImage(TitleSize);
    {
        QPainter painter(&image);
        BeginPainting(painter);
        const QRectF frame(0.5, 0.5, TitleSize.width() - 1, TitleSize.height() - 1);
        painter.setPen(QPen(QColor(30, 30, 30), 1));
        painter.setBrush(SpectrumGradient(frame.topLeft(), frame.topRight()));
        painter.drawRoundedRect(frame, 3, 3);
        OutlinedText(painter, frame, QStringLiteral("Iridane"), BoldFont(19), Qt::white);
    }
    return QPixmap::fromImage(image);
}

QPixmap PanelPicture() {
    constexpr double LeftNm = 380.0;
    constexpr double RightNm = 780.0;
    struct Line {
        double nm;
        QColor colour;
    };
    // The Balmer lines of hydrogen, the first spectrum a class usually meets.
    const std::array<Line, 4> balmer{{
        {410.2, QColor(110, 0, 200)},
        {434.0, QColor(60, 0, 255)},
        {486.1, QColor(0, 200, 255)},
        {656.3, QColor(255, 0, 0)},
    }};
    QImage image(PanelPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    {
        QPainter painter(&image);
        const qreal width = PanelPictureSize.width();
        const auto column = [&](double nm) { return 2 + (nm - LeftNm) / (RightNm - LeftNm) * (width - 4); };
        for (const auto& line : balmer) {
            const qreal x = column(line.nm);
            QLinearGradient glow(x - 3, 0, x + 3, 0);
            QColor faint = line.colour;
            faint.setAlpha(0);
            glow.setColorAt(0, faint);
            glow.setColorAt(0.5, line.colour);
            glow.setColorAt(1, faint);
            painter.fillRect(QRectF(x - 3, 3, 6, 25), glow);
            painter.fillRect(QRectF(x - 0.5, 3, 1.5, 25), line.colour.lighter(140));
        }
        const QColor ruler(255, 255, 0);
        painter.setPen(ruler);
        painter.drawLine(QPointF(2, 31), QPointF(width - 2, 31));
        for (double nm = 400.0; nm <= RightNm; nm += 50.0) {
            const qreal x = column(nm);
            painter.drawLine(QPointF(x, 31), QPointF(x, nm == 500.0 || nm == 700.0 ? 38 : 35));
        }
        painter.setPen(QColor(200, 200, 200));
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(9);
        painter.setFont(font);
        painter.drawText(QRectF(width - 30, 2, 27, 11), Qt::AlignRight | Qt::AlignTop, QStringLiteral("H I"));
    }
    return QPixmap::fromImage(image);
}

std::vector<QPixmap> RainbowFrames() {
    std::vector<QPixmap> frames;
    frames.reserve(RainbowFrameCount);
    for (int frame = 0; frame < RainbowFrameCount; ++frame)
        frames.push_back(QPixmap::fromImage(RainbowFrame(frame)));
    return frames;
}

QImage ApplicationIcon(int size) {
    constexpr qreal Design = 51;  // the prism is drawn on the toolbar button's grid
    QImage image = BlankImage(QSize(size, size));
    QPainter painter(&image);
    BeginPainting(painter);
    painter.scale(size / Design, size / Design);
    // A night sky behind the prism, so that its white beam shows on any panel.
    QLinearGradient night(0, 0, 0, Design);
    night.setColorAt(0, QColor(34, 40, 72));
    night.setColorAt(1, QColor(6, 6, 18));
    painter.setPen(Qt::NoPen);
    painter.setBrush(night);
    painter.drawRoundedRect(QRectF(0.5, 0.5, Design - 1, Design - 1), 9, 9);
    DrawPrism(painter);
    return image;
}

// Drawn, not read from the installed theme: a desktop whose window list does
// not match the desktop entry, or a run from the build tree, still shows it.
QIcon ApplicationWindowIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128}) icon.addPixmap(QPixmap::fromImage(ApplicationIcon(size)));
    return icon;
}

QString SplashPicturePath() {
    return ResourceDir() + QStringLiteral("/pictures/splash.jpg");
}

}  // namespace platform
