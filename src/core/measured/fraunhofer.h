#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/reference.h"

namespace measured {

// Where a dark line of sunlight comes from.
enum class LineOrigin {
    Atom,         // an element and stage of the Sun's atmosphere
    SolarBand,    // a molecular band of the Sun (CH)
    EarthsAir,    // molecular oxygen of the Earth's air
};

// A Fraunhofer line: its letter, its wavelength in air (nm), and for an atom
// the element and stage whose catalogue line it is.
struct FraunhoferLine {
    std::string_view Letter;
    double Nm = 0.0;
    LineOrigin Origin = LineOrigin::Atom;
    int Z = 0;      // 0 unless an atom
    int Stage = 0;  // 1 neutral, 2 singly ionised
    // A molecular band reaches this many nm red of its head (Nm).
    double BandNm = 0.0;
};

// The letters Fraunhofer gave the strongest lines, red to violet, with their
// usual wavelengths in air.
std::span<const FraunhoferLine> FraunhoferLines();

// The line with an atom's wavelength taken from its element's catalogue lines
// of that stage: the nearest within matchNm; the usual wavelength otherwise.
FraunhoferLine WithCatalogueWavelength(const FraunhoferLine& line, std::span<const ReferenceLine> elementLines,
                                       double matchNm = 0.05);

// "D2 Na I", "A O2 (air)", "G CH": the letter and what makes the line, in the
// fixed English of the CSV files.
std::string FraunhoferName(const FraunhoferLine& line);

}  // namespace measured
