#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/spectrum.h"

namespace measured {

struct PeakOptions {
    // A peak stands out by at least this many times the noise...
    double MinProminenceInNoise = 8.0;
    // ...and by this fraction of the spectrum's range, for spectra with no noise to measure.
    double MinRelativeProminence = 0.002;
};

// A peak in sample positions (0..n-1), before any wavelength is known.
struct Peak {
    double Centre = 0.0;      // fractional sample position of the top
    double Height = 0.0;      // above the background under it
    double Fwhm = 0.0;        // width at half the height, in samples
    double Prominence = 0.0;  // above the higher of its two bases
    bool Saturated = false;   // a flat top of three or more equal samples, centred midway between its flanks
};

// The noise's standard deviation from the median absolute deviation of the
// first differences, which a sloping background and the lines hardly move.
double NoiseOf(std::span<const double> intensity);

// The peaks standing out of the noise, in sample order.
std::vector<Peak> FindPeaks(std::span<const double> intensity, const PeakOptions& options = {});

// From a clicked sample position, the highest sample within radius of it,
// centred to a fraction of a sample; nothing for an empty or flat stretch.
std::optional<double> SnapToPeak(std::span<const double> intensity, double clicked, int radius = 8);

// A peak on the wavelength axis.
struct MeasuredPeak {
    double Nm = 0.0;
    double Height = 0.0;
    double FwhmNm = 0.0;
    double Centre = 0.0;  // sample position, as found
    double Fwhm = 0.0;    // in samples
    bool Saturated = false;
};

// The peaks placed on the scale, in ascending wavelength (a scale running red
// to blue reverses their order).
std::vector<MeasuredPeak> PlacePeaks(std::span<const Peak> peaks, const WavelengthScale& scale);

}  // namespace measured
