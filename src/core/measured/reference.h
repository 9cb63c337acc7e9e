#pragma once

#include <string>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/stages.h"

namespace measured {

// A catalogue line as a measurement sees it. Between 200 and 2000 nm, where
// spectrometers measure, the catalogue's wavelengths are the ones in air.
struct ReferenceLine {
    double Nm = 0.0;
    double Intensity = 1.0;  // the catalogue's, floored at 1 as the pass floors it
    int Stage = 1;
};

// The lines of the given stages, in ascending wavelength.
std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, const catalogue::Stages& stages);

}  // namespace measured
