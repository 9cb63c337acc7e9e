#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "core/drawing/ruler.h"

namespace session {
class Session;
}

namespace exporting {

// Name and value pairs for a PNG's text chunks.
using PictureTexts = std::vector<std::pair<QString, QString>>;

// The strip's band and ruler at the device pixel ratio: each backing pixel
// becomes a square of ratio x ratio (none at ratio 1), and the image carries the ratio.
QImage SpectrumPicture(const QImage& backing, qreal devicePixelRatio);

// How much larger than the strip a worksheet picture is drawn.
constexpr int WorksheetScale = 2;

// The caption of a worksheet picture in the interface language: what is shown
// (the element by elementName, or the white-light rainbow), its stages, the
// range with its units and scale, and where the figures come from.
QStringList WorksheetCaption(const session::Session& session, const QString& elementName);

// A picture for a worksheet: on light paper the caption, the strip's band as it
// is drawn, and under it the ruler of the view drawn again in dark ink; all of it
// at scale times the strip's size. strip is the band with its ruler (BandWidth x BandHeight).
QImage WorksheetPicture(const QImage& strip, const drawing::RulerInput& ruler, const QStringList& caption,
                        int scale = WorksheetScale);

// "<symbol>-<left>-<right><unit>.png", the bounds rounded to 3 decimals; the
// unit is "nm" or "A" so that the name stays plain ASCII.
QString ProposedPictureName(const QString& symbol, double left, double right, bool angstroms);

// What the picture shows, for its text chunks: for a spectrum the element,
// stages, view, units, scale, exposure and kind of spectrum, the program and the
// NIST citation; for the rainbow its view and the program. element is the
// symbol and name as the interface shows them.
PictureTexts PictureTextsOf(const session::Session& session, const QString& element, const QString& software);

// Writes the picture as PNG with the texts, atomically; returns the error text, empty on success.
QString WritePicture(const QString& path, const QImage& picture, const PictureTexts& texts);

}  // namespace exporting
