#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measured/fraunhofer.h"
#include "core/measured/peaks.h"
#include "core/measured/spectrum.h"

namespace measured {

struct DipOptions {
    // The continuum is the spectrum's upper envelope over this many nm...
    double ContinuumWindowNm = 15.0;
    // ...and the dips stand out of the inverted, continuum-normalised spectrum
    // as the peaks do, by fewer times the noise: sunlight's many faint lines
    // count as noise there, and a dip is named only near a line.
    PeakOptions Peaks{.MinProminenceInNoise = 4.0};
};

// The continuum under a spectrum's dark lines: the spectrum with every dip
// narrower than the window filled (a morphological closing), averaged over
// the window. Window in samples.
std::vector<double> UpperEnvelope(std::span<const double> intensity, std::size_t window);

// The dark lines of a spectrum in samples with its scale, ascending in
// wavelength: the peaks of 1 - intensity / continuum, so a dip's Height is
// its depth as a share of the continuum.
std::vector<MeasuredPeak> FindDips(std::span<const double> intensity, const WavelengthScale& scale,
                                   const DipOptions& options = {});

// Which Fraunhofer line (an index into lines) each dip is: the nearest (a
// band: from its head to its extent) within
// the larger of half the dip's width, twice the calibration's RMS and minNm;
// none when no line is that near. One entry per dip.
std::vector<std::optional<std::size_t>> NameDips(std::span<const MeasuredPeak> dips,
                                                  std::span<const FraunhoferLine> lines, double calibrationRmsNm,
                                                  double minNm = 0.3);

// A dip with the Fraunhofer line it is, if any.
struct NamedDip {
    MeasuredPeak Dip;
    std::optional<FraunhoferLine> Line;
};

// Whether a spectrum is continuous light with dark lines (sunlight, skylight,
// a lamp through a filter) rather than bright lines on a dark ground: the
// median of its samples stands at least this share of the way from its
// lowest to its highest. A discharge lamp's median is near its dark level.
constexpr double ContinuousMedianShare = 0.35;
bool IsContinuous(std::span<const double> intensity);

}  // namespace measured
