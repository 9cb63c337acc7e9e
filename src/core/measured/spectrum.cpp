#include "core/measured/spectrum.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace measured {

Spectrum PixelSpectrum(std::vector<double> intensity) {
    Spectrum s;
    s.X.resize(intensity.size());
    std::iota(s.X.begin(), s.X.end(), 0.0);
    s.Intensity = std::move(intensity);
    s.Unit = XUnit::Pixels;
    return s;
}

WavelengthScale WavelengthScale::OfAxis(std::span<const double> nanometres) { return WavelengthScale(nanometres); }

WavelengthScale WavelengthScale::OfCalibration(const Polynomial& calibration) { return WavelengthScale(calibration); }

double WavelengthScale::At(double position) const {
    if (const auto* p = std::get_if<Polynomial>(&source_)) return (*p)(position);
    const std::span<const double> axis = std::get<std::span<const double>>(source_);
    if (axis.empty()) return 0.0;
    if (axis.size() == 1) return axis[0];
    const double last = static_cast<double>(axis.size() - 1);
    const double clamped = std::clamp(position, 0.0, last - 1.0);
    const auto i = static_cast<std::size_t>(clamped);
    return axis[i] + (position - static_cast<double>(i)) * (axis[i + 1] - axis[i]);
}

RangeNm CoveredRange(const WavelengthScale& scale, std::size_t count) {
    if (count == 0) return {};
    const double first = scale.At(0.0), last = scale.At(static_cast<double>(count - 1));
    return {std::min(first, last), std::max(first, last)};
}

std::optional<double> InterpolateAt(const Spectrum& spectrum, double x) {
    const std::vector<double>& at = spectrum.X;
    if (at.size() < 2 || !(x >= at.front() && x <= at.back())) return std::nullopt;
    const auto upper = static_cast<std::size_t>(
        std::max<std::ptrdiff_t>(1, std::lower_bound(at.begin(), at.end(), x) - at.begin()));
    const std::size_t lower = upper - 1;
    const double t = (x - at[lower]) / (at[upper] - at[lower]);
    return spectrum.Intensity[lower] + t * (spectrum.Intensity[upper] - spectrum.Intensity[lower]);
}

}  // namespace measured
