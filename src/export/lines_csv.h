#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <span>
#include <vector>

#include "core/catalogue/stages.h"
#include "core/catalogue/element_lines.h"
#include "core/view/scale.h"

namespace exporting {

// What a pass shows, as the table of lines needs it.
struct LinesInView {
    std::span<const catalogue::SpectralLine> Lines;  // the element's, in file order
    catalogue::Stages Stages{};
    double ViewLeft = 0.0;
    double ViewRight = 0.0;
    view::Units ScaleUnits = view::Units::Nanometres;
    bool SpectrumShown = true;  // the rainbow shows no lines
};

// The lines the pass draws, in file order.
std::vector<catalogue::SpectralLine> LinesDrawn(const LinesInView& view);

// "I" for the neutral stage (index 0) .. "V"; empty outside.
QString StageNumeral(int index);
// A number as the table and the files show it: shortest form, a point whatever the locale.
QString PlainNumber(double value);
// The remarks field as words, joined with "; ".
QString RemarksText(const catalogue::SpectralLine& line);

// One CSV row: fields with a comma, a quote or a line break quoted, quotes doubled.
QByteArray CsvRow(const QStringList& cells);

// "Fe Iron": the symbol and the English name, as files name the element.
QString EnglishElementText(int z);

// The CSV file of the lines, in the order given: '#' lines (title, element,
// source), then `stage,wavelength_nm|wavelength_A,medium,intensity,remarks`
// and one row per line. Fixed English whatever the interface language: it is
// data for scripts and spreadsheets.
QByteArray LinesCsv(std::span<const catalogue::SpectralLine> rows, view::Units units, const QString& element);

}  // namespace exporting
