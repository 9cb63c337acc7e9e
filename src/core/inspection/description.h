#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/drawing/spectrum.h"

namespace inspection {

// The remark texts of a remarks field, in field order: the catalogue's English
// words, which the translations take as their source texts (context "Remark").
std::vector<std::string> RemarkWords(const std::string& remarks);

// The status-line text of a wavelength: 7 significant digits, exactly 3
// decimals, the locale's separator, then the unit suffix.
std::string WavelengthStatusText(double wavelength, char decimalSeparator, const std::string& unitSuffix);

// Which message describes a column; the application words it.
enum class DescriptionKind {
    None,        // nothing drawn there
    SingleLine,  // the line's stage, intensity, medium, wavelength and remarks
    FewLines,    // 2 to 4 lines: their count and summed intensity
    ManyLines,   // 5 lines or more, which Polish words apart from 2 to 4 ("22 linii")
};

struct ColumnDescription {
    DescriptionKind Kind = DescriptionKind::None;
    std::int32_t LineCount = 0;
    std::int32_t IntensitySum = 0;
    // The rest describes the single line.
    int StageIndex = -1;  // 0 neutral .. 4 quadruply ionised; -1 a stage outside them
    bool InAir = true;
    std::string Wavelength;  // in the general format, with the separator given and the unit suffix
    std::vector<std::string> Remarks;
};

ColumnDescription DescribeColumn(const drawing::SpectrumColumn& column, char decimalSeparator,
                                 const std::string& unitSuffix);

}  // namespace inspection
