#pragma once

#include <cstdint>
#include <span>
#include <string>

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

// A letter to mark a wavelength with (nm).
struct LetterMark {
    std::string Text;
    double Nm = 0.0;
};

// Each mark in the view (ascending wavelengths) as its letter centred over
// its column at the top of the band, a tick below it; a letter that would
// overlap the one drawn before it is left out, so that a zoom shows more.
void DrawLetterMarks(const RulerInput& ruler, view::Units units, std::span<const LetterMark> marks, Canvas& canvas);

}  // namespace drawing
