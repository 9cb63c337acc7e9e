#include "core/measured/calibration.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>

namespace measured {
namespace {

// The tallest peaks are a lamp's lines; more add little evidence and much time.
constexpr std::size_t MaxPeaks = 80;
// The pairs that vote: the tallest peaks with the strongest lines.
constexpr std::size_t VotingPeaks = 30;
// The lines of all the references' stages together, shared out among them, but never fewer than...
constexpr std::size_t VotingLineBudget = 120;
constexpr std::size_t MinVotingLinesEach = 15;
// Each stage of each reference offers lines in proportion to the peaks, within these.
constexpr std::size_t MinLinesPerComponent = 20;
constexpr std::size_t MaxLinesPerComponent = 150;
// Lines fainter than this, relative to their stage's strongest as the instrument sees them, are left out.
constexpr double MinLineWeight = 0.005;
// A peak sits on a line within half its width, and never less than this many pixels.
constexpr double MinTolerancePixels = 1.5;
// The straight scales with the most votes, and the bent ones sampled around each.
constexpr std::size_t VotedScales = 30;
constexpr std::size_t MinVotedScalesEach = 12;
// The coarse slopes are this many fine ones apart, and this many times the scales wanted are looked at finely.
constexpr double CoarseSlopeSteps = 4.0;
constexpr std::size_t CoarseKept = 2;
constexpr std::size_t SamplesPerScale = 120;
constexpr int RefineRounds = 8;
// A scale is unsteady when half its lines predict the other half this many times worse than it fits them.
constexpr double MaxHeldOutRatio = 4.0;
// A match is left out of the fit beyond this many robust standard deviations
// (the median absolute residual times the normal distribution's factor).
constexpr double ClipSigmas = 4.0;
constexpr double RobustSigma = 1.4826;
// The evidence is weighed at these fractions of the tolerance: the fraction
// that separates the matches best from chance counts (a scale that is right
// puts its lines far closer than the peaks' widths).
constexpr std::array<double, 6> ToleranceFractions = {1.0, 0.5, 0.25, 0.125, 0.0625, 0.03125};
// A reference line is strong from this fraction of its stage's strongest in the range on.
constexpr double StrongFraction = 0.1;
// The local density of lines is counted over this fraction of the bounds either side.
constexpr double DensityWindowFraction = 0.05;
// The chosen scale's evidence must beat any scale that places the peaks
// elsewhere by this factor in false alarms.
constexpr double MinEvidenceRatio = 100.0;
// How far a photo's colours may place a line from where the scale puts it (one standard deviation, nm).
constexpr double ColourSigmaNm = 25.0;

double Rms(std::span<const double> residuals) {
    if (residuals.empty()) return 0.0;
    double sum = 0.0;
    for (double r : residuals) sum += r * r;
    return std::sqrt(sum / static_cast<double>(residuals.size()));
}

struct Line {
    double Nm = 0.0;
    double Weight = 0.0;  // 0..1 within its reference and stage, as the instrument sees it
    std::size_t Reference = 0;
    std::size_t Component = 0;  // the reference's stage: a lamp may show one stage of a gas and not the other
    double HalfWidthNm = 0.0;
    bool Phosphor = false;
};

struct UsedPeak {
    std::size_t Index = 0;  // into the peaks given
    double X = 0.0;
    double Tolerance = 0.0;  // pixels
    double Height = 0.0;
};

using ComponentMask = unsigned;
constexpr std::size_t MaxComponents = 16;
// Beyond this many matched components only all of them together are weighed.
constexpr int MaxWeighedComponents = 4;

struct LineSet {
    std::vector<Line> Lines;  // ascending wavelength
    std::size_t Components = 0;
};

// Each reference's stages' lines within the bounds, weighted by the
// instrument's response and by their stage's strongest, the strongest count of
// each stage, merged by wavelength.
LineSet SelectLines(std::span<const std::vector<ReferenceLine>> references, const CalibrationBounds& bounds,
                    std::size_t perComponent) {
    LineSet set;
    const auto seen = [&](const ReferenceLine& l) { return l.Intensity * TypicalResponse(bounds.Instrument, l.Nm); };
    for (std::size_t r = 0; r < references.size(); ++r) {
        for (int stage = PhosphorStage; stage <= 5; ++stage) {
            double strongest = 0.0;
            for (const ReferenceLine& l : references[r])
                if (l.Stage == stage && l.Nm >= bounds.LowestNm && l.Nm <= bounds.HighestNm)
                    strongest = std::max(strongest, seen(l));
            if (!(strongest > 0.0) || set.Components == MaxComponents) continue;
            std::vector<Line> lines;
            for (const ReferenceLine& l : references[r]) {
                if (l.Stage != stage || l.Nm < bounds.LowestNm || l.Nm > bounds.HighestNm) continue;
                const double w = seen(l) / strongest;
                if (w >= MinLineWeight) lines.push_back({l.Nm, w, r, set.Components, 0.5 * l.WidthNm, stage == PhosphorStage});
            }
            std::stable_sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.Weight > b.Weight; });
            if (lines.size() > perComponent) lines.resize(perComponent);
            set.Lines.insert(set.Lines.end(), lines.begin(), lines.end());
            ++set.Components;
        }
    }
    std::sort(set.Lines.begin(), set.Lines.end(), [](const Line& a, const Line& b) { return a.Nm < b.Nm; });
    // One line where two references share a wavelength, the stronger.
    std::vector<Line> merged;
    for (const Line& l : set.Lines) {
        if (!merged.empty() && std::fabs(merged.back().Nm - l.Nm) < 1e-3) {
            if (l.Weight > merged.back().Weight) merged.back() = l;
            continue;
        }
        merged.push_back(l);
    }
    set.Lines = std::move(merged);
    return set;
}

std::vector<Line> LinesOf(const std::vector<Line>& lines, ComponentMask mask) {
    std::vector<Line> out;
    for (const Line& l : lines)
        if (mask & (ComponentMask{1} << l.Component)) out.push_back(l);
    return out;
}

double MaxHalfWidth(const std::vector<Line>& lines) {
    double h = 0.0;
    for (const Line& l : lines) h = std::max(h, l.HalfWidthNm);
    return h;
}

