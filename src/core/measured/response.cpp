#include "core/measured/response.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/measured/peaks.h"

namespace measured {
namespace {

// The second radiation constant, in µm K.
constexpr double SecondRadiationConstant = 14387.768775;
constexpr std::size_t MinSamples = 10;
constexpr double NotANumber = std::numeric_limits<double>::quiet_NaN();

// A long spectrum averaged over consecutive samples down to at most MaxSamples:
// a response is smooth, and the smoothing below costs samples times window.
constexpr std::size_t MaxSamples = 4000;

Spectrum Binned(const Spectrum& spectrum) {
    const std::size_t n = spectrum.X.size();
    const std::size_t group = (n + MaxSamples - 1) / MaxSamples;
    if (group <= 1) return spectrum;
    Spectrum binned;
    binned.Unit = spectrum.Unit;
    for (std::size_t from = 0; from < n; from += group) {
        const std::size_t to = std::min(n, from + group);
        double x = 0.0, y = 0.0;
        for (std::size_t i = from; i < to; ++i) {
            x += spectrum.X[i];
            y += spectrum.Intensity[i];
        }
        binned.X.push_back(x / static_cast<double>(to - from));
        binned.Intensity.push_back(y / static_cast<double>(to - from));
    }
    return binned;
}

// The mean of the values within halfWidth nm of each sample (the samples ascending).
std::vector<double> MovingMean(std::span<const double> nm, std::span<const double> values, double halfWidth) {
    std::vector<double> prefix(values.size() + 1, 0.0);
    for (std::size_t i = 0; i < values.size(); ++i) prefix[i + 1] = prefix[i] + values[i];
    std::vector<double> mean(values.size());
    std::size_t low = 0, high = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        while (nm[i] - nm[low] > halfWidth) ++low;
        while (high + 1 < values.size() && nm[high + 1] - nm[i] <= halfWidth) ++high;
        mean[i] = (prefix[high + 1] - prefix[low]) / static_cast<double>(high + 1 - low);
    }
    return mean;
}

// At each sample, the value at it of a least-squares parabola through the
// samples within halfWidth nm (the samples ascending): a smoothing that follows
// slopes and curves, at the ends of the range too, where a moving mean leans.
std::vector<double> LocalParabola(std::span<const double> nm, std::span<const double> values, double halfWidth) {
    std::vector<double> smooth(values.size());
    std::size_t low = 0, high = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        while (nm[i] - nm[low] > halfWidth) ++low;
        while (high + 1 < values.size() && nm[high + 1] - nm[i] <= halfWidth) ++high;
        std::array<double, 5> st{};
        std::array<double, 3> sy{};
        for (std::size_t j = low; j <= high; ++j) {
            const double t = nm[j] - nm[i];
            double p = 1.0;
            for (double& s : st) {
                s += p;
                p *= t;
            }
            sy[0] += values[j];
            sy[1] += t * values[j];
            sy[2] += t * t * values[j];
        }
        // Cramer's rule for the parabola's value at t = 0.
        const auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h, double k) {
            return a * (e * k - f * h) - b * (d * k - f * g) + c * (d * h - e * g);
        };
        const double d = det3(st[0], st[1], st[2], st[1], st[2], st[3], st[2], st[3], st[4]);
        smooth[i] = high - low >= 2 && d != 0.0
                        ? det3(sy[0], st[1], st[2], sy[1], st[2], st[3], sy[2], st[3], st[4]) / d
                        : sy[0] / st[0];
    }
    return smooth;
}

}  // namespace

double PlanckRadiance(double nm, double kelvin) {
    const double um = nm / 1000.0;
    return 1.0 / (std::pow(um, 5) * std::expm1(SecondRadiationConstant / (um * kelvin)));
}

