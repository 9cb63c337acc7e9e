#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "core/measured/polynomial.h"

namespace measured {

// What a spectrum's x values are: wavelengths in air, or pixel columns that
// need a calibration before they mean anything.
enum class XUnit { Nanometres, Pixels };

// A measured spectrum: x ascending (0..n-1 for pixels), one intensity per x.
struct Spectrum {
    std::vector<double> X;
    std::vector<double> Intensity;
    XUnit Unit = XUnit::Pixels;
};

// A spectrum of pixel columns 0..n-1 with these intensities.
Spectrum PixelSpectrum(std::vector<double> intensity);

// The wavelength in nm of a fractional sample position: the spectrum's own
// wavelength axis (interpolated between samples, extrapolated past its ends),
// or a calibration polynomial of the pixel column.
class WavelengthScale {
public:
    // The axis is borrowed: it must outlive the scale.
    static WavelengthScale OfAxis(std::span<const double> nanometres);
    static WavelengthScale OfCalibration(const Polynomial& calibration);

    double At(double position) const;

private:
    explicit WavelengthScale(std::variant<std::span<const double>, Polynomial> source) : source_(source) {}
    std::variant<std::span<const double>, Polynomial> source_;
};

struct RangeNm {
    double Low = 0.0;
    double High = 0.0;
};

// The value of a spectrum at an x, linear between its samples (x ascending); nothing outside them.
std::optional<double> InterpolateAt(const Spectrum& spectrum, double x);

// The wavelengths the samples 0..count-1 cover, whichever way the scale runs.
RangeNm CoveredRange(const WavelengthScale& scale, std::size_t count);

}  // namespace measured
