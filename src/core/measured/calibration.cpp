#include "core/measured/calibration.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace measured {
namespace {

// Hypotheses are built from this many of the strongest peaks and reference lines...
constexpr std::size_t HypothesisPeaks = 12;
constexpr std::size_t HypothesisLines = 20;
// ...and scored with these many.
constexpr std::size_t ScoringPeaks = 40;
constexpr std::size_t ScoringLinesPerElement = 40;
// A grating behind a lens bends the scale, but not so that the dispersion
// changes by more than this factor across the spectrum.
constexpr double MaxSlopeRatio = 1.3;
// A peak outside the bounds speaks against the hypothesis, half as much as a match for it.
constexpr double OutsidePenalty = 0.5;
// A peak sits on a line when it is within half its width, and never less than this many pixels.
constexpr double MinTolerancePixels = 1.5;
constexpr std::size_t RefinedHypotheses = 32;
// A reference line is strong from this fraction of its element's strongest in the range on.
constexpr double StrongFraction = 0.1;
constexpr int RefineRounds = 6;

double Rms(std::span<const double> residuals) {
    if (residuals.empty()) return 0.0;
    double sum = 0.0;
    for (double r : residuals) sum += r * r;
    return std::sqrt(sum / static_cast<double>(residuals.size()));
}

double TolerancePixels(const Peak& peak) { return std::max(MinTolerancePixels, 0.5 * peak.Fwhm); }

// The lines of the spectrum's bounds, strongest first, at most count of them.
std::vector<ReferenceLine> Strongest(std::span<const ReferenceLine> lines, const CalibrationBounds& bounds,
                                     std::size_t count) {
    std::vector<ReferenceLine> inside;
    for (const ReferenceLine& l : lines)
        if (l.Nm >= bounds.LowestNm && l.Nm <= bounds.HighestNm) inside.push_back(l);
    std::stable_sort(inside.begin(), inside.end(),
                     [](const ReferenceLine& a, const ReferenceLine& b) { return a.Intensity > b.Intensity; });
    if (inside.size() > count) inside.resize(count);
    return inside;
}

// A reference line as the calibration uses it: its strength is its intensity
// relative to its element's strongest within the bounds, square-rooted.
struct Anchor {
    double Nm = 0.0;
    double Strength = 0.0;
};

// Each element's strongest lines in turn, so that no element's intensity scale
// crowds out another's, in ascending wavelength without repeats.
std::vector<Anchor> Anchors(std::span<const std::vector<ReferenceLine>> references, const CalibrationBounds& bounds,
                            std::size_t total) {
    std::vector<std::vector<ReferenceLine>> strongest;
    for (const auto& lines : references) strongest.push_back(Strongest(lines, bounds, total));
    std::vector<Anchor> anchors;
    for (std::size_t rank = 0; anchors.size() < total; ++rank) {
        bool any = false;
        for (const auto& lines : strongest) {
            if (rank >= lines.size() || anchors.size() == total) continue;
            anchors.push_back({lines[rank].Nm, std::sqrt(lines[rank].Intensity / lines.front().Intensity)});
            any = true;
        }
        if (!any) break;
    }
    std::sort(anchors.begin(), anchors.end(), [](const Anchor& a, const Anchor& b) { return a.Nm < b.Nm; });
    anchors.erase(std::unique(anchors.begin(), anchors.end(), [](const Anchor& a, const Anchor& b) { return a.Nm == b.Nm; }),
                  anchors.end());
    return anchors;
}

const Anchor& NearestLine(const std::vector<Anchor>& lines, double nm) {
    const auto it = std::lower_bound(lines.begin(), lines.end(), nm, [](const Anchor& a, double v) { return a.Nm < v; });
    if (it == lines.end()) return lines.back();
    if (it != lines.begin() && std::fabs((it - 1)->Nm - nm) < std::fabs(it->Nm - nm)) return *(it - 1);
    return *it;
}

struct Fit {
    Polynomial P;
    int Degree = 0;
    std::vector<LineMatch> Matches;
    double RmsNm = 0.0;
    double Evidence = 0.0;
};

// Of two fits with enough matches, the one with more evidence; otherwise the one with more matches.
bool Better(const Fit& a, const Fit& b) {
    const bool aEnough = a.Matches.size() >= MinCalibrationMatches, bEnough = b.Matches.size() >= MinCalibrationMatches;
    if (aEnough != bEnough) return aEnough;
    if (!aEnough) return a.Matches.size() > b.Matches.size();
    return a.Evidence > b.Evidence;
}

// Kendall's rank correlation (-1..1) of the matched peaks' heights with their
// lines' strengths: a lamp's strong lines make its tall peaks, whatever factor
// of two the instrument adds, while a scale turned the wrong way round or
// matches by chance pair them at random.
double Concordance(const std::vector<LineMatch>& matches, std::span<const Peak> peaks, const std::vector<Anchor>& lines) {
    double sum = 0.0;
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < matches.size(); ++i)
        for (std::size_t j = i + 1; j < matches.size(); ++j) {
            const double dh = peaks[matches[i].Peak].Height - peaks[matches[j].Peak].Height;
            const double ds = NearestLine(lines, matches[i].LineNm).Strength - NearestLine(lines, matches[j].LineNm).Strength;
            sum += (dh > 0.0) == (ds > 0.0) ? 1.0 : -1.0;
            ++pairs;
        }
    return pairs > 0 ? sum / static_cast<double>(pairs) : 0.0;
}