ResponseResult ResponseFromLamp(const Spectrum& measuredLamp, double kelvin, const ResponseOptions& options) {
    ResponseResult result;
    if (!(kelvin >= MinLampKelvin && kelvin <= MaxLampKelvin)) {
        result.Status = ResponseStatus::BadTemperature;
        return result;
    }
    if (measuredLamp.Unit != XUnit::Nanometres || measuredLamp.X.size() < MinSamples ||
        measuredLamp.X.size() != measuredLamp.Intensity.size()) {
        result.Status = ResponseStatus::TooFewSamples;
        return result;
    }
    const Spectrum lamp = Binned(measuredLamp);
    const std::size_t n = lamp.X.size();
    // A moving mean, not the parabola: it flattens a line, so that the line stands far above it.
    const std::vector<double> smooth = MovingMean(lamp.X, lamp.Intensity, options.SmoothingHalfWidthNm);
    const auto brightest = static_cast<std::size_t>(std::max_element(smooth.begin(), smooth.end()) - smooth.begin());
    if (!(smooth[brightest] > 0.0)) {
        result.Status = ResponseStatus::TooDim;
        return result;
    }
    // A line is a peak narrower than the smoothing that stands above the smoothed spectrum
    // by more than it; a continuum's wiggles, noise and broad camera bands do not.
    const double enough = options.MinLightFraction * smooth[brightest];
    for (const Peak& peak : FindPeaks(lamp.Intensity)) {
        const auto at = static_cast<std::size_t>(std::clamp(peak.Centre, 0.0, static_cast<double>(n - 1)));
        const double spacing = (lamp.X[n - 1] - lamp.X[0]) / static_cast<double>(n - 1);
        if (peak.Fwhm * spacing < 2.0 * options.SmoothingHalfWidthNm && peak.Height > options.LineExcess * smooth[at]) {
            result.Status = ResponseStatus::NotContinuous;
            return result;
        }
    }
    // The stretch around the brightest sample where the lamp gives enough light.
    std::size_t first = brightest, last = brightest;
    while (first > 0 && smooth[first - 1] >= enough) --first;
    while (last + 1 < n && smooth[last + 1] >= enough) ++last;
    if (lamp.X[last] - lamp.X[first] < options.MinRangeNm || last - first + 1 < MinSamples) {
        result.Status = ResponseStatus::TooNarrow;
        return result;
    }

    const std::span<const double> nm(lamp.X.data() + first, last - first + 1);
    std::vector<double> ratio(nm.size());
    for (std::size_t i = 0; i < nm.size(); ++i) ratio[i] = lamp.Intensity[first + i] / PlanckRadiance(nm[i], kelvin);
    std::vector<double> factor = LocalParabola(nm, ratio, options.SmoothingHalfWidthNm);
    const double highest = *std::max_element(factor.begin(), factor.end());
    // The smoothed lamp is above a positive level all through, so the ratio mostly is; a noisy sample may not be.
    const double floor = options.MinLightFraction * highest;
    for (double& f : factor) f = std::max(f, floor) / highest;

    result.Status = ResponseStatus::Ok;
    result.Response.LampKelvin = kelvin;
    result.Response.Factor.X.assign(nm.begin(), nm.end());
    result.Response.Factor.Intensity = std::move(factor);
    result.Response.Factor.Unit = XUnit::Nanometres;
    return result;
}

double ResponseAt(const Response& response, double nm) { return InterpolateAt(response.Factor, nm).value_or(NotANumber); }

std::optional<Response> ResponseOfTable(const Spectrum& table) {
    if (table.Unit != XUnit::Nanometres || table.X.size() < 2 || table.X.size() != table.Intensity.size()) return std::nullopt;
    const double highest = *std::max_element(table.Intensity.begin(), table.Intensity.end());
    for (double factor : table.Intensity)
        if (!(factor > 0.0) || !std::isfinite(factor)) return std::nullopt;
    Response response;
    response.Factor = table;
    for (double& factor : response.Factor.Intensity) factor /= highest;
    return response;
}

Spectrum CorrectedSpectrum(const Spectrum& measured, const Response& response) {
    Spectrum corrected = measured;
    for (std::size_t i = 0; i < corrected.Intensity.size(); ++i)
        corrected.Intensity[i] /= ResponseAt(response, corrected.X[i]);
    return corrected;
}

}  // namespace measured
