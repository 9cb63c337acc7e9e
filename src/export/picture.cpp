#include "export/picture.h"

#include <QImageWriter>
#include <QStringList>
#include <cmath>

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

}  // namespace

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