// The matches' strengths, each by how close it sits, times the agreement of
// heights with strengths.
double EvidenceOf(const Fit& fit, std::span<const Peak> peaks, const std::vector<Anchor>& lines) {
    double sum = 0.0;
    for (const LineMatch& m : fit.Matches) {
        const Peak& peak = peaks[m.Peak];
        const double r = m.ResidualNm / (TolerancePixels(peak) * std::fabs(fit.P.Slope(peak.Centre)));
        sum += NearestLine(lines, m.LineNm).Strength * std::max(0.0, 1.0 - r * r);
    }
    return sum * 0.5 * (1.0 + Concordance(fit.Matches, peaks, lines));
}

// Every peak on its nearest line within tolerance, each peak and line used once, closest first.
std::vector<LineMatch> MatchPeaks(const Polynomial& p, std::span<const Peak> peaks, const std::vector<Anchor>& lines) {
    std::vector<LineMatch> candidates;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const double nm = p(peaks[i].Centre);
        const double line = NearestLine(lines, nm).Nm;
        const double tolerance = TolerancePixels(peaks[i]) * std::fabs(p.Slope(peaks[i].Centre));
        if (std::fabs(line - nm) <= tolerance) candidates.push_back({i, line, line - nm});
    }
    std::sort(candidates.begin(), candidates.end(), [](const LineMatch& a, const LineMatch& b) {
        return std::fabs(a.ResidualNm) < std::fabs(b.ResidualNm);
    });
    std::vector<LineMatch> matches;
    for (const LineMatch& c : candidates)
        if (std::none_of(matches.begin(), matches.end(), [&](const LineMatch& m) { return m.LineNm == c.LineNm; }))
            matches.push_back(c);
    std::sort(matches.begin(), matches.end(), [](const LineMatch& a, const LineMatch& b) { return a.Peak < b.Peak; });
    return matches;
}

// The dispersion changes by no more than MaxSlopeRatio over the pixels.
bool BendsLittle(const Polynomial& p, std::size_t pixelCount) {
    const double last = static_cast<double>(pixelCount > 0 ? pixelCount - 1 : 0);
    double low = 1e300, high = 0.0;
    for (int i = 0; i <= 8; ++i) {
        const double slope = std::fabs(p.Slope(last * i / 8.0));
        low = std::min(low, slope);
        high = std::max(high, slope);
    }
    return high <= MaxSlopeRatio * low;
}

// Least squares on the matches, the degree lowered until the polynomial runs
// one way over the whole spectrum.
std::optional<Fit> FitMatches(const std::vector<LineMatch>& matches, std::span<const Peak> peaks,
                              std::size_t pixelCount, int highestDegree) {
    std::vector<double> x, nm;
    for (const LineMatch& m : matches) {
        x.push_back(peaks[m.Peak].Centre);
        nm.push_back(m.LineNm);
    }
    const int supported = static_cast<int>(std::min<std::size_t>(matches.size() - 2, MaxDegree));
    for (int degree = std::min(highestDegree, supported); degree >= 1; --degree) {
        const std::optional<Polynomial> p = FitPolynomial(x, nm, degree);
        if (p && IsMonotonic(*p, static_cast<double>(pixelCount)) && BendsLittle(*p, pixelCount))
            return Fit{*p, degree, {}, 0.0};
    }
    return std::nullopt;
}