// The line nearest nm counting its own half width (nullptr when there is
// none within window), and that distance.
const Line* Nearest(const std::vector<Line>& lines, double nm, double window, double maxHalfWidth, double& distance) {
    const auto first = std::lower_bound(lines.begin(), lines.end(), nm - window - maxHalfWidth,
                                        [](const Line& l, double v) { return l.Nm < v; });
    const Line* best = nullptr;
    for (auto it = first; it != lines.end() && it->Nm <= nm + window + maxHalfWidth; ++it) {
        const double d = std::max(0.0, std::fabs(it->Nm - nm) - it->HalfWidthNm);
        if (d <= window && (!best || d < distance)) {
            best = &*it;
            distance = d;
        }
    }
    return best;
}

struct Match {
    std::size_t Peak = 0;  // into the used peaks
    const Line* L = nullptr;
    double Distance = 0.0;  // nm, beyond the line's half width
};

// Every peak on its nearest line within the fraction of its tolerance, each
// line used once, closest first (in tolerances).
std::vector<Match> MatchPeaks(const Polynomial& p, const std::vector<UsedPeak>& peaks, const std::vector<Line>& lines,
                              double maxHalfWidth, double fraction) {
    std::vector<Match> candidates;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const double window = fraction * peaks[i].Tolerance * std::fabs(p.Slope(peaks[i].X));
        double d = 0.0;
        if (const Line* l = Nearest(lines, p(peaks[i].X), window, maxHalfWidth, d)) candidates.push_back({i, l, d / window});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Match& a, const Match& b) { return a.Distance < b.Distance; });
    std::vector<Match> matches;
    std::vector<const Line*> used;
    for (const Match& c : candidates) {
        if (std::find(used.begin(), used.end(), c.L) != used.end()) continue;
        used.push_back(c.L);
        matches.push_back(c);
    }
    std::sort(matches.begin(), matches.end(), [](const Match& a, const Match& b) { return a.Peak < b.Peak; });
    return matches;
}

// The dispersion changes by no more than the bounds allow over the pixels.
bool BendsLittle(const Polynomial& p, std::size_t pixelCount, double maxSlopeRatio) {
    const double last = static_cast<double>(pixelCount > 0 ? pixelCount - 1 : 0);
    double low = 1e300, high = 0.0;
    for (int i = 0; i <= 8; ++i) {
        const double slope = std::fabs(p.Slope(last * i / 8.0));
        low = std::min(low, slope);
        high = std::max(high, slope);
    }
    return high <= maxSlopeRatio * low;
}

bool Admissible(const Polynomial& p, std::size_t pixelCount, const CalibrationBounds& bounds) {
    const double last = static_cast<double>(pixelCount > 0 ? pixelCount - 1 : 0);
    const double span = std::fabs(p(last) - p(0.0));
    return span >= bounds.MinSpanNm && span <= bounds.MaxSpanNm && IsMonotonic(p, static_cast<double>(pixelCount)) &&
           BendsLittle(p, pixelCount, bounds.MaxSlopeRatio);
}

struct Fit {
    Polynomial P;
    int Degree = 0;
    std::vector<Match> Matches;
};

// Least squares on the matches (on the atoms' lines alone when there are
// enough of them: a phosphor's band has no sharp centre), of the degree the
// Bayesian information criterion prefers among those that keep the scale
// admissible.
std::optional<Fit> FitMatches(const std::vector<Match>& matches, const std::vector<UsedPeak>& peaks,
                              std::size_t pixelCount, const CalibrationBounds& bounds) {
    std::size_t atomic = 0;
    for (const Match& m : matches) atomic += m.L->Phosphor ? 0 : 1;
    const bool atomsOnly = atomic >= MinCalibrationMatches;
    std::vector<double> x, nm;
    double tolerance = 0.0;
    for (const Match& m : matches) {
        if (atomsOnly && m.L->Phosphor) continue;
        x.push_back(peaks[m.Peak].X);
        nm.push_back(m.L->Nm);
        tolerance += peaks[m.Peak].Tolerance;
    }
    const std::size_t n = x.size();
    if (n < MinCalibrationMatches) return std::nullopt;
    tolerance /= static_cast<double>(n);
    std::optional<Fit> best;
    double bestCriterion = std::numeric_limits<double>::infinity();
    const int most = std::min<int>(bounds.HighestDegree, static_cast<int>(std::min<std::size_t>(n - 2, MaxDegree)));
    for (int degree = 1; degree <= most; ++degree) {
        const std::optional<Polynomial> p = FitPolynomial(x, nm, degree);
        if (!p || !Admissible(*p, pixelCount, bounds)) continue;
        double squares = 0.0;
        for (std::size_t i = 0; i < n; ++i) squares += ((*p)(x[i]) - nm[i]) * ((*p)(x[i]) - nm[i]);
        // Residuals below a hundredth of the tolerance are measurement's limit, not the model's.
        const double floor = 0.01 * tolerance * std::fabs(p->Slope(x[n / 2]));
        const double variance = std::max(squares / static_cast<double>(n), floor * floor);
        const double criterion =
            static_cast<double>(n) * std::log(variance) + (degree + 1) * std::log(static_cast<double>(n));
        if (criterion < bestCriterion) {
            bestCriterion = criterion;
            best = Fit{*p, degree, {}};
        }
    }
    if (!best) return best;
    // Once more without the matches far beyond the others' scatter (a
    // neighbouring line taken for the right one), as long as enough remain.
    std::vector<double> deviations;
    for (std::size_t i = 0; i < n; ++i) deviations.push_back(std::fabs(best->P(x[i]) - nm[i]));
    std::vector<double> sorted = deviations;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(n / 2), sorted.end());
    const double limit = ClipSigmas * RobustSigma * sorted[n / 2];
    std::vector<double> keptX, keptNm;
    for (std::size_t i = 0; i < n; ++i)
        if (deviations[i] <= limit) {
            keptX.push_back(x[i]);
            keptNm.push_back(nm[i]);
        }
    if (keptX.size() < n && keptX.size() >= static_cast<std::size_t>(best->Degree) + 2)
        if (const std::optional<Polynomial> p = FitPolynomial(keptX, keptNm, best->Degree); p && Admissible(*p, pixelCount, bounds))
            best->P = *p;
    return best;
}

