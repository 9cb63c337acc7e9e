#include "core/measured/identification.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace measured {
namespace {

constexpr int Mercury = 80;
constexpr int Europium = 63;
constexpr int Terbium = 65;
// Europium's red and terbium's green and blue-green: every tri-phosphor lamp shows them.
constexpr std::array<double, 3> MainPhosphorNm = {611.6, 543.5, 487.7};
constexpr std::size_t MinMainPhosphorPeaks = 2;
// A phosphor's main peak is among a lamp's tallest (Eu3+ 611.6 nm stands as tall
// as mercury's 546.1 nm); a faint bump there is another lamp's weak line or noise.
constexpr double MinMainPhosphorHeight = 0.1;

struct PeakView {
    std::vector<std::size_t> Order;   // peak indices by ascending wavelength
    std::vector<double> Nm;           // in that order
    std::vector<double> Tolerance;    // per peak index
    std::vector<double> Weight;       // per peak index: the square root of its relative height
    double MaxTolerance = 0.0;
    double TotalWeight = 0.0;
};

PeakView ViewOf(std::span<const MeasuredPeak> peaks, double rms, const IdentifyOptions& o) {
    PeakView v;
    v.Order.resize(peaks.size());
    std::iota(v.Order.begin(), v.Order.end(), 0);
    std::sort(v.Order.begin(), v.Order.end(), [&](std::size_t a, std::size_t b) { return peaks[a].Nm < peaks[b].Nm; });
    double highest = 0.0;
    for (const MeasuredPeak& p : peaks) highest = std::max(highest, p.Height);
    for (std::size_t i : v.Order) v.Nm.push_back(peaks[i].Nm);
    for (const MeasuredPeak& p : peaks) {
        const double tolerance = std::max(o.MinToleranceNm, std::hypot(o.WidthTolerance * p.FwhmNm, o.ResidualTolerance * rms));
        v.Tolerance.push_back(tolerance);
        v.MaxTolerance = std::max(v.MaxTolerance, tolerance);
        const double w = highest > 0.0 && p.Height > 0.0 ? std::sqrt(p.Height / highest) : 0.0;
        v.Weight.push_back(w);
        v.TotalWeight += w;
    }
    return v;
}

struct Evaluation {
    Candidate Result;
    std::vector<char> Explains;  // per peak index
    double Recall = 0.0;
};

Evaluation Evaluate(const ElementReference& element, const catalogue::Stages& stages, std::span<const MeasuredPeak> peaks,
                    const PeakView& view, RangeNm range, const IdentifyOptions& o) {
    Evaluation e;
    e.Result.Z = element.Z;
    e.Result.Stages = stages;
    e.Explains.assign(peaks.size(), 0);
    const auto first = std::lower_bound(element.Lines.begin(), element.Lines.end(), range.Low,
                                        [](const ReferenceLine& l, double nm) { return l.Nm < nm; });
    std::vector<const ReferenceLine*> lines;
    std::array<double, catalogue::StageCount + 1> strongest{};
    for (auto it = first; it != element.Lines.end() && it->Nm <= range.High; ++it) {
        if (!catalogue::HasStage(stages, it->Stage)) continue;
        lines.push_back(&*it);
        strongest[static_cast<std::size_t>(it->Stage)] = std::max(strongest[static_cast<std::size_t>(it->Stage)], it->Intensity);
    }
    if (lines.empty() || peaks.empty()) return e;
    auto relative = [&](const ReferenceLine& l) { return l.Intensity / strongest[static_cast<std::size_t>(l.Stage)]; };

    // Each peak by the strongest of its element's lines within its tolerance.
    double explained = 0.0;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const double nm = peaks[i].Nm, tolerance = view.Tolerance[i];
        auto it = std::lower_bound(lines.begin(), lines.end(), nm - tolerance,
                                   [](const ReferenceLine* l, double v) { return l->Nm < v; });
        const ReferenceLine* chosen = nullptr;
        for (; it != lines.end() && (*it)->Nm <= nm + tolerance; ++it)
            if (!chosen || relative(**it) > relative(*chosen)) chosen = *it;
        if (!chosen) continue;
        e.Explains[i] = 1;
        e.Result.Explained.push_back({i, *chosen});
        explained += view.Weight[i];
    }

