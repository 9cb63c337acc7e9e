#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

namespace shell {

// Name and value pairs for a PNG's text chunks.
using PictureTexts = std::vector<std::pair<QString, QString>>;

// The strip's band and ruler at the device pixel ratio: each backing pixel
// becomes a square of ratio x ratio (none at ratio 1), and the image carries the ratio.
QImage SpectrumPicture(const QImage& backing, qreal devicePixelRatio);

// "<symbol>-<left>-<right><unit>.png", the bounds rounded to 3 decimals; the
// unit is "nm" or "A" so that the name stays plain ASCII.
QString ProposedPictureName(const QString& symbol, double left, double right, bool angstroms);

// Writes the picture as PNG with the texts; returns the error text, empty on success.
QString WritePicture(const QString& path, const QImage& picture, const PictureTexts& texts);

}  // namespace shell