bool SameMatches(const std::vector<Match>& a, const std::vector<Match>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Match& x, const Match& y) { return x.Peak == y.Peak && x.L == y.L; });
}

// Least squares on the matches of the start, matched again, until they settle.
std::optional<Fit> Refine(const Polynomial& start, const std::vector<UsedPeak>& peaks, std::size_t pixelCount,
                          const std::vector<Line>& lines, double maxHalfWidth, const CalibrationBounds& bounds,
                          std::size_t& tried) {
    std::optional<Fit> fit;
    std::vector<Match> matches = MatchPeaks(start, peaks, lines, maxHalfWidth, 1.0);
    for (int round = 0; round < RefineRounds; ++round) {
        const std::optional<Fit> next = FitMatches(matches, peaks, pixelCount, bounds);
        ++tried;
        if (!next) break;
        std::vector<Match> again = MatchPeaks(next->P, peaks, lines, maxHalfWidth, 1.0);
        if (fit && again.size() < fit->Matches.size()) break;
        const bool settled = SameMatches(again, matches);
        fit = Fit{next->P, next->Degree, again};
        matches = std::move(again);
        if (settled) break;
    }
    return fit;
}

// P(K >= k) of K the number of successes of independent trials of these probabilities.
double TailAtLeast(const std::vector<double>& p, std::size_t k) {
    if (k == 0) return 1.0;
    if (k > p.size()) return 0.0;
    std::vector<double> dist(k + 1, 0.0);  // dist[j]: exactly j so far, dist[k]: k or more
    dist[0] = 1.0;
    for (double q : p) {
        dist[k] += dist[k - 1] * q;
        for (std::size_t j = k - 1; j > 0; --j) dist[j] = dist[j] * (1.0 - q) + dist[j - 1] * q;
        dist[0] *= 1.0 - q;
    }
    return dist[k];
}

// A typical colour camera's red, green and blue sensitivities.
std::array<double, 3> CameraChannels(double nm) {
    const auto bell = [nm](double centre, double width) {
        const double d = (nm - centre) / width;
        return std::exp(-0.5 * d * d);
    };
    return {bell(600.0, 35.0), bell(535.0, 40.0), bell(455.0, 30.0)};
}

std::array<double, 3> Chromaticity(std::array<double, 3> c) {
    const double sum = c[0] + c[1] + c[2];
    if (!(sum > 0.0)) return {1.0 / 3, 1.0 / 3, 1.0 / 3};
    return {c[0] / sum, c[1] / sum, c[2] / sum};
}

// Where a peak's colour places it: the wavelengths whose camera colour is
// nearly as close to the peak's as the closest.
struct ColourClue {
    double X = 0.0;
    std::vector<std::pair<double, double>> Ranges;  // nm
};

constexpr double ColourLowNm = 360.0, ColourHighNm = 780.0, ColourStepNm = 2.0;
// Chromaticities this close (sum of absolute differences) are one colour to a camera.
constexpr double ColourSlack = 0.12;
// A peak whose colour stands this little above its surroundings, relative to the brightest peak's, tells nothing.
constexpr double MinColourSignal = 0.05;

std::vector<ColourClue> ColourClues(const ChannelProfiles& colours, std::span<const Peak> peaks,
                                    const std::vector<UsedPeak>& used) {
    std::vector<ColourClue> clues;
    const std::size_t n = colours.Red.size();
    if (n == 0 || colours.Green.size() != n || colours.Blue.size() != n) return clues;
    const std::array<std::span<const double>, 3> channel = {colours.Red, colours.Green, colours.Blue};
    std::vector<std::array<double, 3>> signal;
    double brightest = 0.0;
    for (const UsedPeak& u : used) {
        const Peak& peak = peaks[u.Index];
        const auto at = [&](double x) { return static_cast<std::size_t>(std::clamp(x, 0.0, static_cast<double>(n - 1))); };
        const double reach = std::max(3.0, 2.5 * peak.Fwhm);
        std::array<double, 3> s{};
        for (std::size_t c = 0; c < 3; ++c) {
            const double base = 0.5 * (channel[c][at(peak.Centre - reach)] + channel[c][at(peak.Centre + reach)]);
            s[c] = std::max(0.0, channel[c][at(peak.Centre + 0.5)] - base);
        }
        signal.push_back(s);
        brightest = std::max(brightest, s[0] + s[1] + s[2]);
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
        const std::array<double, 3>& s = signal[i];
        if (peaks[used[i].Index].Saturated || !(s[0] + s[1] + s[2] >= MinColourSignal * brightest)) continue;
        const std::array<double, 3> seen = Chromaticity(s);
        std::vector<double> distance;
        for (double nm = ColourLowNm; nm <= ColourHighNm; nm += ColourStepNm) {
            const std::array<double, 3> model = Chromaticity(CameraChannels(nm));
            distance.push_back(std::fabs(seen[0] - model[0]) + std::fabs(seen[1] - model[1]) + std::fabs(seen[2] - model[2]));
        }
        const double closest = *std::min_element(distance.begin(), distance.end());
        ColourClue clue{used[i].X, {}};
        for (std::size_t k = 0; k < distance.size(); ++k) {
            if (distance[k] > closest + ColourSlack) continue;
            const double nm = ColourLowNm + ColourStepNm * static_cast<double>(k);
            if (!clue.Ranges.empty() && clue.Ranges.back().second >= nm - 1.5 * ColourStepNm) clue.Ranges.back().second = nm;
            else clue.Ranges.push_back({nm, nm});
        }
        clues.push_back(std::move(clue));
    }
    return clues;
}

// The mean square, in standard deviations, of how far the scale puts the
// peaks from where their colours do.
double ColourDisagreement(const Polynomial& p, const std::vector<ColourClue>& clues) {
    if (clues.empty()) return 0.0;
    double sum = 0.0;
    for (const ColourClue& clue : clues) {
        const double nm = p(clue.X);
        double d = std::numeric_limits<double>::infinity();
        for (const auto& [low, high] : clue.Ranges) d = std::min(d, nm < low ? low - nm : nm > high ? nm - high : 0.0);
        sum += (d / ColourSigmaNm) * (d / ColourSigmaNm);
    }
    return sum / static_cast<double>(clues.size());
}