    // The strong lines, each stage on its own scale, and whether a peak stands on each.
    double strongWeight = 0.0, foundWeight = 0.0;
    for (int stage = 1; stage <= catalogue::StageCount; ++stage) {
        if (!catalogue::HasStage(stages, stage) || strongest[static_cast<std::size_t>(stage)] <= 0.0) continue;
        std::vector<const ReferenceLine*> strong;
        for (const ReferenceLine* l : lines)
            if (l->Stage == stage && relative(*l) >= o.StrongFraction) strong.push_back(l);
        const std::size_t keep = std::min(strong.size(), o.StrongLinesPerStage);
        std::partial_sort(strong.begin(), strong.begin() + static_cast<std::ptrdiff_t>(keep), strong.end(),
                          [](const ReferenceLine* a, const ReferenceLine* b) { return a->Intensity > b->Intensity; });
        strong.resize(keep);
        for (const ReferenceLine* l : strong) {
            const double w = std::sqrt(relative(*l));
            strongWeight += w;
            bool found = false;
            for (auto it = std::lower_bound(view.Nm.begin(), view.Nm.end(), l->Nm - view.MaxTolerance);
                 !found && it != view.Nm.end() && *it <= l->Nm + view.MaxTolerance; ++it) {
                const std::size_t peak = view.Order[static_cast<std::size_t>(it - view.Nm.begin())];
                found = std::fabs(*it - l->Nm) <= view.Tolerance[peak];
            }
            if (found) foundWeight += w;
            else e.Result.MissingLines.push_back(*l);
        }
    }
    std::sort(e.Result.MissingLines.begin(), e.Result.MissingLines.end(),
              [](const ReferenceLine& a, const ReferenceLine& b) { return a.Nm < b.Nm; });
    e.Recall = strongWeight > 0.0 ? foundWeight / strongWeight : 0.0;
    const double coverage = view.TotalWeight > 0.0 ? explained / view.TotalWeight : 0.0;
    e.Result.Score = std::sqrt(coverage * e.Recall);
    return e;
}

}  // namespace

ElementReference MakeElementReference(int z, const catalogue::ElementLines& lines) {
    return {z, ReferenceLines(lines, catalogue::EveryStage)};
}

