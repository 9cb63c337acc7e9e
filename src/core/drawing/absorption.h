#pragma once

#include <cstdint>

#include "core/drawing/canvas.h"
#include "core/drawing/rainbow.h"
#include "core/drawing/spectrum.h"

namespace drawing {

// A rainbow column behind a column whose emission level is `level`: each
// channel scaled by 1 - B/100 and truncated, B being the level clamped as the
// colour model clamps brightness. A level of 0 (a column the emission pass
// leaves black) keeps the rainbow.
Rgb AbsorbedColor(Rgb rainbow, std::int32_t level);

// The ruler, then the rainbow of the view with the columns' lines dark on it.
// The columns are those of an emission pass over the same view, levels computed.
void DrawAbsorption(const RainbowInput& input, const Columns& columns, Canvas& canvas);

}  // namespace drawing