// How unlikely it is that a random scale agrees with as many of the peaks'
// colours (within two standard deviations) as this one does.
double ColourChance(const Polynomial& p, const std::vector<ColourClue>& clues, const CalibrationBounds& bounds) {
    std::vector<double> chance;
    std::size_t agreeing = 0;
    const double range = bounds.HighestNm - bounds.LowestNm;
    for (const ColourClue& clue : clues) {
        double inside = 0.0, last = bounds.LowestNm;
        double d = std::numeric_limits<double>::infinity();
        const double nm = p(clue.X);
        for (const auto& [low, high] : clue.Ranges) {
            const double from = std::max(last, std::max(bounds.LowestNm, low - 2.0 * ColourSigmaNm));
            const double to = std::min(bounds.HighestNm, high + 2.0 * ColourSigmaNm);
            if (to > from) inside += to - from;
            last = std::max(last, to);
            d = std::min(d, nm < low ? low - nm : nm > high ? nm - high : 0.0);
        }
        chance.push_back(std::clamp(inside / range, 0.0, 1.0));
        if (d <= 2.0 * ColourSigmaNm) ++agreeing;
    }
    return TailAtLeast(chance, agreeing);
}

// How unlikely it is that random pairings rank the matched peaks' heights
// with their lines' strengths as well as these do (Kendall's tau against its
// normal approximation under independence): a lamp's strong lines make its
// tall peaks, whatever factor the instrument adds.
double ConcordanceChance(const std::vector<Match>& matches, const std::vector<UsedPeak>& peaks) {
    const std::size_t m = matches.size();
    if (m < 3) return 1.0;
    double sum = 0.0;
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = i + 1; j < m; ++j) {
            const double dh = peaks[matches[i].Peak].Height - peaks[matches[j].Peak].Height;
            const double ds = matches[i].L->Weight - matches[j].L->Weight;
            if (dh != 0.0 && ds != 0.0) sum += (dh > 0.0) == (ds > 0.0) ? 1.0 : -1.0;
        }
    const double pairs = 0.5 * static_cast<double>(m * (m - 1));
    const double tau = sum / pairs;
    const double sigma = std::sqrt(2.0 * (2.0 * static_cast<double>(m) + 5.0) / (9.0 * pairs * 2.0));
    return std::min(1.0, 0.5 * std::erfc(tau / sigma / std::sqrt(2.0)));
}

// P(K >= k) of K Poisson with this mean: a bound on the tail of as many
// independent chances of that total, as their number does not matter.
double PoissonTailAtLeast(double mean, std::size_t k) {
    if (k == 0) return 1.0;
    if (!(mean > 0.0)) return 0.0;
    double sum = 0.0;
    for (std::size_t j = k; j < k + 400; ++j) {
        const double term = std::exp(-mean + static_cast<double>(j) * std::log(mean) - std::lgamma(static_cast<double>(j) + 1.0));
        sum += term;
        if (static_cast<double>(j) > mean && term < 1e-17 * sum) break;
    }
    return std::min(1.0, sum);
}

struct Evidence {
    double Log10FalseAlarms = std::numeric_limits<double>::infinity();
    std::size_t Matches = 0;
    double Chance = 0.0;
    ComponentMask Mask = 0;
};

// How unlikely the scale's matches are by chance: for each subset of the
// matched references' stages and each tolerance fraction, the probability that
// random peaks on lines of that density match at least as many beyond the
// polynomial's own terms (which any scale of its degree fits), times the
// hypotheses tried (every fit of every degree), the subsets weighed and the fractions; and for a photo, times the
// probability that a random scale agrees as well with the peaks' colours.
Evidence Weigh(const Fit& fit, const std::vector<UsedPeak>& peaks, const LineSet& set, const CalibrationBounds& bounds,
               double hypotheses, const std::vector<ColourClue>& clues) {
    Evidence best;
    const double colours = std::log10(std::max(ColourChance(fit.P, clues, bounds), 1e-300));
    const double heights = std::log10(std::max(ConcordanceChance(fit.Matches, peaks), 1e-300));
    ComponentMask matched = 0;
    for (const Match& m : fit.Matches) matched |= ComponentMask{1} << m.L->Component;
    const bool everySubset = std::popcount(matched) <= MaxWeighedComponents;
    const double subsets = everySubset ? std::exp2(std::popcount(matched)) - 1.0 : 1.0;
    const double trials = std::log10(std::max(1.0, hypotheses)) +
                          std::log10(subsets * static_cast<double>(ToleranceFractions.size()));
    const double window = DensityWindowFraction * (bounds.HighestNm - bounds.LowestNm);
    const std::size_t free = static_cast<std::size_t>(fit.Degree + 1);
    std::vector<double> nearby(peaks.size()), halfWidths(peaks.size()), nm(peaks.size()), slope(peaks.size());
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        nm[i] = fit.P(peaks[i].X);
        slope[i] = std::fabs(fit.P.Slope(peaks[i].X));
    }
    for (ComponentMask mask = matched; mask != 0; mask = (mask - 1) & matched) {
        if (!everySubset && mask != matched) continue;
        const std::vector<Line> subset = LinesOf(set.Lines, mask);
        if (subset.empty()) continue;
        double meanHalfWidth = 0.0;
        for (const Line& l : subset) meanHalfWidth += l.HalfWidthNm;
        meanHalfWidth /= static_cast<double>(subset.size());
        const double globalDensity = static_cast<double>(subset.size()) / (bounds.HighestNm - bounds.LowestNm);
        // The lines near each peak, per nm, as a random position would meet them.
        for (std::size_t i = 0; i < peaks.size(); ++i) {
            if (nm[i] - window < bounds.LowestNm || nm[i] + window > bounds.HighestNm) {
                nearby[i] = globalDensity;
                halfWidths[i] = globalDensity * meanHalfWidth;
                continue;
            }
            const auto from = std::lower_bound(subset.begin(), subset.end(), nm[i] - window,
                                               [](const Line& l, double v) { return l.Nm < v; });
            double count = 0.0, widths = 0.0;
            for (auto it = from; it != subset.end() && it->Nm <= nm[i] + window; ++it) {
                count += 1.0;
                widths += it->HalfWidthNm;
            }
            nearby[i] = count / (2.0 * window);
            halfWidths[i] = widths / (2.0 * window);
        }
        for (const double fraction : ToleranceFractions) {
            std::size_t matches = 0;
            for (const Match& m : fit.Matches)
                if ((mask & (ComponentMask{1} << m.L->Component)) && m.Distance <= fraction) ++matches;
            double chance = 0.0;
            for (std::size_t i = 0; i < peaks.size(); ++i) {
                const double w = fraction * peaks[i].Tolerance * slope[i];
                chance += 1.0 - std::exp(-2.0 * (w * nearby[i] + halfWidths[i]));
            }
            const std::size_t beyond = matches > free ? matches - free : 0;
            const double tail = PoissonTailAtLeast(chance, beyond);
            const double log10Alarms = trials + std::log10(std::max(tail, 1e-300)) + colours + heights;
            if (log10Alarms < best.Log10FalseAlarms) {
                best.Log10FalseAlarms = log10Alarms;
                best.Matches = matches;
                best.Chance = chance;
                best.Mask = mask;
            }
        }
    }
    return best;
}

