// The rules of an identification, each with the case that shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/measured/identification.h"
#include "core/measured/measurement.h"
#include "core/measured/peaks.h"

namespace {

measured::MeasuredPeak PeakAt(double nm, double height = 100.0, double fwhmNm = 0.1) {
    measured::MeasuredPeak p;
    p.Nm = nm;
    p.Height = height;
    p.FwhmNm = fwhmNm;
    return p;
}

const measured::Candidate& Of(const measured::Identification& id, int z) {
    for (const measured::Candidate& c : id.Ranking)
        if (c.Z == z) return c;
    ADD_FAILURE() << "no candidate " << z;
    return id.Ranking.front();
}

TEST(IdentifyRules, APeakIsExplainedByTheStrongestLineWithinItsToleranceNotTheFirst) {
    const std::vector<measured::MeasuredPeak> peaks{PeakAt(500.0, 100.0, 0.4)};
    const std::vector<measured::ElementReference> elements{
        {26, {{499.9, 5.0, 1}, {500.05, 80.0, 1}, {500.15, 20.0, 1}, {600.0, 100.0, 1}}}};
    const measured::Identification id = measured::Identify(peaks, {450.0, 550.0}, 0.0, elements);
    const measured::Candidate& iron = Of(id, 26);
    ASSERT_EQ(iron.Explained.size(), 1u);
    EXPECT_EQ(iron.Explained[0].Line.Nm, 500.05);
}

// The calibration's residual widens every peak's tolerance: a spectrum calibrated
// to 1 nm cannot be held to a tenth of a nanometre.
TEST(IdentifyRules, TheToleranceTakesTheCalibrationsResidual) {
    const std::vector<measured::MeasuredPeak> peaks{PeakAt(450.0), PeakAt(500.0), PeakAt(550.0)};
    const std::vector<measured::ElementReference> elements{{30, {{451.2, 100.0, 1}, {501.2, 100.0, 1}, {551.2, 100.0, 1}}}};
    const measured::Identification loose = measured::Identify(peaks, {400.0, 600.0}, 1.0, elements);
    EXPECT_EQ(Of(loose, 30).Explained.size(), 3u);
    const measured::Identification tight = measured::Identify(peaks, {400.0, 600.0}, 0.0, elements);
    EXPECT_TRUE(Of(tight, 30).Explained.empty());
}

// The same through a measurement: the residual of its calibration by hand reaches the identification.
TEST(IdentifyRules, AMeasurementIdentifiesWithItsCalibrationsResidual) {
    std::vector<double> intensity(1000, 10.0);
    for (std::size_t i = 0; i < intensity.size(); ++i)
        for (const double x : {200.0, 400.0, 600.0, 800.0})
            intensity[i] += 300.0 * std::exp(-0.5 * std::pow((static_cast<double>(i) - x) / 1.2, 2));
    measured::TextSpectrum text;
    text.Spectrum = measured::PixelSpectrum(std::move(intensity));
    measured::Measurement m = measured::Measurement::OfText(std::move(text));
    // nm = 400 + 0.2 x, each point typed a little off: a straight line through them leaves about 1 nm.
    for (const auto& [pixel, nm] : std::vector<std::pair<double, double>>{{200, 441.5}, {400, 478.5}, {600, 521.5}, {800, 558.5}})
        m.AddPoint({pixel, nm});
    ASSERT_TRUE(m.Calibration());
    ASSERT_GT(m.Calibration()->RmsNm, 0.5);
    const std::vector<measured::MeasuredPeak> placed = m.PlacedPeaks();
    ASSERT_EQ(placed.size(), 4u);
    measured::ElementReference zinc{30, {}};
    for (const measured::MeasuredPeak& p : placed) zinc.Lines.push_back({p.Nm + 1.5 * m.Calibration()->RmsNm, 100.0, 1});
    const measured::Identification& id = m.Identify(std::vector<measured::ElementReference>{zinc});
    EXPECT_EQ(Of(id, 30).Explained.size(), 4u);
}

TEST(IdentifyRules, AnElementIsTriedWithItsIonsToo) {
    const std::vector<measured::MeasuredPeak> peaks{PeakAt(454.5), PeakAt(480.6), PeakAt(488.0)};
    // Only its stage II lines are on the peaks; its neutral lines elsewhere.
    const std::vector<measured::ElementReference> elements{
        {18, {{420.1, 100.0, 1}, {454.5, 100.0, 2}, {480.6, 100.0, 2}, {488.0, 90.0, 2}}}};
    const measured::Identification id = measured::Identify(peaks, {400.0, 500.0}, 0.0, elements);
    const measured::Candidate& argon = Of(id, 18);
    EXPECT_EQ(argon.Stages, measured::StagesIAndII);
    EXPECT_EQ(argon.Explained.size(), 3u);
}

// A second element joins the mixture only when it explains enough of what is left.
TEST(IdentifyRules, TheMixtureTakesNoElementBelowItsMinimumGain) {
    // Element 1 explains five peaks; element 2 one of the three left; nothing the other two.
    std::vector<measured::MeasuredPeak> peaks;
    for (const double nm : {410.0, 420.0, 430.0, 440.0, 450.0, 470.0, 480.0, 490.0}) peaks.push_back(PeakAt(nm));
    const std::vector<measured::ElementReference> elements{
        {1, {{410.0, 100.0, 1}, {420.0, 100.0, 1}, {430.0, 100.0, 1}, {440.0, 100.0, 1}, {450.0, 100.0, 1}}},
        {2, {{470.0, 100.0, 1}}}};
    measured::IdentifyOptions options;
    options.MixtureMinScore = 0.1;
    options.MixtureMinGain = 0.5;  // element 2 gains a third
    const measured::Identification strict = measured::Identify(peaks, {400.0, 500.0}, 0.0, elements, options);
    EXPECT_EQ(strict.Mixture, std::vector<int>{1});
    options.MixtureMinGain = 0.3;
    const measured::Identification lenient = measured::Identify(peaks, {400.0, 500.0}, 0.0, elements, options);
    EXPECT_EQ(lenient.Mixture, (std::vector<int>{1, 2}));
}

// A peak's centre lies between samples, where the line's top is: not on its highest sample.
TEST(IdentifyRules, PeakCentresFallBetweenSamples) {
    for (const double centre : {300.0, 300.25, 300.5, 300.8}) {
        std::vector<double> intensity(600, 5.0);
        for (std::size_t i = 0; i < intensity.size(); ++i)
            intensity[i] += 500.0 * std::exp(-0.5 * std::pow((static_cast<double>(i) - centre) / 2.0, 2));
        const std::vector<measured::Peak> found = measured::FindPeaks(intensity);
        ASSERT_EQ(found.size(), 1u) << centre;
        EXPECT_NEAR(found[0].Centre, centre, 0.05);
    }
}

}  // namespace
