#pragma once

#include "drawing/canvas.h"
#include "drawing/color_model.h"
#include "drawing/ruler.h"

namespace drawing {

struct RainbowInput {
    int ScaleUnits = 0;
    ColorSwitches Switches;
    RulerInput Ruler;
};

// The ruler, then the white-light spectrum over the view at brightness 100.
void DrawRainbow(const RainbowInput& input, Canvas& canvas);

}  // namespace drawing
