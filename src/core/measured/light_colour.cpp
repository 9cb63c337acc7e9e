#include "core/measured/light_colour.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/measured/response.h"

namespace measured {
namespace {

// The locus is integrated at 1 nm, finer than any table it is compared with.
constexpr double LocusStepNm = 1.0;
// A first search in reciprocal megakelvin (mired) steps, then a golden-section search.
constexpr double MiredStep = 1.0;
constexpr int RefineSteps = 60;

double DistanceSquared(const colour::Uv& a, const colour::Uv& b) {
    return (a.u - b.u) * (a.u - b.u) + (a.v - b.v) * (a.v - b.v);
}

}  // namespace

colour::Uv PlanckianUv(double kelvin) {
    colour::Tristimulus sum;
    for (double nm = colour::ObserverFirstNm; nm <= colour::ObserverLastNm; nm += LocusStepNm) {
        const double radiance = PlanckRadiance(nm, kelvin);
        const colour::Tristimulus m = colour::MatchingAt(nm);
        sum = {sum.X + radiance * m.X, sum.Y + radiance * m.Y, sum.Z + radiance * m.Z};
    }
    return colour::UvOf(sum);
}

std::optional<ColourTemperature> CorrelatedColourTemperature(const colour::Uv& uv) {
    const double lowMired = 1e6 / MaxCctKelvin, highMired = 1e6 / MinCctKelvin;
    // The locus at every mired step, integrated once a run.
    static const std::vector<colour::Uv> steps = [&] {
        std::vector<colour::Uv> points;
        for (double mired = lowMired; mired <= highMired; mired += MiredStep) points.push_back(PlanckianUv(1e6 / mired));
        return points;
    }();
    std::size_t best = 0;
    for (std::size_t i = 1; i < steps.size(); ++i)
        if (DistanceSquared(uv, steps[i]) < DistanceSquared(uv, steps[best])) best = i;
    if (best == 0 || best + 1 >= steps.size()) return std::nullopt;
    const double bestMired = lowMired + MiredStep * static_cast<double>(best);
    const auto distance = [&](double mired) { return DistanceSquared(uv, PlanckianUv(1e6 / mired)); };
    // The distance has one minimum between the neighbours of the best step.
    const double golden = 0.5 * (std::sqrt(5.0) - 1.0);
    double a = bestMired - MiredStep, b = bestMired + MiredStep;
    double c = b - golden * (b - a), d = a + golden * (b - a);
    double fc = distance(c), fd = distance(d);
    for (int i = 0; i < RefineSteps; ++i) {
        if (fc < fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - golden * (b - a);
            fc = distance(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + golden * (b - a);
            fd = distance(d);
        }
    }
    const double kelvin = 1e6 / (0.5 * (a + b));
    const colour::Uv locus = PlanckianUv(kelvin);
    const double duv = std::copysign(std::sqrt(DistanceSquared(uv, locus)), uv.v - locus.v);
    if (!(std::fabs(duv) <= MaxCctDuv)) return std::nullopt;
    return ColourTemperature{kelvin, duv};
}

std::optional<LightColour> ColourOfLight(const Spectrum& spectrum, double minCoverageNm) {
    colour::Tristimulus sum;
    double covered = 0.0;
    const std::vector<double>& nm = spectrum.X;
    for (std::size_t i = 0; i + 1 < nm.size(); ++i) {
        const double a = std::max(nm[i], colour::ObserverFirstNm), b = std::min(nm[i + 1], colour::ObserverLastNm);
        if (!(b > a) || !std::isfinite(spectrum.Intensity[i]) || !std::isfinite(spectrum.Intensity[i + 1])) continue;
        // The trapezoid over the part of the interval the observer covers.
        const auto at = [&](double w) {
            const double t = (w - nm[i]) / (nm[i + 1] - nm[i]);
            const double value = spectrum.Intensity[i] + t * (spectrum.Intensity[i + 1] - spectrum.Intensity[i]);
            const colour::Tristimulus m = colour::MatchingAt(w);
            return colour::Tristimulus{value * m.X, value * m.Y, value * m.Z};
        };
        const colour::Tristimulus p = at(a), q = at(b);
        const double half = 0.5 * (b - a);
        sum = {sum.X + half * (p.X + q.X), sum.Y + half * (p.Y + q.Y), sum.Z + half * (p.Z + q.Z)};
        covered += b - a;
    }
    if (covered < minCoverageNm || !(sum.Y > 0.0) || !(sum.X + sum.Y + sum.Z > 0.0)) return std::nullopt;
    LightColour result;
    result.Xyz = sum;
    result.Xy = colour::ChromaticityOf(sum);
    result.Temperature = CorrelatedColourTemperature(colour::UvOf(sum));
    return result;
}

}  // namespace measured
