#include "core/measured/peaks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace measured {
namespace {

// MAD to the standard deviation of a normal distribution; the differences of
// two independent samples have sqrt(2) times the samples' deviation.
constexpr double MadToSigma = 1.4826;
// The local background of a peak is looked for within this many widths of its top.
constexpr double BackgroundWidths = 3.0;
// A top of this many equal samples is a saturated line.
constexpr std::size_t SaturatedRun = 3;

double Median(std::vector<double>& v) {
    const auto mid = v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2);
    std::nth_element(v.begin(), mid, v.end());
    return *mid;
}

// A local maximum: the samples First..Last (a plateau) above both neighbours.
struct Top {
    std::size_t First = 0, Last = 0;
    double LeftBase = 0.0, RightBase = 0.0;  // lowest values before a higher sample on each side
    std::size_t LeftBaseAt = 0, RightBaseAt = 0;
};

std::vector<Top> LocalMaxima(std::span<const double> y) {
    std::vector<Top> tops;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        if (!(y[i] > y[i - 1])) continue;
        std::size_t last = i;
        while (last + 1 < y.size() && y[last + 1] == y[i]) ++last;
        if (last + 1 < y.size() && y[last + 1] < y[i]) tops.push_back({i, last});
        i = last;
    }
    return tops;
}

// The bases of every top in one pass each way: a stack of samples not yet
// topped, each with the lowest sample between it and the one below it.
void FindBases(std::span<const double> y, std::vector<Top>& tops) {
    struct Entry {
        double Value, Low;
        std::size_t LowAt;
    };
    std::vector<Entry> stack;
    auto climb = [&](std::size_t i) {
        double low = y[i];
        std::size_t lowAt = i;
        while (!stack.empty() && stack.back().Value <= y[i]) {
            if (stack.back().Low < low) {
                low = stack.back().Low;
                lowAt = stack.back().LowAt;
            }
            stack.pop_back();
        }
        stack.push_back({y[i], low, lowAt});
        return std::pair{low, lowAt};
    };
    auto top = tops.begin();
    for (std::size_t i = 0; i < y.size() && top != tops.end(); ++i) {
        const auto [low, lowAt] = climb(i);
        if (i == top->First) {
            top->LeftBase = low;
            top->LeftBaseAt = lowAt;
            ++top;
        }
    }
    stack.clear();
    auto back = tops.rbegin();
    for (std::size_t i = y.size(); i-- > 0 && back != tops.rend();) {
        const auto [low, lowAt] = climb(i);
        if (i == back->Last) {
            back->RightBase = low;
            back->RightBaseAt = lowAt;
            ++back;
        }
    }
}

// Where y falls to level walking away from the top, linearly interpolated;
// the walk stops at limit.
double Crossing(std::span<const double> y, std::size_t from, std::size_t limit, double level,
                const auto& background) {
    const std::ptrdiff_t step = limit < from ? -1 : 1;
    for (auto k = static_cast<std::ptrdiff_t>(from); k != static_cast<std::ptrdiff_t>(limit); k += step) {
        const auto here = static_cast<std::size_t>(k), there = static_cast<std::size_t>(k + step);
        const double a = y[here] - background(here), b = y[there] - background(there);
        if (b <= level) return static_cast<double>(k) + static_cast<double>(step) * (a == b ? 0.0 : (a - level) / (a - b));
    }
    return static_cast<double>(limit);
}

// The top's centre from a least-squares parabola through the logarithms of the
// samples around it (exact for a Gaussian line), or through the samples
// themselves where one is not above the background.
double CentreOfTop(std::span<const double> y, std::size_t first, std::size_t last, double background,
                   std::size_t halfWindow) {
    if (last != first) return 0.5 * static_cast<double>(first + last);
    const std::size_t from = first >= halfWindow ? first - halfWindow : 0;
    const std::size_t to = std::min(first + halfWindow, y.size() - 1);
    bool positive = true;
    for (std::size_t k = from; k <= to; ++k) positive = positive && y[k] - background > 0.0;
    // Sums of t^0..t^4 and of v, t v, t^2 v for the normal equations of v = a + b t + c t^2.
    std::array<double, 5> st{};
    std::array<double, 3> sv{};
    for (std::size_t k = from; k <= to; ++k) {
        const double t = static_cast<double>(k) - static_cast<double>(first);
        const double v = positive ? std::log(y[k] - background) : y[k];
        double p = 1.0;
        for (double& s : st) {
            s += p;
            p *= t;
        }
        sv[0] += v;
        sv[1] += t * v;
        sv[2] += t * t * v;
    }
    // Cramer's rule on the 3x3 system.
    auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h, double i) {
        return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    };
    const double d = det3(st[0], st[1], st[2], st[1], st[2], st[3], st[2], st[3], st[4]);
    if (d == 0.0) return static_cast<double>(first);
    const double b = det3(st[0], sv[0], st[2], st[1], sv[1], st[3], st[2], sv[2], st[4]) / d;
    const double c = det3(st[0], st[1], sv[0], st[1], st[2], sv[1], st[2], st[3], sv[2]) / d;
    if (!(c < 0.0)) return static_cast<double>(first);
    // The vertex stays within the samples fitted.
    const double offset = -b / (2.0 * c);
    return std::clamp(static_cast<double>(first) + offset, static_cast<double>(from), static_cast<double>(to));
}

}  // namespace