// Least squares on the matches of the start, matched again, until the matches
// settle; nothing verified (no match set kept after a fit) is an empty fit.
Fit Refine(const Polynomial& start, std::span<const Peak> peaks, std::size_t pixelCount,
           const std::vector<Anchor>& lines, int highestDegree) {
    Fit fit;
    std::vector<LineMatch> matches = MatchPeaks(start, peaks, lines);
    for (int round = 0; round < RefineRounds && matches.size() >= MinCalibrationMatches; ++round) {
        const std::optional<Fit> next = FitMatches(matches, peaks, pixelCount, highestDegree);
        if (!next) break;
        std::vector<LineMatch> again = MatchPeaks(next->P, peaks, lines);
        if (again.size() < MinCalibrationMatches || again.size() < fit.Matches.size()) break;
        const bool settled = std::equal(again.begin(), again.end(), matches.begin(), matches.end(),
                                        [](const LineMatch& a, const LineMatch& b) {
                                            return a.Peak == b.Peak && a.LineNm == b.LineNm;
                                        });
        fit = {next->P, next->Degree, again, 0.0};
        matches = std::move(again);
        if (settled) break;
    }
    std::vector<double> residuals;
    for (const LineMatch& m : fit.Matches) residuals.push_back(m.ResidualNm);
    fit.RmsNm = Rms(residuals);
    fit.Evidence = EvidenceOf(fit, peaks, lines);
    return fit;
}

// How much of each element's strong lines, within the range the polynomial
// gives the pixels, have a peak on them, by intensity: a lamp shows its
// reference's strongest lines, whatever else it shows.
double StrongLineShare(const Polynomial& p, std::span<const Peak> peaks, std::size_t pixelCount,
                       std::span<const std::vector<ReferenceLine>> references, const CalibrationBounds& bounds) {
    const RangeNm covered = CoveredRange(WavelengthScale::OfCalibration(p), pixelCount);
    const double low = std::max(covered.Low, bounds.LowestNm), high = std::min(covered.High, bounds.HighestNm);
    double total = 0.0, found = 0.0;
    for (const auto& lines : references) {
        double strongest = 0.0;
        for (const ReferenceLine& l : lines)
            if (l.Nm >= low && l.Nm <= high) strongest = std::max(strongest, l.Intensity);
        for (const ReferenceLine& l : lines) {
            if (l.Nm < low || l.Nm > high || l.Intensity < StrongFraction * strongest) continue;
            const double w = l.Intensity / strongest;
            total += w;
            const bool onAPeak = std::any_of(peaks.begin(), peaks.end(), [&](const Peak& peak) {
                return std::fabs(p(peak.Centre) - l.Nm) <= TolerancePixels(peak) * std::fabs(p.Slope(peak.Centre));
            });
            if (onAPeak) found += w;
        }
    }
    return total > 0.0 ? found / total : 0.0;
}

struct Hypothesis {
    Polynomial P;
    double Score = 0.0;
};

}  // namespace

