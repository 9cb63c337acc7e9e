#pragma once

#include <string>
#include <vector>

#include "core/catalogue/element_lines.h"

namespace measured {

// Ionisation stages as bits: bit s-1 for stage s (1 neutral .. 5).
using StageSet = unsigned;
constexpr StageSet StagesI = 0b1;
constexpr StageSet StagesIAndII = 0b11;

constexpr StageSet StageBit(int stage) { return StageSet{1} << (stage - 1); }

// "I", "I+II", "I+II+III"...: the stages in Roman numerals joined by '+'.
std::string StageSetText(StageSet stages);

// A catalogue line as a measurement sees it. Between 200 and 2000 nm, where
// spectrometers measure, the catalogue's wavelengths are the ones in air.
struct ReferenceLine {
    double Nm = 0.0;
    double Intensity = 1.0;  // the catalogue's, floored at 1 as the pass floors it
    int Stage = 1;
};

// The lines of the given stages, in ascending wavelength.
std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, StageSet stages);

}  // namespace measured