namespace {

Identification Rank(std::span<const MeasuredPeak> peaks, RangeNm range, double calibrationRmsNm,
                    std::span<const ElementReference> elements, const IdentifyOptions& options) {
    Identification result;
    result.PeakCount = peaks.size();
    const PeakView view = ViewOf(peaks, calibrationRmsNm, options);

    std::vector<Evaluation> all;
    std::vector<std::size_t> bestOfElement;
    for (const ElementReference& element : elements) {
        const std::size_t start = all.size();
        for (const catalogue::Stages& stages : options.StageSets) all.push_back(Evaluate(element, stages, peaks, view, range, options));
        if (all.size() == start) continue;
        std::size_t best = start;
        for (std::size_t k = start + 1; k < all.size(); ++k)
            if (all[k].Result.Score > all[best].Result.Score) best = k;
        bestOfElement.push_back(best);
    }
    std::stable_sort(bestOfElement.begin(), bestOfElement.end(), [&](std::size_t a, std::size_t b) {
        return all[a].Result.Score > all[b].Result.Score;
    });

    if (!bestOfElement.empty() && all[bestOfElement.front()].Result.Score > 0.0) {
        const Evaluation& first = all[bestOfElement.front()];
        result.Mixture.push_back(first.Result.Z);
        std::vector<char> explained = first.Explains;
        while (result.Mixture.size() < options.MixtureMaxElements) {
            double remaining = 0.0;
            for (std::size_t i = 0; i < peaks.size(); ++i)
                if (!explained[i]) remaining += view.Weight[i];
            if (!(remaining > 0.0)) break;
            const Evaluation* next = nullptr;
            double nextScore = 0.0, nextGain = 0.0;
            for (const Evaluation& e : all) {
                if (std::find(result.Mixture.begin(), result.Mixture.end(), e.Result.Z) != result.Mixture.end()) continue;
                double gain = 0.0;
                for (std::size_t i = 0; i < peaks.size(); ++i)
                    if (e.Explains[i] && !explained[i]) gain += view.Weight[i];
                gain /= remaining;
                const double score = std::sqrt(gain * e.Recall);
                if (score > nextScore) {
                    next = &e;
                    nextScore = score;
                    nextGain = gain;
                }
            }
            if (!next || nextGain < options.MixtureMinGain || nextScore < options.MixtureMinScore) break;
            result.Mixture.push_back(next->Result.Z);
            for (std::size_t i = 0; i < peaks.size(); ++i) explained[i] = explained[i] || next->Explains[i];
        }
    }

    for (std::size_t index : bestOfElement) {
        Candidate c = std::move(all[index].Result);
        c.InMixture = std::find(result.Mixture.begin(), result.Mixture.end(), c.Z) != result.Mixture.end();
        result.Ranking.push_back(std::move(c));
    }
    return result;
}

// The peaks a tri-phosphor lamp's phosphors explain and mercury's lines do
// not: only when at least two of europium's and terbium's main peaks stand there.
std::vector<Explanation> PhosphorPeaks(std::span<const MeasuredPeak> peaks, double calibrationRmsNm,
                                       std::span<const ElementReference> elements, const IdentifyOptions& o) {
    const auto mercury = std::find_if(elements.begin(), elements.end(), [](const ElementReference& e) { return e.Z == Mercury; });
    double strongest = 0.0;
    if (mercury != elements.end())
        for (const ReferenceLine& l : mercury->Lines)
            if (l.Stage == 1) strongest = std::max(strongest, l.Intensity);
    std::vector<Explanation> found;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        const MeasuredPeak& p = peaks[i];
        const double tolerance = std::max(o.MinToleranceNm, std::hypot(o.WidthTolerance * p.FwhmNm, o.ResidualTolerance * calibrationRmsNm));
        const bool mercurys = mercury != elements.end() &&
                              std::any_of(mercury->Lines.begin(), mercury->Lines.end(), [&](const ReferenceLine& l) {
                                  return l.Stage == 1 && l.Intensity >= o.StrongFraction * strongest &&
                                         std::fabs(l.Nm - p.Nm) <= tolerance;
                              });
        if (mercurys) continue;
        const ReferenceLine* nearest = nullptr;
        for (const ReferenceLine& l : PhosphorLines())
            if (std::fabs(l.Nm - p.Nm) <= tolerance + 0.5 * l.WidthNm &&
                (!nearest || std::fabs(l.Nm - p.Nm) < std::fabs(nearest->Nm - p.Nm)))
                nearest = &l;
        if (!nearest) continue;
        found.push_back({i, *nearest});
    }
    // One main peak is as likely a line of something else.
    double tallest = 0.0;
    for (const MeasuredPeak& p : peaks) tallest = std::max(tallest, p.Height);
    std::vector<double> mains;
    for (const Explanation& e : found)
        if (std::find(MainPhosphorNm.begin(), MainPhosphorNm.end(), e.Line.Nm) != MainPhosphorNm.end() &&
            peaks[e.Peak].Height >= MinMainPhosphorHeight * tallest &&
            std::find(mains.begin(), mains.end(), e.Line.Nm) == mains.end())
            mains.push_back(e.Line.Nm);
    if (mains.size() < MinMainPhosphorPeaks) found.clear();
    return found;
}

}  // namespace

Identification Identify(std::span<const MeasuredPeak> peaks, RangeNm range, double calibrationRmsNm,
                        std::span<const ElementReference> elements, const IdentifyOptions& options) {
    const std::vector<Explanation> phosphors = PhosphorPeaks(peaks, calibrationRmsNm, elements, options);
    if (phosphors.empty()) return Rank(peaks, range, calibrationRmsNm, elements, options);
    std::vector<MeasuredPeak> rest;
    std::vector<std::size_t> original;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
        if (std::any_of(phosphors.begin(), phosphors.end(), [i](const Explanation& e) { return e.Peak == i; })) continue;
        rest.push_back(peaks[i]);
        original.push_back(i);
    }
    // The phosphors' europium and terbium are ions in a solid: a lamp that shows
    // them has no vapour of either, and their atomic lines explain nothing.
    std::vector<ElementReference> gases;
    for (const ElementReference& e : elements)
        if (e.Z != Europium && e.Z != Terbium) gases.push_back(e);
    Identification result = Rank(rest, range, calibrationRmsNm, gases, options);
    for (Candidate& c : result.Ranking)
        for (Explanation& e : c.Explained) e.Peak = original[e.Peak];
    result.PeakCount = peaks.size();
    result.Phosphors = phosphors;
    return result;
}

}  // namespace measured
