#pragma once

#include <string>
#include <vector>

#include "core/drawing/spectrum.h"

namespace inspection {

// The remark texts of a remarks field, in field order (English in both languages).
std::vector<std::string> RemarkWords(const std::string& remarks);

// The status-line text of a wavelength: 7 significant digits, exactly 3
// decimals, the locale's separator, then the unit suffix.
std::string WavelengthStatusText(double wavelength, char decimalSeparator, const std::string& unitSuffix);

// The description of a column (empty when its IntensitySum is 0), in the
// interface language (0 Polish, anything else English).
std::string DescribeColumn(const drawing::SpectrumColumn& column, int language, char decimalSeparator,
                           const std::string& unitSuffix);

}  // namespace inspection
