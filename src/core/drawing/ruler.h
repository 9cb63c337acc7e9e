#pragma once

#include <string>

#include "core/drawing/canvas.h"
#include "core/drawing/geometry.h"
#include "core/view/scale.h"

namespace drawing {

struct RulerInput {
    double ViewLeft = 380.0;
    double ViewRight = 780.0;
    view::Scale ScaleType = view::Scale::Linear;
    std::string UnitSuffix = " nm";
    Rgb RulerColor{255, 255, 0};
    char DecimalSeparator = '.';  // the user's locale's
    Geometry Layout;
};

// The strip under the band: cleared, the units suffix, the base line, then
// the ticks and labels of the view (none when the view has no positive span).
void DrawRuler(const RulerInput& input, Canvas& canvas);

}  // namespace drawing