// The share of the strong lines of the reference stages given, within the
// range the scale gives the pixels, that have a peak on them, by their
// strength as the instrument sees it.
double StrongLineShare(const Polynomial& p, std::span<const Peak> peaks, std::size_t pixelCount,
                       const std::vector<Line>& lines, ComponentMask mask, const CalibrationBounds& bounds) {
    const RangeNm covered = CoveredRange(WavelengthScale::OfCalibration(p), pixelCount);
    const double low = std::max(covered.Low, bounds.LowestNm), high = std::min(covered.High, bounds.HighestNm);
    std::array<double, MaxComponents> strongest{};
    for (const Line& l : lines)
        if (l.Nm >= low && l.Nm <= high) strongest[l.Component] = std::max(strongest[l.Component], l.Weight);
    std::array<double, MaxComponents> total{}, found{};
    for (const Line& l : lines) {
        if (!(mask & (ComponentMask{1} << l.Component))) continue;
        if (l.Nm < low || l.Nm > high || l.Weight < StrongFraction * strongest[l.Component]) continue;
        const double w = l.Weight / strongest[l.Component];
        total[l.Component] += w;
        const bool onAPeak = std::any_of(peaks.begin(), peaks.end(), [&](const Peak& peak) {
            const double tolerance = std::max(MinTolerancePixels, 0.5 * peak.Fwhm) * std::fabs(p.Slope(peak.Centre));
            return std::fabs(p(peak.Centre) - l.Nm) <= tolerance + l.HalfWidthNm;
        });
        if (onAPeak) found[l.Component] += w;
    }
    double all = 0.0, seen = 0.0;
    for (std::size_t c = 0; c < MaxComponents; ++c) {
        all += total[c];
        seen += found[c];
    }
    return all > 0.0 ? seen / all : 0.0;
}

// A small deterministic generator for the samples: the same spectrum always gives the same answer.
struct SampleGenerator {
    std::uint64_t State;
    std::size_t Below(std::size_t n) {
        State += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = State;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<std::size_t>(z % n);
    }
};

struct Voted {
    double Votes = 0.0;
    double Slope = 0.0;
    double Centre = 0.0;  // nm at the peaks' middle
    double CellNm = 0.0;
    int SlopeIndex = 0;
};

