#pragma once

#include <string>

namespace drawing {

// The shortest general form of a value with up to 15 significant digits: no
// trailing zeros, no bare decimal point, the given decimal separator, and
// scientific notation (1.5E-7) only below 0.00001 or from 16 digits before the point on.
// Independent of the process locale.
std::string FormatGeneral(double value, char decimalSeparator);

}  // namespace drawing
