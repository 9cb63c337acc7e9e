#include "export/picture.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>
#include <cmath>

#include "core/drawing/geometry.h"
#include "platform/qt_canvas.h"

#include "export/atomic_file.h"
#include "export/citation.h"
#include "export/lines_csv.h"
#include "session/session.h"

namespace exporting {
namespace {

QString Bound(double value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
}

// The words --scale takes.
QString ScaleName(view::Scale scale) {
    switch (scale) {
        case view::Scale::Log10: return QStringLiteral("log10");
        case view::Scale::Ln: return QStringLiteral("ln");
        case view::Scale::Linear: break;
    }
    return QStringLiteral("linear");
}

QString ScaleWords(view::Scale scale) {
    switch (scale) {
        case view::Scale::Log10: return QCoreApplication::translate("Worksheet", "common logarithmic scale");
        case view::Scale::Ln: return QCoreApplication::translate("Worksheet", "natural logarithmic scale");
        case view::Scale::Linear: break;
    }
    return QCoreApplication::translate("Worksheet", "linear scale");
}

const QColor Paper(255, 255, 255);
const QColor Ink(20, 20, 20);
constexpr int MarginPixels = 12;       // at scale 1
constexpr int CaptionPixelSize = 13;   // at scale 1
constexpr int CaptionGap = 6;          // between the caption and the band, at scale 1

}  // namespace

QStringList WorksheetCaption(const session::Session& session, const QString& elementName) {
    const view::ViewState& view = session.View();
    const session::PassKind kind = session.Pass().Kind;
    QStringList caption;
    if (kind == session::PassKind::Rainbow) {
        caption << QCoreApplication::translate("Worksheet", "The spectrum of white light");
    } else {
        //: %1: the element's name.
        caption << (kind == session::PassKind::Absorption ? QCoreApplication::translate("Worksheet", "Absorption spectrum of %1")
                                                          : QCoreApplication::translate("Worksheet", "Emission spectrum of %1"))
                       .arg(elementName);
        QStringList stages;
        for (std::size_t i = 0; i < session.TickedStages().size(); ++i)
            if (session.TickedStages()[i]) stages << StageNumeral(static_cast<int>(i));
        //: %1: the ionisation stages shown, as Roman numerals (I neutral, II singly ionised...).
        caption << QCoreApplication::translate("Worksheet", "Ionisation stages: %1").arg(stages.join(QStringLiteral(", ")));
    }
    const QChar separator = QLatin1Char(session.Pass().Ruler.DecimalSeparator);
    const QString unit = QString::fromStdString(session.Pass().Ruler.UnitSuffix).trimmed();
    //: %1 and %2: the range's bounds, %3: the unit, %4: the scale ("linear scale").
    caption << QCoreApplication::translate("Worksheet", "Range: %1 to %2 %3, %4")
                   .arg(Bound(view.ViewLeft).replace(QLatin1Char('.'), separator),
                        Bound(view.ViewRight).replace(QLatin1Char('.'), separator), unit, ScaleWords(view.ScaleType));
    if (kind != session::PassKind::Rainbow)
        //: %1: the title of the database, in English.
        caption << QCoreApplication::translate("Worksheet", "Data: %1").arg(QString::fromUtf8(NistCitation));
    return caption;
}

QImage WorksheetPicture(const QImage& strip, const drawing::RulerInput& ruler, const QStringList& caption, int scale) {
    const int rulerHeight = ruler.Layout.RulerHeight;
    const int bandHeight = strip.height() - rulerHeight;
    // The ruler as the strip draws it, in white on black, then inverted: dark ink on paper, its edges smoothed alike.
    QImage rulerStrip(strip.width(), rulerHeight, QImage::Format_RGB32);
    rulerStrip.fill(Qt::black);
    {
        drawing::RulerInput onPaper = ruler;
        onPaper.RulerColor = {255, 255, 255};
        onPaper.Layout.StripTop = 0;
        onPaper.Layout.StripBottom = rulerHeight;
        platform::QtCanvas canvas(rulerStrip);
        drawing::DrawRuler(onPaper, canvas);
    }
    rulerStrip.invertPixels();

    QFont face;
    face.setPixelSize(CaptionPixelSize * scale);
    const QFontMetrics metrics(face);
    const int margin = MarginPixels * scale;
    const int width = strip.width() * scale + 2 * margin;
    // Long lines (the citation) wrap within the margins.
    const QRect textRoom(margin, margin, width - 2 * margin, 0);
    const QRect captionBox =
        metrics.boundingRect(textRoom.adjusted(0, 0, 0, 100000), Qt::TextWordWrap, caption.join(QLatin1Char('\n')));
    const int bandTop = margin + captionBox.height() + CaptionGap * scale;
    const int height = bandTop + (bandHeight + rulerHeight) * scale + margin;

    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Paper);
    QPainter painter(&picture);
    painter.setFont(face);
    painter.setPen(Ink);
    painter.drawText(QRect(margin, margin, width - 2 * margin, captionBox.height()), Qt::TextWordWrap,
                     caption.join(QLatin1Char('\n')));
    // Each pixel of the band and ruler becomes a square, as on the screen at that scale.
    const QImage band = strip.copy(0, 0, strip.width(), bandHeight);
    painter.drawImage(QPoint(margin, bandTop), band.scaled(band.width() * scale, band.height() * scale,
                                                           Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.drawImage(QPoint(margin, bandTop + bandHeight * scale),
                      rulerStrip.scaled(rulerStrip.width() * scale, rulerStrip.height() * scale, Qt::IgnoreAspectRatio,
                                        Qt::FastTransformation));
    return picture;
}

QImage SpectrumPicture(const QImage& backing, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    QImage picture = ratio == 1.0 ? backing.copy()
                                  : backing.scaled(static_cast<int>(std::lround(backing.width() * ratio)),
                                                   static_cast<int>(std::lround(backing.height() * ratio)),
                                                   Qt::IgnoreAspectRatio, Qt::FastTransformation);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

QString ProposedPictureName(const QString& symbol, double left, double right, bool angstroms) {
    return symbol + '-' + Bound(left) + '-' + Bound(right) + (angstroms ? QStringLiteral("A") : QStringLiteral("nm")) +
           QStringLiteral(".png");
}

PictureTexts PictureTextsOf(const session::Session& session, const QString& element, const QString& software) {
    const view::ViewState& view = session.View();
    const QString unit = QString::fromUtf8(view::UnitSuffix(view.WavelengthUnits)).trimmed();
    const PictureTexts viewTexts = {
        {QStringLiteral("View"), QString::number(view.ViewLeft, 'g', 15) + QStringLiteral(" - ") +
                                     QString::number(view.ViewRight, 'g', 15) + ' ' + unit},
        {QStringLiteral("Units"), unit},
        {QStringLiteral("Scale"), ScaleName(view.ScaleType)}};
    PictureTexts texts;
    const session::PassKind kind = session.Pass().Kind;
    if (kind == session::PassKind::Rainbow) {
        texts = {{QStringLiteral("Title"), QStringLiteral("Iridane: white-light rainbow")},
                 {QStringLiteral("Spectrum"), QStringLiteral("rainbow")}};
        texts.insert(texts.end(), viewTexts.begin(), viewTexts.end());
        texts.emplace_back(QStringLiteral("Software"), software);
        return texts;
    }
    QStringList stages;
    for (std::size_t i = 0; i < session.TickedStages().size(); ++i)
        if (session.TickedStages()[i]) stages << StageNumeral(static_cast<int>(i));
    texts = {{QStringLiteral("Title"), QStringLiteral("Iridane: ") + element},
             {QStringLiteral("Element"), element},
             {QStringLiteral("Stages"), stages.join(QStringLiteral(", "))}};
    texts.insert(texts.end(), viewTexts.begin(), viewTexts.end());
    texts.insert(texts.end(),
                 {{QStringLiteral("Exposure"), QString::number(session.Exposure())},
                  {QStringLiteral("Spectrum"), kind == session::PassKind::Absorption ? QStringLiteral("absorption")
                                                                                      : QStringLiteral("emission")},
                  {QStringLiteral("Software"), software},
                  // PNG's Source keyword names the device that made the image, not the data's origin.
                  {QStringLiteral("Comment"), QString::fromUtf8(NistCitation)}});
    return texts;
}

QString WritePicture(const QString& path, const QImage& picture, const PictureTexts& texts) {
    return WriteAtomically(path, [&](QIODevice& device) {
        QImageWriter writer(&device, "png");
        for (const auto& [key, value] : texts) writer.setText(key, value);
        return writer.write(picture) ? QString() : writer.errorString();
    });
}

}  // namespace exporting