// The straight scales through the most peak-line pairs: for each slope, the
// pairs' wavelengths at the peaks' middle are counted in cells, less what
// random pairs would put in a cell.
std::vector<Voted> VoteScales(const std::vector<UsedPeak>& peaks, const std::vector<Line>& lines, std::size_t pixelCount,
                              const CalibrationBounds& bounds, std::size_t wanted, std::size_t votingLines) {
    std::vector<const UsedPeak*> voters;
    for (const UsedPeak& p : peaks) voters.push_back(&p);
    std::stable_sort(voters.begin(), voters.end(), [](const UsedPeak* a, const UsedPeak* b) { return a->Height > b->Height; });
    if (voters.size() > VotingPeaks) voters.resize(VotingPeaks);
    std::vector<const Line*> strong;
    for (const Line& l : lines) strong.push_back(&l);
    std::stable_sort(strong.begin(), strong.end(), [](const Line* a, const Line* b) { return a->Weight > b->Weight; });
    if (strong.size() > votingLines) strong.resize(votingLines);

    double first = 1e300, last = -1e300;
    std::vector<double> tolerances;
    for (const UsedPeak& p : peaks) {
        first = std::min(first, p.X);
        last = std::max(last, p.X);
        tolerances.push_back(p.Tolerance);
    }
    std::nth_element(tolerances.begin(), tolerances.begin() + static_cast<std::ptrdiff_t>(tolerances.size() / 2), tolerances.end());
    const double tolerance = tolerances[tolerances.size() / 2];
    const double extent = std::max(last - first, 1.0), middle = 0.5 * (first + last);
    const double pixels = static_cast<double>(std::max<std::size_t>(pixelCount, 2) - 1);
    const double range = bounds.HighestNm - bounds.LowestNm;
    const double lowSlope = bounds.MinSpanNm / pixels;
    const double highSlope = std::min(bounds.MaxSpanNm / pixels, 1.2 * range / extent);
    std::vector<Voted> voted;
    if (!(highSlope > lowSlope) || !(lowSlope > 0.0)) return voted;
    constexpr int MaxSlopeSteps = 1500;
    const double step = std::max(std::clamp(4.0 * tolerance / extent, 0.003, 0.05),
                                 std::expm1(std::log(highSlope / lowSlope) / MaxSlopeSteps));
    // One accumulator for every slope: only the cells a slope's votes touch are read and cleared.
    std::vector<std::uint16_t> cells(static_cast<std::size_t>(range / (4.0 * tolerance * lowSlope)) + 3, 0);
    std::vector<std::size_t> touched;
    std::vector<double> offsets, wavelengths;  // the voters from the middle, the lines from the bounds' low end
    for (const UsedPeak* p : voters) offsets.push_back(p->X - middle);
    for (const Line* l : strong) wavelengths.push_back(l->Nm - bounds.LowestNm);
    const auto voteAt = [&](double slope, double cellPixels) {
        const double cell = cellPixels * std::fabs(slope), perCell = 1.0 / cell;
        // Within the accumulator, whose last cell stays empty for the windows of two.
        const double cellsInRange = std::min(range * perCell, static_cast<double>(cells.size() - 2));
        touched.clear();
        for (const double offset : offsets) {
            const double shift = slope * offset;
            for (const double nm : wavelengths) {
                const double at = (nm - shift) * perCell;
                if (!(at >= 0.0 && at < cellsInRange)) continue;
                const auto c = static_cast<std::size_t>(at) + 1;
                if (cells[c] == 0) touched.push_back(c);
                ++cells[c];
            }
        }
        const double expected = 2.0 * static_cast<double>(voters.size() * strong.size()) * cell / range;
        Voted best;
        for (const std::size_t c : touched)
            for (const std::size_t from : {c - 1, c}) {
                const double votes = static_cast<double>(cells[from] + cells[from + 1]) - expected;
                if (votes > best.Votes)
                    best = {votes, slope, bounds.LowestNm + cell * static_cast<double>(from), cell,
                            static_cast<int>(std::lround(std::log(std::fabs(slope) / lowSlope) / std::log1p(step)))};
            }
        for (const std::size_t c : touched) cells[c] = 0;
        return best;
    };
    // Coarse slopes first, with cells wide enough for the coarseness; then
    // the fine ones around the best of them.
    const double coarseStep = std::max(CoarseSlopeSteps * step, 0.01);
    const int coarseSteps = static_cast<int>(std::ceil(std::log(highSlope / lowSlope) / std::log1p(coarseStep)));
    const double coarseCell = std::max(4.0 * tolerance, 0.5 * coarseStep * extent);
    std::vector<Voted> coarse;
    for (const double direction : {1.0, -1.0})
        for (int k = 0; k <= coarseSteps; ++k)
            if (const Voted v = voteAt(direction * lowSlope * std::pow(1.0 + coarseStep, k), coarseCell); v.Votes > 0.0)
                coarse.push_back(v);
    std::stable_sort(coarse.begin(), coarse.end(), [](const Voted& a, const Voted& b) { return a.Votes > b.Votes; });
    if (coarse.size() > CoarseKept * wanted) coarse.resize(CoarseKept * wanted);
    const int fineSteps = static_cast<int>(std::ceil(std::log1p(coarseStep) / std::log1p(step)));
    for (const Voted& c : coarse)
        for (int k = -fineSteps; k <= fineSteps; ++k)
            if (const double slope = c.Slope * std::pow(1.0 + step, k); std::fabs(slope) >= lowSlope)
                if (const Voted v = voteAt(slope, 4.0 * tolerance); v.Votes > 0.0) voted.push_back(v);
    std::stable_sort(voted.begin(), voted.end(), [](const Voted& a, const Voted& b) { return a.Votes > b.Votes; });
    std::vector<Voted> kept;
    for (const Voted& v : voted) {
        const bool near = std::any_of(kept.begin(), kept.end(), [&](const Voted& k) {
            return (k.Slope > 0.0) == (v.Slope > 0.0) && std::abs(k.SlopeIndex - v.SlopeIndex) <= 3 &&
                   std::fabs(k.Centre - v.Centre) <= 3.0 * std::max(k.CellNm, v.CellNm);
        });
        if (near) continue;
        kept.push_back(v);
        if (kept.size() == wanted) break;
    }
    for (Voted& v : kept) v.Centre -= v.Slope * middle;  // now the nm at pixel 0
    return kept;
}

// The votes of each stage of each reference on its own, so that the lines of
// a stage the lamp does not show do not drown those of the one it does.
std::vector<Voted> VoteScalesOfEach(const std::vector<UsedPeak>& peaks, const LineSet& set, std::size_t pixelCount,
                                    const CalibrationBounds& bounds) {
    std::vector<Voted> all;
    const std::size_t each = std::max<std::size_t>(MinVotedScalesEach, VotedScales / std::max<std::size_t>(set.Components, 1));
    const std::size_t votingLines =
        std::max<std::size_t>(MinVotingLinesEach, VotingLineBudget / std::max<std::size_t>(set.Components, 1));
    for (std::size_t c = 0; c < set.Components; ++c) {
        const std::vector<Line> lines = LinesOf(set.Lines, ComponentMask{1} << c);
        if (lines.size() < MinCalibrationMatches) continue;
        const std::vector<Voted> voted = VoteScales(peaks, lines, pixelCount, bounds, each, votingLines);
        all.insert(all.end(), voted.begin(), voted.end());
    }
    return all;
}

// The sum over the peaks of their squared distance to the nearest line in
// tolerances, at most one each: the cost a sample consensus minimises.
double ConsensusCost(const Polynomial& p, const std::vector<UsedPeak>& peaks, const std::vector<Line>& lines,
                     double maxHalfWidth) {
    double cost = 0.0;
    for (const UsedPeak& peak : peaks) {
        const double window = peak.Tolerance * std::fabs(p.Slope(peak.X));
        double d = 0.0;
        if (Nearest(lines, p(peak.X), window, maxHalfWidth, d)) cost += (d / window) * (d / window);
        else cost += 1.0;
    }
    return cost;
}

