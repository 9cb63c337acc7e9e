#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "core/catalogue/stages.h"
#include "core/catalogue/element_lines.h"
#include "core/drawing/canvas.h"
#include "core/drawing/color_model.h"
#include "core/drawing/geometry.h"
#include "core/drawing/ruler.h"
#include "core/view/scale.h"

namespace drawing {

// The accumulator of one pixel column.
struct SpectrumColumn {
    std::int32_t LineCount = 0;
    std::int32_t IntensitySum = 0;  // saturates at the largest 32-bit value
    std::int32_t Level = 0;
    double FirstWavelength = 0.0;
    std::string Remarks;
    char Medium = ' ';
    char Stage = ' ';

    void Reset() { *this = SpectrumColumn{}; }
};

using Columns = std::array<SpectrumColumn, ColumnCount>;

struct SpectrumInput {
    std::span<const catalogue::SpectralLine> Lines;  // the element's, in file order
    catalogue::Stages Stages{true, false, false, false, false};  // the ticked stages, neutral first
    int Exposure = 50;  // the exposure slider, 0..100
    view::Units ScaleUnits = view::Units::Nanometres;
    ColorSwitches Switches;
    RulerInput Ruler;  // view, scale type, suffix, colour, separator, layout
};

// Whether the stage field ('1' neutral .. '5') names a ticked stage (neutral first).
bool StageTicked(char stage, const catalogue::Stages& stages);
// A line's wavelength in the given units.
double LineWavelengthIn(const catalogue::SpectralLine& line, view::Units units);
// The intensity a pass counts for the line: the catalogue's, floored at 1 (a blank field reads as 0).
double DrawnIntensity(const catalogue::SpectralLine& line);
// Whether a pass over the view (ViewLeft..ViewRight, exclusive, in those units) draws the line.
bool DrawsLine(const catalogue::SpectralLine& line, const catalogue::Stages& stages, double viewLeft,
               double viewRight, view::Units units);

enum class SpectrumOutcome { LinesShown, NoLines };

// One complete pass: ruler, columns rebuilt from the element's lines, levels,
// the band drawn. A view without a positive span gets the ruler's strip,
// suffix and base line only.
SpectrumOutcome DrawSpectrum(const SpectrumInput& input, Columns& columns, Canvas& canvas);

// The mean and level arithmetic of a pass, over columns already gathered.
std::int32_t MeanIntensity(const Columns& columns);
void ComputeLevels(Columns& columns, int exposure);

}  // namespace drawing