std::optional<Polynomial> FitPolynomial(std::span<const double> x, std::span<const double> nm, int degree) {
    if (degree < 0 || degree > MaxDegree || x.size() != nm.size() || x.empty()) return std::nullopt;
    std::vector<double> distinct(x.begin(), x.end());
    std::sort(distinct.begin(), distinct.end());
    if (std::unique(distinct.begin(), distinct.end()) - distinct.begin() < degree + 1) return std::nullopt;

    const double mean = std::accumulate(x.begin(), x.end(), 0.0) / static_cast<double>(x.size());
    double scale = 0.0;
    for (double v : x) scale = std::max(scale, std::fabs(v - mean));
    if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;

    const int n = degree + 1;
    std::array<std::array<double, MaxDegree + 2>, MaxDegree + 1> a{};  // the normal equations, right side last
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double t = (x[i] - mean) / scale;
        std::array<double, 2 * MaxDegree + 1> powers{};
        powers[0] = 1.0;
        for (std::size_t k = 1; k < powers.size(); ++k) powers[k] = powers[k - 1] * t;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) a[r][c] += powers[static_cast<std::size_t>(r + c)];
            a[r][n] += powers[static_cast<std::size_t>(r)] * nm[i];
        }
    }
    for (int col = 0; col < n; ++col) {
        int pivot = col;
        for (int r = col + 1; r < n; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        if (!(std::fabs(a[pivot][col]) > 1e-12 * static_cast<double>(x.size()))) return std::nullopt;
        std::swap(a[col], a[pivot]);
        for (int r = 0; r < n; ++r) {
            if (r == col) continue;
            const double f = a[r][col] / a[col][col];
            for (int c = col; c <= n; ++c) a[r][c] -= f * a[col][c];
        }
    }
    // sum_k b_k ((x - mean) / scale)^k, expanded in powers of x.
    Polynomial p;
    constexpr std::array<std::array<double, MaxDegree + 1>, MaxDegree + 1> binomial = {
        {{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 2, 1, 0}, {1, 3, 3, 1}}};
    for (int k = 0; k < n; ++k) {
        const double b = a[k][n] / a[k][k] / std::pow(scale, k);
        for (int j = 0; j <= k; ++j)
            p.C[static_cast<std::size_t>(j)] += b * binomial[k][j] * std::pow(-mean, k - j);
    }
    for (double c : p.C)
        if (!std::isfinite(c)) return std::nullopt;
    return p;
}

int DefaultDegree(std::size_t points) {
    if (points <= 2) return 1;
    if (points <= 4) return 2;
    return 3;
}

ManualCalibration FitPoints(std::span<const CalibrationPoint> points, std::size_t pixelCount, int degree) {
    ManualCalibration result;
    if (points.size() < 2) return result;
    const int most = static_cast<int>(std::min<std::size_t>(points.size() - 1, MaxDegree));
    result.Degree = degree <= 0 ? DefaultDegree(points.size()) : std::min(degree, most);
    std::vector<double> x, nm;
    for (const CalibrationPoint& p : points) {
        x.push_back(p.Pixel);
        nm.push_back(p.Nm);
    }
    const std::optional<Polynomial> p = FitPolynomial(x, nm, result.Degree);
    if (!p) {
        result.Status = FitStatus::SamePixel;
        return result;
    }
    result.Polynomial = *p;
    for (const CalibrationPoint& point : points) result.ResidualsNm.push_back(point.Nm - (*p)(point.Pixel));
    result.RmsNm = Rms(result.ResidualsNm);
    result.Status = IsMonotonic(*p, static_cast<double>(pixelCount)) ? FitStatus::Ok : FitStatus::NotMonotonic;
    return result;
}

