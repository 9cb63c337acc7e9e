#pragma once

#include <string>

#include "drawing/canvas.h"
#include "drawing/geometry.h"

namespace drawing {

struct RulerInput {
    double ViewLeft = 380.0;
    double ViewRight = 780.0;
    int ScaleType = 0;
    std::string UnitSuffix = " nm";
    Rgb RulerColor{255, 255, 0};
    char DecimalSeparator = '.';  // the user's locale's
    Geometry Layout;
};

void DrawRuler(const RulerInput& input, Canvas& canvas);

// The label text of a tick value: general format, up to 15 significant digits,
// no trailing zeros, the given decimal separator.
std::string FormatTickLabel(double value, char decimalSeparator);

}  // namespace drawing