// The best of the bent scales through three of the pairs that lie near a voted straight scale.
Polynomial SampleAround(const Voted& straight, std::size_t seed, const std::vector<UsedPeak>& peaks,
                        const std::vector<Line>& lines, double maxHalfWidth, std::size_t pixelCount,
                        const CalibrationBounds& bounds, std::size_t& tried) {
    Polynomial line;
    line.C[0] = straight.Centre;
    line.C[1] = straight.Slope;
    double first = 1e300, last = -1e300;
    for (const UsedPeak& p : peaks) {
        first = std::min(first, p.X);
        last = std::max(last, p.X);
    }
    const double reach = 2.0 * straight.CellNm + (bounds.MaxSlopeRatio - 1.0) / 8.0 * std::fabs(straight.Slope) * (last - first);
    struct Pair {
        double X, Nm;
    };
    std::vector<Pair> pairs;
    constexpr std::size_t LinesPerPeak = 3;
    for (const UsedPeak& p : peaks) {
        const double nm = line(p.X);
        std::vector<const Line*> near;
        const auto from = std::lower_bound(lines.begin(), lines.end(), nm - reach, [](const Line& l, double v) { return l.Nm < v; });
        for (auto it = from; it != lines.end() && it->Nm <= nm + reach; ++it) near.push_back(&*it);
        std::sort(near.begin(), near.end(), [nm](const Line* a, const Line* b) { return std::fabs(a->Nm - nm) < std::fabs(b->Nm - nm); });
        for (std::size_t k = 0; k < std::min(near.size(), LinesPerPeak); ++k) pairs.push_back({p.X, near[k]->Nm});
    }
    Polynomial best = line;
    double bestCost = ConsensusCost(line, peaks, lines, maxHalfWidth);
    ++tried;
    if (pairs.size() < 3) return best;
    SampleGenerator random{seed * 0x2545F4914F6CDD1Dull + 1};
    for (std::size_t s = 0; s < SamplesPerScale; ++s) {
        std::array<Pair, 3> three = {pairs[random.Below(pairs.size())], pairs[random.Below(pairs.size())],
                                     pairs[random.Below(pairs.size())]};
        std::sort(three.begin(), three.end(), [](const Pair& a, const Pair& b) { return a.X < b.X; });
        const auto [x1, l1] = three[0];
        const auto [x2, l2] = three[1];
        const auto [x3, l3] = three[2];
        if (!(x2 > x1 && x3 > x2)) continue;
        const double s1 = (l2 - l1) / (x2 - x1), s2 = (l3 - l2) / (x3 - x2);
        if (!((s1 > 0.0) == (straight.Slope > 0.0) && (s2 > 0.0) == (straight.Slope > 0.0))) continue;
        const double ratio = s2 / s1;
        if (ratio > bounds.MaxSlopeRatio || ratio < 1.0 / bounds.MaxSlopeRatio) continue;
        // Newton's form through the three points.
        const double curve = (s2 - s1) / (x3 - x1);
        Polynomial p;
        p.C[0] = l1 - s1 * x1 + curve * x1 * x2;
        p.C[1] = s1 - curve * (x1 + x2);
        p.C[2] = curve;
        if (!Admissible(p, pixelCount, bounds)) continue;
        ++tried;
        const double cost = ConsensusCost(p, peaks, lines, maxHalfWidth);
        if (cost < bestCost) {
            bestCost = cost;
            best = p;
        }
    }
    return best;
}

// The residual of each match as the fit of the other half of the matches
// (every second one by pixel) predicts it: a scale the lines hold predicts
// them about as well as it fits them.
double HeldOutRms(const Fit& fit, const std::vector<UsedPeak>& peaks, bool atomsOnly) {
    std::vector<double> x, nm;
    for (const Match& m : fit.Matches) {
        if (atomsOnly && m.L->Phosphor) continue;
        x.push_back(peaks[m.Peak].X);
        nm.push_back(m.L->Nm);
    }
    const std::size_t terms = static_cast<std::size_t>(fit.Degree) + 1;
    if (x.size() < 2 * (terms + 1)) return 0.0;
    std::vector<double> predicted;
    for (std::size_t parity = 0; parity < 2; ++parity) {
        std::vector<double> fx, fnm;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (i % 2 == parity) {
                fx.push_back(x[i]);
                fnm.push_back(nm[i]);
            }
        const std::optional<Polynomial> half = FitPolynomial(fx, fnm, fit.Degree);
        if (!half) return std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < x.size(); ++i)
            if (i % 2 != parity) predicted.push_back(nm[i] - (*half)(x[i]));
    }
    return Rms(predicted);
}

// Below this the held-out residual is the peaks' own uncertainty: a tenth of their tolerance.
double HeldOutFloor(const Fit& fit, const std::vector<UsedPeak>& peaks) {
    double sum = 0.0;
    for (const Match& m : fit.Matches) sum += 0.1 * peaks[m.Peak].Tolerance * std::fabs(fit.P.Slope(peaks[m.Peak].X));
    return fit.Matches.empty() ? 0.0 : sum / static_cast<double>(fit.Matches.size());
}

// Whether two scales put most peaks further apart than their tolerance allows
// (not the same scale bent differently at its ends).
bool Elsewhere(const Polynomial& a, const Polynomial& b, const std::vector<UsedPeak>& peaks) {
    const auto apart = std::count_if(peaks.begin(), peaks.end(), [&](const UsedPeak& p) {
        return std::fabs(a(p.X) - b(p.X)) > 2.0 * p.Tolerance * std::fabs(a.Slope(p.X));
    });
    return 2 * static_cast<std::size_t>(apart) > peaks.size();
}