AutoCalibration CalibrateAgainst(std::span<const Peak> peaks, std::size_t pixelCount,
                                 std::span<const std::vector<ReferenceLine>> references,
                                 const CalibrationBounds& bounds) {
    AutoCalibration result;
    if (peaks.size() < MinCalibrationMatches) {
        result.Status = AutoStatus::TooFewPeaks;
        return result;
    }
    const std::vector<Anchor> anchors = Anchors(references, bounds, HypothesisLines);
    const std::vector<Anchor> lines = Anchors(references, bounds, ScoringLinesPerElement * references.size());
    if (anchors.size() < MinCalibrationMatches) {
        result.Status = AutoStatus::NoReference;
        return result;
    }

    std::vector<std::size_t> byHeight(peaks.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](std::size_t a, std::size_t b) { return peaks[a].Height > peaks[b].Height; });
    std::vector<const Peak*> scoring;
    for (std::size_t i = 0; i < std::min(ScoringPeaks, byHeight.size()); ++i) scoring.push_back(&peaks[byHeight[i]]);
    std::vector<double> anchorPixels;
    for (std::size_t i = 0; i < std::min(HypothesisPeaks, byHeight.size()); ++i)
        anchorPixels.push_back(peaks[byHeight[i]].Centre);
    std::sort(anchorPixels.begin(), anchorPixels.end());

    auto score = [&](const Polynomial& p) {
        double s = 0.0;
        for (const Peak* peak : scoring) {
            const double nm = p(peak->Centre);
            if (nm < bounds.LowestNm || nm > bounds.HighestNm) {
                s -= OutsidePenalty;
                continue;
            }
            const double tolerance = TolerancePixels(*peak) * std::fabs(p.Slope(peak->Centre));
            const Anchor& line = NearestLine(lines, nm);
            const double r = std::fabs(line.Nm - nm) / tolerance;
            if (r <= 1.0) s += line.Strength * (1.0 - r * r);
        }
        return s;
    };

    std::vector<Hypothesis> best;  // the highest scores, best first
    auto consider = [&](const Polynomial& p) {
        const double s = score(p);
        if (best.size() == RefinedHypotheses && s <= best.back().Score) return;
        const auto at = std::find_if(best.begin(), best.end(), [&](const Hypothesis& h) { return h.Score < s; });
        best.insert(at, {p, s});
        if (best.size() > RefinedHypotheses) best.pop_back();
    };
    const std::size_t np = anchorPixels.size(), nl = anchors.size();
    const auto last = static_cast<double>(pixelCount > 0 ? pixelCount - 1 : 0);
    for (std::size_t i = 0; i < np; ++i)
        for (std::size_t j = i + 1; j < np; ++j)
            for (std::size_t k = j + 1; k < np; ++k) {
                const double x1 = anchorPixels[i], x2 = anchorPixels[j], x3 = anchorPixels[k];
                if (!(x2 > x1 && x3 > x2)) continue;
                for (std::size_t a = 0; a < nl; ++a)
                    for (std::size_t b = a + 1; b < nl; ++b)
                        for (std::size_t c = b + 1; c < nl; ++c)
                            for (const bool redToBlue : {false, true}) {
                                const double l1 = redToBlue ? anchors[c].Nm : anchors[a].Nm;
                                const double l2 = anchors[b].Nm;
                                const double l3 = redToBlue ? anchors[a].Nm : anchors[c].Nm;
                                const double s1 = (l2 - l1) / (x2 - x1), s2 = (l3 - l2) / (x3 - x2);
                                const double ratio = s2 / s1;
                                if (ratio > MaxSlopeRatio || ratio < 1.0 / MaxSlopeRatio) continue;
                                // Newton's form through the three points.
                                const double curve = (s2 - s1) / (x3 - x1);
                                Polynomial p;
                                p.C[0] = l1 - s1 * x1 + curve * x1 * x2;
                                p.C[1] = s1 - curve * (x1 + x2);
                                p.C[2] = curve;
                                const double span = std::fabs(p(last) - p(0.0));
                                if (span < bounds.MinSpanNm || span > bounds.MaxSpanNm) continue;
                                consider(p);
                            }
            }

    // The best fit that also finds the reference's strong lines; failing that,
    // the best fit, to report.
    Fit chosen, chosenFailing;
    double chosenShare = 0.0, failingShare = 0.0;
    for (const Hypothesis& h : best) {
        Fit fit = Refine(h.P, peaks, pixelCount, lines, bounds.HighestDegree);
        const double share = StrongLineShare(fit.P, peaks, pixelCount, references, bounds);
        if (share >= MinStrongLineShare) {
            if (Better(fit, chosen)) {
                chosen = std::move(fit);
                chosenShare = share;
            }
        } else if (Better(fit, chosenFailing)) {
            chosenFailing = std::move(fit);
            failingShare = share;
        }
    }
    if (chosen.Matches.size() < MinCalibrationMatches) {
        const bool failing = Better(chosenFailing, chosen);
        const Fit& shown = failing ? chosenFailing : chosen;
        result.Status = shown.Matches.size() >= MinCalibrationMatches ? AutoStatus::StrongLinesMissing
                                                                      : AutoStatus::TooFewMatches;
        result.Matches = shown.Matches;
        result.StrongLineShare = failing ? failingShare : chosenShare;
        return result;
    }
    result.Status = AutoStatus::Ok;
    result.Polynomial = chosen.P;
    result.Degree = chosen.Degree;
    result.Matches = chosen.Matches;
    result.RmsNm = chosen.RmsNm;
    result.StrongLineShare = chosenShare;
    return result;
}

}  // namespace measured