double NoiseOf(std::span<const double> intensity) {
    if (intensity.size() < 3) return 0.0;
    std::vector<double> d(intensity.size() - 1);
    for (std::size_t i = 0; i + 1 < intensity.size(); ++i) d[i] = intensity[i + 1] - intensity[i];
    const double centre = Median(d);
    for (double& v : d) v = std::fabs(v - centre);
    return MadToSigma * Median(d) / std::sqrt(2.0);
}

std::vector<Peak> FindPeaks(std::span<const double> y, const PeakOptions& options) {
    std::vector<Peak> peaks;
    if (y.size() < 3) return peaks;
    const auto [lowest, highest] = std::minmax_element(y.begin(), y.end());
    const double range = *highest - *lowest;
    if (!(range > 0.0) || !std::isfinite(range)) return peaks;
    const double threshold =
        std::max(options.MinProminenceInNoise * NoiseOf(y), options.MinRelativeProminence * range);

    std::vector<Top> tops = LocalMaxima(y);
    FindBases(y, tops);
    for (const Top& top : tops) {
        const double value = y[top.First];
        const double prominence = value - std::max(top.LeftBase, top.RightBase);
        if (!(prominence >= threshold)) continue;

        // A first width from the prominence, then the background as the line
        // through the lowest samples within a few widths on each side.
        auto flat = [](std::size_t) { return 0.0; };
        const double roughWidth = Crossing(y, top.Last, top.RightBaseAt, value - 0.5 * prominence, flat) -
                                  Crossing(y, top.First, top.LeftBaseAt, value - 0.5 * prominence, flat);
        const auto reach = static_cast<std::size_t>(BackgroundWidths * roughWidth) + 1;
        const std::size_t leftFrom = top.First - std::min(top.First - top.LeftBaseAt, reach);
        const std::size_t rightTo = top.Last + std::min(top.RightBaseAt - top.Last, reach);
        const auto leftAt = static_cast<std::size_t>(
            std::min_element(y.begin() + static_cast<std::ptrdiff_t>(leftFrom),
                             y.begin() + static_cast<std::ptrdiff_t>(top.First) + 1) - y.begin());
        const auto rightAt = static_cast<std::size_t>(
            std::min_element(y.begin() + static_cast<std::ptrdiff_t>(top.Last),
                             y.begin() + static_cast<std::ptrdiff_t>(rightTo) + 1) - y.begin());
        const double slope = rightAt == leftAt ? 0.0 : (y[rightAt] - y[leftAt]) / static_cast<double>(rightAt - leftAt);
        auto background = [&](std::size_t k) {
            return y[leftAt] + slope * (static_cast<double>(k) - static_cast<double>(leftAt));
        };

        Peak peak;
        peak.Prominence = prominence;
        peak.Saturated = top.Last - top.First + 1 >= SaturatedRun;
        const double middle = 0.5 * static_cast<double>(top.First + top.Last);
        peak.Height = value - (y[leftAt] + slope * (middle - static_cast<double>(leftAt)));
        const double left = Crossing(y, top.First, leftAt, 0.5 * peak.Height, background);
        const double right = Crossing(y, top.Last, rightAt, 0.5 * peak.Height, background);
        peak.Fwhm = right - left;
        const auto halfWindow = static_cast<std::size_t>(std::max(1.0, peak.Fwhm / 4.0));
        // A flat top's own edges are only known to a sample; its flanks at half height are finer.
        peak.Centre = peak.Saturated ? 0.5 * (left + right)
                                     : CentreOfTop(y, top.First, top.Last, background(top.First), halfWindow);
        peaks.push_back(peak);
    }
    return peaks;
}

std::optional<double> SnapToPeak(std::span<const double> y, double clicked, int radius) {
    if (y.empty() || !std::isfinite(clicked)) return std::nullopt;
    const double last = static_cast<double>(y.size() - 1);
    const auto centre = static_cast<std::size_t>(std::clamp(clicked, 0.0, last) + 0.5);
    const auto reach = static_cast<std::size_t>(std::max(radius, 1));
    const std::size_t from = centre > reach ? centre - reach : 0;
    const std::size_t to = std::min(centre + reach, y.size() - 1);
    const auto begin = y.begin() + static_cast<std::ptrdiff_t>(from);
    const auto end = y.begin() + static_cast<std::ptrdiff_t>(to) + 1;
    const auto [low, high] = std::minmax_element(begin, end);
    if (!(*high > *low)) return std::nullopt;
    const auto first = static_cast<std::size_t>(high - y.begin());
    std::size_t plateauEnd = first;
    while (plateauEnd < to && y[plateauEnd + 1] == y[first]) ++plateauEnd;
    return CentreOfTop(y, first, plateauEnd, *low, 1);
}

std::vector<MeasuredPeak> PlacePeaks(std::span<const Peak> peaks, const WavelengthScale& scale) {
    std::vector<MeasuredPeak> placed;
    placed.reserve(peaks.size());
    for (const Peak& p : peaks) {
        const double nm = scale.At(p.Centre);
        const double width = std::fabs(scale.At(p.Centre + 0.5 * p.Fwhm) - scale.At(p.Centre - 0.5 * p.Fwhm));
        placed.push_back({nm, p.Height, width, p.Centre, p.Fwhm, p.Saturated});
    }
    std::sort(placed.begin(), placed.end(), [](const MeasuredPeak& a, const MeasuredPeak& b) { return a.Nm < b.Nm; });
    return placed;
}

}  // namespace measured
