#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/spectrum.h"

namespace measured {

// One wavelength of a transmission: T = (sample - dark) / (reference - dark)
// and A = -log10 T. Where the reference is too dim, neither is known; where
// the sample is at or below the dark, T is 0 or less and A is not known.
struct TransmissionPoint {
    double Nm = 0.0;
    std::optional<double> Transmission;
    std::optional<double> Absorbance;
};

struct TransmissionOptions {
    // The reference is too dim where it stands less than this share of its highest above the dark.
    double MinReferenceFraction = 0.02;
};

// Over the reference's wavelengths that the sample (and the dark) cover, all
// spectra in nm ascending; the sample and dark are interpolated there.
std::vector<TransmissionPoint> Transmission(const Spectrum& sample, const Spectrum& reference,
                                            const Spectrum* dark = nullptr, const TransmissionOptions& options = {});

// The absorbance at a wavelength, linear between the points around it; nothing
// outside them or when either is not known.
std::optional<double> AbsorbanceAt(std::span<const TransmissionPoint> points, double nm);

// A straight line through (concentration, absorbance): Beer and Lambert's law.
struct SeriesPoint {
    double Concentration = 0.0;
    double Absorbance = 0.0;
};

struct LineFit {
    double Slope = 0.0;
    double Intercept = 0.0;
    double RSquared = 0.0;
    std::size_t Points = 0;
};

// Least squares; nothing for fewer than two points, two concentrations alike or a flat line.
std::optional<LineFit> FitLine(std::span<const SeriesPoint> points);

// The concentration whose absorbance the line gives.
double ConcentrationOf(const LineFit& fit, double absorbance);

}  // namespace measured
