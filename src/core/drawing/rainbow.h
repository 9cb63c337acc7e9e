#pragma once

#include <vector>

#include "core/drawing/canvas.h"
#include "core/drawing/color_model.h"
#include "core/drawing/ruler.h"
#include "core/view/scale.h"

namespace drawing {

struct RainbowInput {
    view::Units ScaleUnits = view::Units::Nanometres;
    ColorSwitches Switches;
    RulerInput Ruler;
};

// The white-light colour of each column of the band, left to right; none when
// the view has no positive span.
std::vector<Rgb> RainbowColors(const RainbowInput& input);

// The ruler, then the white-light spectrum over the view at brightness 100.
void DrawRainbow(const RainbowInput& input, Canvas& canvas);

}  // namespace drawing
