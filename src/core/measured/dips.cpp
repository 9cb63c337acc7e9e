#include "core/measured/dips.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>

namespace measured {

namespace {

// The highest (or lowest) sample within half a window of each sample, with a deque of candidates.
template <typename Better>
std::vector<double> RunningExtreme(std::span<const double> y, std::size_t half, Better better) {
    const std::size_t n = y.size();
    std::vector<double> extreme(n);
    std::deque<std::size_t> candidates;
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (const std::size_t to = std::min(n - 1, i + half); next <= to; ++next) {
            while (!candidates.empty() && !better(y[candidates.back()], y[next])) candidates.pop_back();
            candidates.push_back(next);
        }
        while (candidates.front() + half < i) candidates.pop_front();
        extreme[i] = y[candidates.front()];
    }
    return extreme;
}

}  // namespace

std::vector<double> UpperEnvelope(std::span<const double> y, std::size_t window) {
    const std::size_t n = y.size();
    const std::size_t half = window / 2;
    // A closing (the running maximum, then the running minimum of that) fills
    // dips narrower than the window and follows a slope exactly.
    const std::vector<double> highest = RunningExtreme(y, half, std::greater<>());
    const std::vector<double> closed = RunningExtreme(highest, half, std::less<>());
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i) prefix[i + 1] = prefix[i] + closed[i];
    std::vector<double> envelope(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t from = i >= half ? i - half : 0, to = std::min(n - 1, i + half);
        envelope[i] = (prefix[to + 1] - prefix[from]) / static_cast<double>(to + 1 - from);
    }
    return envelope;
}

std::vector<MeasuredPeak> FindDips(std::span<const double> intensity, const WavelengthScale& scale,
                                   const DipOptions& options) {
    const std::size_t n = intensity.size();
    if (n < 3) return {};
    const double nmPerSample = std::fabs(scale.At(static_cast<double>(n - 1)) - scale.At(0.0)) / static_cast<double>(n - 1);
    if (!(nmPerSample > 0.0)) return {};
    const auto window = static_cast<std::size_t>(std::max(3.0, options.ContinuumWindowNm / nmPerSample));
    const std::vector<double> continuum = UpperEnvelope(intensity, window);
    std::vector<double> inverted(n);
    for (std::size_t i = 0; i < n; ++i)
        inverted[i] = continuum[i] > 0.0 ? 1.0 - intensity[i] / continuum[i] : 0.0;
    const std::vector<Peak> peaks = FindPeaks(inverted, options.Peaks);
    return PlacePeaks(peaks, scale);
}

std::vector<std::optional<std::size_t>> NameDips(std::span<const MeasuredPeak> dips,
                                                  std::span<const FraunhoferLine> lines, double calibrationRmsNm,
                                                  double minNm) {
    std::vector<std::optional<std::size_t>> names;
    names.reserve(dips.size());
    for (const MeasuredPeak& dip : dips) {
        double tolerance = std::max({0.5 * dip.FwhmNm, 2.0 * calibrationRmsNm, minNm});
        std::optional<std::size_t> nearest;
        for (std::size_t k = 0; k < lines.size(); ++k) {
            // Within a band counts as on it.
            const double distance = std::max({lines[k].Nm - dip.Nm, dip.Nm - (lines[k].Nm + lines[k].BandNm), 0.0});
            if (distance <= tolerance) {
                tolerance = distance;
                nearest = k;
            }
        }
        names.push_back(nearest);
    }
    return names;
}

bool IsContinuous(std::span<const double> intensity) {
    if (intensity.size() < 3) return false;
    std::vector<double> sorted(intensity.begin(), intensity.end());
    std::sort(sorted.begin(), sorted.end());
    const double low = sorted.front(), high = sorted.back();
    if (!(high > low)) return false;
    return sorted[sorted.size() / 2] - low >= ContinuousMedianShare * (high - low);
}

}  // namespace measured
