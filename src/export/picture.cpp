#include "export/picture.h"

#include <QImageWriter>
#include <cmath>

namespace shell {
namespace {

QString Bound(double value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith('0')) text.chop(1);
    if (text.endsWith('.')) text.chop(1);
    return text;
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

QString WritePicture(const QString& path, const QImage& picture, const PictureTexts& texts) {
    QImageWriter writer(path, "png");
    for (const auto& [key, value] : texts) writer.setText(key, value);
    if (!writer.write(picture)) return writer.errorString();
    return {};
}

}  // namespace shell
