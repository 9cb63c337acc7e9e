#include "core/measured/transmission.h"

#include <algorithm>
#include <cmath>

namespace measured {

std::vector<TransmissionPoint> Transmission(const Spectrum& sample, const Spectrum& reference, const Spectrum* dark,
                                            const TransmissionOptions& options) {
    std::vector<TransmissionPoint> points;
    std::vector<double> referenceLight(reference.X.size());
    std::vector<std::optional<double>> darkLevel(reference.X.size(), 0.0);
    double brightest = 0.0;
    for (std::size_t i = 0; i < reference.X.size(); ++i) {
        if (dark != nullptr) darkLevel[i] = InterpolateAt(*dark, reference.X[i]);
        referenceLight[i] = reference.Intensity[i] - darkLevel[i].value_or(0.0);
        if (darkLevel[i]) brightest = std::max(brightest, referenceLight[i]);
    }
    const double enough = options.MinReferenceFraction * brightest;
    for (std::size_t i = 0; i < reference.X.size(); ++i) {
        const double nm = reference.X[i];
        const std::optional<double> light = InterpolateAt(sample, nm);
        if (!light || !darkLevel[i]) continue;
        TransmissionPoint point{nm, std::nullopt, std::nullopt};
        if (brightest > 0.0 && referenceLight[i] >= enough) {
            const double t = (*light - *darkLevel[i]) / referenceLight[i];
            point.Transmission = t;
            if (t > 0.0) point.Absorbance = -std::log10(t);
        }
        points.push_back(point);
    }
    return points;
}

std::optional<double> AbsorbanceAt(std::span<const TransmissionPoint> points, double nm) {
    const auto upper = std::lower_bound(points.begin(), points.end(), nm,
                                        [](const TransmissionPoint& p, double w) { return p.Nm < w; });
    if (upper == points.end()) return std::nullopt;
    if (upper->Nm == nm) return upper->Absorbance;
    if (upper == points.begin()) return std::nullopt;
    const TransmissionPoint& below = *(upper - 1);
    if (!below.Absorbance || !upper->Absorbance) return std::nullopt;
    const double t = (nm - below.Nm) / (upper->Nm - below.Nm);
    return *below.Absorbance + t * (*upper->Absorbance - *below.Absorbance);
}

std::optional<LineFit> FitLine(std::span<const SeriesPoint> points) {
    const std::size_t n = points.size();
    if (n < 2) return std::nullopt;
    double meanC = 0.0, meanA = 0.0;
    for (const SeriesPoint& p : points) {
        meanC += p.Concentration;
        meanA += p.Absorbance;
    }
    meanC /= static_cast<double>(n);
    meanA /= static_cast<double>(n);
    double scc = 0.0, sca = 0.0, saa = 0.0;
    for (const SeriesPoint& p : points) {
        const double dc = p.Concentration - meanC, da = p.Absorbance - meanA;
        scc += dc * dc;
        sca += dc * da;
        saa += da * da;
    }
    if (!(scc > 0.0) || sca == 0.0) return std::nullopt;
    LineFit fit;
    fit.Slope = sca / scc;
    fit.Intercept = meanA - fit.Slope * meanC;
    fit.RSquared = saa > 0.0 ? sca * sca / (scc * saa) : 1.0;
    fit.Points = n;
    return fit;
}

double ConcentrationOf(const LineFit& fit, double absorbance) { return (absorbance - fit.Intercept) / fit.Slope; }

}  // namespace measured
