#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/drawing/canvas.h"
#include "core/drawing/color_model.h"
#include "core/drawing/ruler.h"
#include "core/drawing/spectrum.h"
#include "core/measured/measurement.h"

namespace drawing {

// The picture of a measurement, rows from the top: the band, the graph, the ruler.
constexpr int MeasurementBandRows = 48;
constexpr int MeasurementGraphRows = 180;
constexpr int MeasurementRulerRows = 32;
constexpr int MeasurementPictureRows = MeasurementBandRows + MeasurementGraphRows + MeasurementRulerRows;
// A column at the measurement's highest intensity counts as lines of this
// summed intensity, so that the band's brightness is the spectrum's level arithmetic.
constexpr double MeasuredFullScale = 1000.0;

struct MeasurementInput {
    const measured::Measurement* Measurement = nullptr;  // none: the picture is black with its ruler
    bool OnPixels = false;  // over the measurement's pixels, else over the main window's view
    RulerInput Ruler;       // the main window's view, scale type, suffix, colour, separator; the layout is replaced
    view::Units ScaleUnits = view::Units::Nanometres;
    int Exposure = 50;
    ColorSwitches Switches;
    // The element's lines drawn as sticks (on the wavelength axis only).
    std::span<const catalogue::SpectralLine> Lines;
    std::array<bool, 5> Stages{true, false, false, false, false};
    std::optional<std::size_t> CursorPeak;  // the peak the keyboard stands on, by index into the found peaks
};

struct MeasurementPicture {
    // Per column, the fractional sample position it shows; not-a-number where it shows none.
    std::vector<double> ColumnSamples;
};

// Each column's relative intensity (0..1, not-a-number for none) as a column
// sum of MeasuredFullScale at 1, with the levels of the spectrum's pass.
Columns MeasuredLevels(std::span<const double> relative, int exposure);

// Clears the picture and draws the band (each column's intensity above the
// background and the noise through the colour model at its level, grey on
// the pixel axis), the graph with the sticks,
// the found peaks marked, the picked peak's line and the ruler of the axis
// (the main window's, or one of pixels).
MeasurementPicture DrawMeasurement(const MeasurementInput& input, Canvas& canvas);

}  // namespace drawing
