#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <variant>
#include <string>
#include <vector>

#include "corpus_run.h"

namespace {

// The corpus is read once and run once a process; the tests look at the same results.
struct Corpus {
    std::vector<std::string> LoadFailures;
    std::vector<corpus::Case> Cases;
    Corpus() { Cases = corpus::LoadCases(IRIDANE_CORPUS_DIR, LoadFailures); }
};

const Corpus& TheCorpus() {
    static const Corpus corpus;
    return corpus;
}

struct Run {
    std::string Failure;
    std::vector<corpus::CaseResult> Results;
    Run(const std::vector<corpus::Case>& cases, corpus::RunScope scope) {
        Results = corpus::RunCorpus(cases, IRIDANE_CORPUS_CATALOGUE, Failure, scope);
        // A case or a reference skipped would hide its verdict.
        EXPECT_EQ(Failure, "");
        EXPECT_EQ(Results.size(), cases.size());
        const std::size_t perCase = scope == corpus::RunScope::PublishedScaleOnly ? 0 : 1;
        for (const corpus::CaseResult& r : Results) {
            const std::size_t wrong = scope == corpus::RunScope::Everything ? r.Of->Wrong.size() : 0;
            if (r.Failure.empty()) {
                EXPECT_EQ(r.Attempts.size(), perCase + wrong) << r.Of->Name;
            }
        }
    }
};

// A run of the whole corpus in the given scope, once a process.
const Run& TheRun(corpus::RunScope scope) {
    static std::map<corpus::RunScope, Run> runs;
    auto it = runs.find(scope);
    if (it == runs.end()) it = runs.emplace(scope, Run(TheCorpus().Cases, scope)).first;
    return it->second;
}

// The synthetic photos alone against their lamps' gases: a few seconds less for the tests that look only at them.
const Run& TheSyntheticRun() {
    static const std::vector<corpus::Case> cases = [] {
        std::vector<corpus::Case> synthetic;
        for (const corpus::Case& c : TheCorpus().Cases)
            if (c.Type == corpus::Kind::Synthetic) synthetic.push_back(c);
        return synthetic;
    }();
    static const Run run(cases, corpus::RunScope::RightReferencesOnly);
    return run;
}

TEST(MeasuredCorpus, EveryManifestParsesAndEverySpectrumReadsWithItsPixelCount) {
    const Corpus& c = TheCorpus();
    for (const std::string& failure : c.LoadFailures) ADD_FAILURE() << failure;
    EXPECT_GE(c.Cases.size(), 50u);
    for (const corpus::Case& k : c.Cases) {
        bool wrongLength = false;
        const auto opened = corpus::OpenCase(k, wrongLength);
        EXPECT_FALSE(wrongLength) << k.Name << ": " << std::get<std::string>(opened);
        // A photo may be refused (that is the method's choice); a text spectrum must read.
        if (k.Type == corpus::Kind::Arc || k.Type == corpus::Kind::Spectrometer) {
            EXPECT_TRUE(std::holds_alternative<measured::Measurement>(opened)) << k.Name;
        }
    }
}

TEST(MeasuredCorpus, PublishedSolutionsRunOneWayAndSpanWhatTheManifestSays) {
    // A converter that paired the counts with another order's or template's
    // wavelengths, or stored the knots out of step, shows here.
    for (const corpus::Case& c : TheCorpus().Cases) {
        const double first = corpus::TruthNm(c, static_cast<double>(c.FirstCovered));
        const double last = corpus::TruthNm(c, static_cast<double>(c.LastCovered));
        const double sign = last > first ? 1.0 : -1.0;
        for (std::size_t i = 1; i < c.TruthNm.size(); ++i)
            ASSERT_GT(sign * (c.TruthNm[i] - c.TruthNm[i - 1]), 0.0) << c.Name << " knot " << i;
        const double span = std::abs(last - first) / static_cast<double>(c.LastCovered - c.FirstCovered);
        EXPECT_NEAR(span, c.DispersionNm, 0.01 * c.DispersionNm) << c.Name;
        EXPECT_GE(std::min(first, last), 200.0) << c.Name;
        EXPECT_LE(std::max(first, last), 1100.0) << c.Name;
    }
}

TEST(MeasuredCorpus, TheVerdictFindsThePublishedScaleRightAndAShiftedOneWrong) {
    // Without this the other verdicts could pass by a comparison that never compares.
    std::size_t applied = 0;
    for (const corpus::Case& c : TheCorpus().Cases) {
        bool wrongLength = false;
        auto opened = corpus::OpenCase(c, wrongLength);
        auto* m = std::get_if<measured::Measurement>(&opened);
        const auto published = corpus::PublishedCubic(c);
        if (!m || !published || !m->SetPolynomial(*published)) continue;
        ++applied;
        const double rms = corpus::RmsFromPublishedNm(c, *m);
        EXPECT_LE(rms, c.BestCubicRmsNm + 0.01) << c.Name;
        EXPECT_EQ(corpus::VerdictOf(c, rms), corpus::Verdict::Right) << c.Name;
        measured::Polynomial shifted = *published;
        shifted.C[0] += 1.5 * corpus::ToleranceNm(c);
        ASSERT_TRUE(m->SetPolynomial(shifted));
        const double off = corpus::RmsFromPublishedNm(c, *m);
        EXPECT_NEAR(off, 1.5 * corpus::ToleranceNm(c), c.BestCubicRmsNm + 0.01) << c.Name;
        EXPECT_EQ(corpus::VerdictOf(c, off), corpus::Verdict::WrongAccepted) << c.Name;
    }
    EXPECT_GE(applied, TheCorpus().Cases.size() * 9 / 10);
}

// Today 4 wrong calibrations are accepted, all against the lamp's own gases (2 arcs, 2 synthetic
// fluorescent photos 1.3-1.8 nm off); none of 148 against a wrong reference. The target is 0.
TEST(MeasuredCorpus, DISABLED_NoWrongCalibrationIsReportedAsASuccess) {
    // Against the lamp's own gases or against gases it does not hold: a
    // calibration accepted must agree with the published solution.
    std::size_t attempts = 0;
    for (const corpus::CaseResult& r : TheRun(corpus::RunScope::Everything).Results)
        for (const corpus::Attempt& a : r.Attempts) {
            ++attempts;
            EXPECT_NE(a.Result, corpus::Verdict::WrongAccepted)
                << r.Of->Name << " against " << (a.WrongReference ? "wrong " : "") << "reference " << a.Reference << ": " << a.RmsNm << " nm rms off the published "
                << "solution (tolerance " << corpus::ToleranceNm(*r.Of) << " nm), " << a.Lines << " lines";
        }
    EXPECT_GT(attempts, 0u);
}

// Today 22 of 74 right-reference cases are calibrated right (48 refused); the target is 9 in 10.
TEST(MeasuredCorpus, DISABLED_NineInTenRightReferenceCasesAreCalibratedRight) {
    std::size_t cases = 0, right = 0;
    std::string refused;
    for (const corpus::CaseResult& r : TheRun(corpus::RunScope::RightReferencesOnly).Results) {
        ++cases;
        if (!r.Attempts.empty() && r.Attempts.front().Result == corpus::Verdict::Right)
            ++right;
        else
            refused += " " + r.Of->Name;
    }
    ASSERT_GT(cases, 0u);
    EXPECT_GE(10 * right, 9 * cases) << right << " of " << cases << " right; not right:" << refused;
}

TEST(MeasuredCorpus, WhichElementsNamesALampGasFirstOnEveryRightCalibration) {
    for (const corpus::CaseResult& r : TheRun(corpus::RunScope::RightReferencesOnly).Results) {
        if (r.Attempts.empty() || r.Attempts.front().Result != corpus::Verdict::Right) continue;
        const corpus::Attempt& a = r.Attempts.front();
        const auto& gases = r.Of->Gases;
        EXPECT_NE(std::find(gases.begin(), gases.end(), a.TopCandidate), gases.end())
            << r.Of->Name << ": top candidate " << a.TopCandidate;
    }
}

// Today a lamp gas is first on the published scale in 58 of 74 cases; the target is every case.
TEST(MeasuredCorpus, DISABLED_WhichElementsNamesALampGasFirstOnThePublishedScale) {
    // The identification alone, on the scale the instrument's authors published.
    std::size_t tried = 0;
    for (const corpus::CaseResult& r : TheRun(corpus::RunScope::PublishedScaleOnly).Results) {
        if (!r.PublishedScaleApplied) continue;
        ++tried;
        const auto& gases = r.Of->Gases;
        EXPECT_NE(std::find(gases.begin(), gases.end(), r.PublishedTop), gases.end())
            << r.Of->Name << ": top candidate " << r.PublishedTop;
    }
    EXPECT_GE(tried, TheRun(corpus::RunScope::PublishedScaleOnly).Results.size() * 9 / 10);
}

// Today of the fluorescent photo's seven draws 6 are refused and 1 is accepted 1.3 nm off; the target is one answer.
TEST(MeasuredCorpus, DISABLED_EveryDrawOfASyntheticPhotoGetsTheSameAnswer) {
    // Noise, JPEG quality and encoding must not decide the calibration.
    std::map<std::string, std::set<std::string>> answers;
    for (const corpus::CaseResult& r : TheSyntheticRun().Results) {
        const auto group = r.Of->Fields.find("group");
        if (group == r.Of->Fields.end()) continue;
        answers[group->second].insert(r.Attempts.empty() ? r.Failure
                                                         : corpus::VerdictName(r.Attempts.front().Result));
    }
    EXPECT_GE(answers.size(), 4u);
    for (const auto& [group, verdicts] : answers) {
        std::string all;
        for (const std::string& v : verdicts) all += " " + v;
        EXPECT_EQ(verdicts.size(), 1u) << group << ":" << all;
    }
}

// Today no draw of the synthetic fluorescent photo is calibrated right (6 refused, 1 off); the target is every draw right.
TEST(MeasuredCorpus, DISABLED_TheFluorescentPhotoIsCalibratedRightOnEveryDrawAndEncoding) {
    // The classroom's case: against mercury, whatever the noise and the JPEG quality.
    std::size_t draws = 0;
    for (const corpus::CaseResult& r : TheSyntheticRun().Results) {
        const auto group = r.Of->Fields.find("group");
        if (group == r.Of->Fields.end() || group->second != "fluorescent") continue;
        ++draws;
        EXPECT_TRUE(!r.Attempts.empty() && r.Attempts.front().Result == corpus::Verdict::Right)
            << r.Of->Name << ": " << (r.Attempts.empty() ? r.Failure : corpus::VerdictName(r.Attempts.front().Result));
    }
    EXPECT_GE(draws, 6u);
}

}  // namespace
