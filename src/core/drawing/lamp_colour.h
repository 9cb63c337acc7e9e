#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "core/catalogue/stages.h"
#include "core/catalogue/element_lines.h"
#include "core/colour/cie1931.h"
#include "core/drawing/canvas.h"

namespace drawing {

struct EmissionLine {
    double WavelengthNm = 0.0;
    double Intensity = 0.0;
};

// A colour of CIE 1931 XYZ as a screen shows it: sRGB brought into gamut by
// adding the least white, scaled to full brightness; black for black.
Rgb DisplayColour(const colour::Tristimulus& xyz);

// The colour the eye sees from a lamp emitting these lines: CIE 1931 XYZ of the
// lines from 380 to 780 nm (both included; an intensity below 1 counts as 1),
// sRGB brought into gamut by adding the least white, scaled to full brightness.
// No colour when no line is visible. Intensities are finite, as the catalogue
// gives them.
std::optional<Rgb> LampColour(std::span<const EmissionLine> lines);

// The lamp colour of an element's lines of the ticked stages (neutral first).
std::optional<Rgb> LampColourOfStages(std::span<const catalogue::SpectralLine> lines,
                                      const catalogue::Stages& stages);

// NIST gives each spectrum's intensities on a scale of its own: a colour of
// more than one ticked stage mixes scales that do not compare, and says so.
bool MixesIntensityScales(const catalogue::Stages& stages);

// "#RRGGBB", upper-case hexadecimal.
std::string HexColourText(Rgb colour);

}  // namespace drawing
