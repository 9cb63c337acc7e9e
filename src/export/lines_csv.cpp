#include "export/lines_csv.h"

#include <QStringList>
#include <iterator>
#include <string>

#include "core/drawing/number_format.h"
#include "core/drawing/spectrum.h"
#include "core/elements/elements.h"
#include "core/inspection/description.h"
#include "export/citation.h"

namespace exporting {
namespace {

QString CsvField(const QString& text) {
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n')) return text;
    QString quoted = text;
    quoted.replace('"', QStringLiteral("\"\""));
    return '"' + quoted + '"';
}

}  // namespace

QByteArray CsvRow(const QStringList& cells) {
    QStringList fields;
    for (const QString& cell : cells) fields << CsvField(cell);
    return (fields.join(',') + '\n').toUtf8();
}

std::vector<catalogue::SpectralLine> LinesDrawn(const LinesInView& view) {
    std::vector<catalogue::SpectralLine> rows;
    if (!view.SpectrumShown) return rows;
    for (const catalogue::SpectralLine& line : view.Lines)
        if (drawing::DrawsLine(line, view.Stages, view.ViewLeft, view.ViewRight, view.ScaleUnits)) rows.push_back(line);
    return rows;
}

QString StageNumeral(int index) {
    const std::string_view numeral = catalogue::RomanNumeral(index + 1);
    return QString::fromLatin1(numeral.data(), static_cast<qsizetype>(numeral.size()));
}

QString PlainNumber(double value) { return QString::fromStdString(drawing::FormatGeneral(value, '.')); }

QString RemarksText(const catalogue::SpectralLine& line) {
    QStringList words;
    for (const std::string& word : inspection::RemarkWords(line.RemarksText())) words << QString::fromStdString(word);
    return words.join(QStringLiteral("; "));
}

QString EnglishElementText(int z) {
    const elements::ElementRow& row = elements::ElementTable[static_cast<std::size_t>(z - 1)];
    return QString::fromUtf8(row.Symbol.data(), static_cast<qsizetype>(row.Symbol.size())) + ' ' +
           QString::fromUtf8(row.Name.data(), static_cast<qsizetype>(row.Name.size())).trimmed();
}

QByteArray LinesCsv(std::span<const catalogue::SpectralLine> rows, view::Units units, const QString& element) {
    QByteArray text;
    text += "# Lines in view, Iridane\n";
    text += ("# Element: " + element + '\n').toUtf8();
    text += ("# Source: " + QString::fromUtf8(NistCitation) + '\n').toUtf8();
    text += CsvRow({QStringLiteral("stage"), units == view::Units::Nanometres ? QStringLiteral("wavelength_nm") : QStringLiteral("wavelength_A"),
                     QStringLiteral("medium"), QStringLiteral("intensity"), QStringLiteral("remarks")});
    for (const catalogue::SpectralLine& line : rows)
        text += CsvRow({StageNumeral(line.Stage - '1'), PlainNumber(drawing::LineWavelengthIn(line, units)),
                         line.InAir() ? QStringLiteral("air") : QStringLiteral("vacuum"), PlainNumber(drawing::DrawnIntensity(line)),
                         RemarksText(line)});
    return text;
}

}  // namespace exporting
