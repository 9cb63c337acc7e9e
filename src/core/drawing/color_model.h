#pragma once

#include "core/drawing/canvas.h"

namespace drawing {

struct ColorModel {
    double LowerBound = 380.0;  // nanometres, inclusive
    double UpperBound = 780.0;
};

// The switches the colour model reads at each call.
struct ColorSwitches {
    bool Colouring = true;           // the colouring switch of the main window
    bool DarkerBorderColors = true;  // the setting
};

// A brightness in percent as the colour model uses it: 1..100 (not-a-number reads as 1).
double ClampedBrightness(double colorIntensity);

// Colour of a wavelength (nm) at a brightness in percent, given the view edges in nm.
Rgb WavelengthColor(const ColorModel& model, double lambdaNm, double colorIntensity,
                    double viewLeftNm, double viewRightNm, const ColorSwitches& switches);

}  // namespace drawing