struct Candidate {
    Fit F;
    const LineSet* Lines = nullptr;  // whose lines the matches are
    CalibrationBounds Bounds;        // and the wavelengths those were chosen within
    Evidence E;
    double Colour = 0.0;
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
                                 const CalibrationBounds& bounds, const ChannelProfiles* colours) {
    AutoCalibration result;
    if (peaks.size() < MinCalibrationMatches) {
        result.Status = AutoStatus::TooFewPeaks;
        return result;
    }
    std::vector<std::size_t> byHeight(peaks.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [&](std::size_t a, std::size_t b) { return peaks[a].Height > peaks[b].Height; });
    if (byHeight.size() > MaxPeaks) byHeight.resize(MaxPeaks);
    std::sort(byHeight.begin(), byHeight.end());
    std::vector<UsedPeak> used;
    for (std::size_t i : byHeight)
        used.push_back({i, peaks[i].Centre, std::max(MinTolerancePixels, 0.5 * peaks[i].Fwhm), peaks[i].Height});

    const std::size_t perComponent = std::clamp(2 * used.size(), MinLinesPerComponent, MaxLinesPerComponent);
    const LineSet set = SelectLines(references, bounds, perComponent);
    const std::vector<Line>& lines = set.Lines;
    if (lines.size() < MinCalibrationMatches) {
        result.Status = AutoStatus::NoReference;
        return result;
    }
    const double maxHalfWidth = MaxHalfWidth(lines);

    std::size_t tried = 0;
    std::vector<Candidate> candidates;
    const std::vector<Voted> voted = VoteScalesOfEach(used, set, pixelCount, bounds);
    for (std::size_t i = 0; i < voted.size(); ++i) {
        const Polynomial start = SampleAround(voted[i], i, used, lines, maxHalfWidth, pixelCount, bounds, tried);
        if (std::optional<Fit> fit = Refine(start, used, pixelCount, lines, maxHalfWidth, bounds, tried))
            candidates.push_back({std::move(*fit), &set, bounds, {}, 0.0});
    }
    const std::vector<ColourClue> clues = colours ? ColourClues(*colours, peaks, used) : std::vector<ColourClue>{};
    for (Candidate& c : candidates) {
        c.E = Weigh(c.F, used, *c.Lines, c.Bounds, static_cast<double>(tried), clues);
        c.Colour = ColourDisagreement(c.F.P, clues);
    }
    result.Hypotheses = tried;

    // The colours are a prior: their log-likelihood joins the evidence, and a
    // scale that puts the lines two standard deviations from their colours on
    // average is not taken at all.
    const auto key = [&](const Candidate& c) {
        return c.E.Log10FalseAlarms + c.Colour * static_cast<double>(clues.size()) / (2.0 * std::log(10.0));
    };
    const auto significant = [](const Candidate& c) { return c.E.Log10FalseAlarms < std::log10(SignificanceLevel); };
    const auto colourFits = [](const Candidate& c) { return c.Colour <= 4.0; };
    const Candidate* chosen = nullptr;
    const Candidate* contradicted = nullptr;
    for (const Candidate& c : candidates) {
        if (colourFits(c) ? (!chosen || key(c) < key(*chosen)) : false) chosen = &c;
        if (!colourFits(c) && significant(c) && (!contradicted || key(c) < key(*contradicted))) contradicted = &c;
    }
    if (!chosen && !contradicted) {
        result.Status = AutoStatus::TooFewMatches;
        return result;
    }
    const bool colourRefused = contradicted && (!chosen || !significant(*chosen));
    if (colourRefused) chosen = contradicted;
    // Another scale that places the peaks elsewhere with nearly the evidence of
    // this one: the lamp's lines do not tell the two apart.
    const Candidate* rival = nullptr;
    for (const Candidate& c : candidates)
        if (&c != chosen && colourFits(c) && Elsewhere(c.F.P, chosen->F.P, used) &&
            (!rival || key(c) < key(*rival)))
            rival = &c;
    const bool ambiguous = rival && key(*rival) - key(*chosen) < std::log10(MinEvidenceRatio);

    const Fit& fit = chosen->F;
    std::size_t atomic = 0;
    for (const Match& m : fit.Matches) atomic += m.L->Phosphor ? 0 : 1;
    std::vector<double> residuals;
    result.ValidNm = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
    for (const Match& m : fit.Matches) {
        const UsedPeak& peak = used[m.Peak];
        const double residual = m.L->Nm - fit.P(peak.X);
        result.Matches.push_back({peak.Index, m.L->Nm, residual, m.L->Reference});
        if (atomic >= MinCalibrationMatches && m.L->Phosphor) continue;
        residuals.push_back(residual);
        result.ValidNm.Low = std::min(result.ValidNm.Low, m.L->Nm);
        result.ValidNm.High = std::max(result.ValidNm.High, m.L->Nm);
    }
    result.Polynomial = fit.P;
    result.Degree = fit.Degree;
    result.RmsNm = Rms(residuals);
    result.HeldOutRmsNm = HeldOutRms(fit, used, atomic >= MinCalibrationMatches);
    result.SignificantMatches = chosen->E.Matches;
    result.ChanceMatches = chosen->E.Chance;
    result.FalseAlarms = std::pow(10.0, std::min(chosen->E.Log10FalseAlarms, 300.0));
    for (const Line& l : chosen->Lines->Lines)
        if ((chosen->E.Mask & (ComponentMask{1} << l.Component)) &&
            std::find(result.ReferencesMatched.begin(), result.ReferencesMatched.end(), l.Reference) ==
                result.ReferencesMatched.end())
            result.ReferencesMatched.push_back(l.Reference);
    std::sort(result.ReferencesMatched.begin(), result.ReferencesMatched.end());
    // The strong lines of the stages that match more than chance's one or two; a
    // weak gas of a mixture whose lines no peak shows is no evidence against the rest.
    std::array<std::size_t, MaxComponents> matchesOf{};
    for (const Match& m : fit.Matches) ++matchesOf[m.L->Component];
    ComponentMask shown = 0;
    for (std::size_t c = 0; c < MaxComponents; ++c)
        if ((chosen->E.Mask & (ComponentMask{1} << c)) && matchesOf[c] >= MinCalibrationMatches) shown |= ComponentMask{1} << c;
    result.StrongLineShare =
        StrongLineShare(fit.P, peaks, pixelCount, chosen->Lines->Lines, shown != 0 ? shown : chosen->E.Mask, bounds);

    if (colourRefused) result.Status = AutoStatus::ColoursDisagree;
    else if (!significant(*chosen)) result.Status = AutoStatus::NotSignificant;
    else if (ambiguous) result.Status = AutoStatus::Ambiguous;
    else if (result.HeldOutRmsNm > MaxHeldOutRatio * std::max(result.RmsNm, HeldOutFloor(fit, used)))
        result.Status = AutoStatus::Unsteady;
    else if (result.StrongLineShare < MinStrongLineShare) result.Status = AutoStatus::StrongLinesMissing;
    else result.Status = AutoStatus::Ok;
    return result;
}

}  // namespace measured
