#pragma once

#include <optional>

#include "core/colour/cie1931.h"
#include "core/measured/spectrum.h"

namespace measured {

// The correlated colour temperature is looked for over this range; the CIE
// gives it only near the Planckian locus.
constexpr double MinCctKelvin = 1000.0;
constexpr double MaxCctKelvin = 25000.0;
constexpr double MaxCctDuv = 0.05;

// The temperature of the Planckian radiator nearest in the CIE 1960 u, v
// plane, and the signed distance from it (positive above the locus, towards
// green). Nothing outside the range above or farther than MaxCctDuv.
struct ColourTemperature {
    double Kelvin = 0.0;
    double Duv = 0.0;
};
std::optional<ColourTemperature> CorrelatedColourTemperature(const colour::Uv& uv);

// The CIE 1960 u, v of Planck's spectrum at that temperature.
colour::Uv PlanckianUv(double kelvin);

struct LightColour {
    colour::Tristimulus Xyz;  // relative: the spectrum's own scale
    colour::Chromaticity Xy;
    std::optional<ColourTemperature> Temperature;
};

// The CIE 1931 colour of a spectrum in nm (ascending, samples with a value
// only): its samples times the colour-matching functions, integrated by the
// trapezoid rule from 380 to 780 nm. Nothing when it covers less than
// minCoverageNm of that range or gives no light there.
std::optional<LightColour> ColourOfLight(const Spectrum& spectrum, double minCoverageNm = 200.0);

}  // namespace measured
