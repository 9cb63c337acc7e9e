#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/measured/spectrum.h"

namespace measured {

// The CIE's illuminant A: an incandescent lamp's usual temperature.
constexpr double IlluminantAKelvin = 2856.0;
constexpr double MinLampKelvin = 1000.0;
constexpr double MaxLampKelvin = 10000.0;

// Planck's law: a black body's spectral radiance at a wavelength (nm) and a
// temperature (K), in units of its own (the ratios are what count).
double PlanckRadiance(double nm, double kelvin);

// How much of the light at each wavelength a spectroscope records, relative
// to its most sensitive wavelength (1), over the range where the lamp it was
// measured with gave enough light.
struct Response {
    double LampKelvin = IlluminantAKelvin;
    Spectrum Factor;  // nm ascending, each factor in (0, 1]
    bool Empty() const { return Factor.X.empty(); }
    RangeNm Range() const { return {Factor.X.front(), Factor.X.back()}; }
};

struct ResponseOptions {
    // The ratio to Planck's law is averaged over this many nm on each side.
    double SmoothingHalfWidthNm = 5.0;
    // The lamp gives enough light where its smoothed spectrum reaches this share of its highest...
    double MinLightFraction = 0.05;
    // ...over at least this many nm.
    double MinRangeNm = 50.0;
    // A peak narrower than the smoothing that stands above the smoothed spectrum
    // by more than this share of it is a line: a lamp with lines is no incandescent lamp.
    double LineExcess = 1.0;
};

enum class ResponseStatus { Ok, BadTemperature, TooFewSamples, TooDim, TooNarrow, NotContinuous };

struct ResponseResult {
    ResponseStatus Status = ResponseStatus::TooFewSamples;
    measured::Response Response;  // when Ok
};

// The response from an incandescent lamp at that temperature, measured as a
// spectrum in nm (ascending) with the dark level taken off.
ResponseResult ResponseFromLamp(const Spectrum& lamp, double kelvin, const ResponseOptions& options = {});

// The response at a wavelength, linear between its samples; not-a-number
// outside its range.
double ResponseAt(const Response& response, double nm);

// A response read back from its table (nm ascending, one factor each, as
// ResponseCsv writes it), scaled so that its largest factor is 1; nothing
// when the table is in pixels, has fewer than two rows, or holds a factor
// that is not positive.
std::optional<Response> ResponseOfTable(const Spectrum& table);

// A spectrum in nm divided by the response: the light as it came in, on the
// lamp's scale; not-a-number outside the response's range.
Spectrum CorrectedSpectrum(const Spectrum& measured, const Response& response);

}  // namespace measured
