#include "core/measured/workflow.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/measured/measurement.h"
#include "measured_fixture.h"

namespace {

TEST(ParseReference, SymbolsAndNumbersInAnyCaseEachOnceAndTheFirstUnknownWordNamed) {
    const struct {
        const char* Text;
        std::vector<int> Elements;
        std::string Unknown;
    } cases[] = {
        {"Hg", {80}, ""},
        {" hg , AR ", {80, 18}, ""},
        {"80,Hg,18", {80, 18}, ""},
        {"Ne,,Ar,", {10, 18}, ""},
        {"", {}, ""},
        {"Hg,Qq,Xx", {}, "Qq"},
        {"0", {}, "0"},
        {"100", {}, "100"},
        {"H g", {}, "H g"},
    };
    for (const auto& c : cases) {
        const measured::ReferenceText parsed = measured::ParseReference(c.Text);
        EXPECT_EQ(parsed.Elements, c.Elements) << c.Text;
        EXPECT_EQ(parsed.Unknown, c.Unknown) << c.Text;
    }
}

TEST(StageSets, TheTickedStagesAndTheirSetAreOneAnother) {
    const std::array<bool, 5> ticked{true, false, true, false, true};
    EXPECT_EQ(measured::StageSetOf(ticked), measured::StageBit(1) | measured::StageBit(3) | measured::StageBit(5));
    EXPECT_EQ(measured::TickedStagesOf(measured::StageSetOf(ticked)), ticked);
    EXPECT_EQ(measured::TickedStagesOf(measured::StagesIAndII), (std::array<bool, 5>{true, true, false, false, false}));
}

TEST(OfferedLines, TheStrongestNearTheEstimateAscendingOrTheStrongestVisibleWithoutOne) {
    std::vector<measured::ReferenceLine> lines;
    // Twenty lines 0.4 nm apart from 496 nm, each stronger than the last; a stronger one 5.5 nm off; one in the ultraviolet.
    for (int i = 0; i < 20; ++i) lines.push_back({496.0 + 0.4 * i, 10.0 + i, 1});
    lines.push_back({505.5, 1000.0, 1});
    lines.push_back({300.0, 5000.0, 1});
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Nm < b.Nm; });

    const std::vector<double> near = measured::OfferedLines(lines, 500.0);
    ASSERT_EQ(near.size(), measured::OfferedCount);
    EXPECT_TRUE(std::is_sorted(near.begin(), near.end()));
    EXPECT_NEAR(near.front(), 496.0 + 0.4 * 8, 1e-9) << "the twelve strongest within 5 nm are the last twelve";
    EXPECT_NEAR(near.back(), 496.0 + 0.4 * 19, 1e-9);

    const std::vector<double> visible = measured::OfferedLines(lines, std::nullopt);
    ASSERT_FALSE(visible.empty());
    EXPECT_EQ(std::count(visible.begin(), visible.end(), 505.5), 1) << "the strongest visible line";
    EXPECT_EQ(std::count(visible.begin(), visible.end(), 300.0), 0) << "never one outside the visible range";
}

// A spectrum in pixels with Gaussian lines at these pixels.
measured::Measurement PixelLamp(const std::vector<double>& pixels, std::size_t count = 1000, double fwhm = 4.0) {
    std::vector<double> intensity(count, 10.0);
    const double sigma = fwhm / 2.3548;
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t k = 0; k < pixels.size(); ++k)
            intensity[i] += (200.0 + 50.0 * static_cast<double>(k)) *
                            std::exp(-0.5 * std::pow((static_cast<double>(i) - pixels[k]) / sigma, 2));
    measured::TextSpectrum text;
    text.Spectrum = measured::PixelSpectrum(std::move(intensity));
    return measured::Measurement::OfText(std::move(text));
}

TEST(HandCalibration, AClickPicksTheNearestFoundPeakAndAClickNearNoneIsRefused) {
    measured::Measurement m = PixelLamp({200.0, 500.0, 800.0});
    ASSERT_EQ(m.Peaks().size(), 3u);
    EXPECT_EQ(m.PickPeak(506.0, 8.0), measured::Measurement::Pick::Picked);
    ASSERT_TRUE(m.PendingPixel());
    EXPECT_NEAR(*m.PendingPixel(), 500.0, 0.1);
    EXPECT_EQ(m.PickPeak(650.0, 8.0), measured::Measurement::Pick::NoPeak);
    ASSERT_TRUE(m.PendingPixel()) << "a refused click keeps the pick";
    EXPECT_NEAR(*m.PendingPixel(), 500.0, 0.1);
    EXPECT_EQ(m.PickPeak(790.0, 12.0), measured::Measurement::Pick::Picked) << "the radius is the caller's";
    EXPECT_NEAR(*m.PendingPixel(), 800.0, 0.1);
}

TEST(HandCalibration, AWavelengthWithoutAPickedPeakMakesNoPointAndAPointClearsThePick) {
    measured::Measurement m = PixelLamp({200.0, 500.0, 800.0});
    EXPECT_FALSE(m.AddPendingPoint(450.0));
    EXPECT_TRUE(m.Points().empty());
    ASSERT_EQ(m.PickPeak(200.0, 5.0), measured::Measurement::Pick::Picked);
    ASSERT_TRUE(m.AddPendingPoint(400.0));
    EXPECT_FALSE(m.PendingPixel()) << "the marker of the point just added is gone";
    ASSERT_EQ(m.Points().size(), 1u);
    EXPECT_NEAR(m.Points()[0].Pixel, 200.0, 0.1);
    EXPECT_EQ(m.Points()[0].Nm, 400.0);
    EXPECT_FALSE(m.AddPendingPoint(500.0)) << "one pick, one point";
    EXPECT_EQ(m.Points().size(), 1u);
}

// Clicks on the wavelength axis map back to pixels, whichever way the scale runs.
TEST(HandCalibration, APositionOnTheWavelengthAxisMapsBackToItsPixel) {
    for (const double slope : {0.3, -0.3}) {
        measured::Measurement m = PixelLamp({200.0, 500.0, 800.0});
        measured::Polynomial p;
        p.C = {slope > 0 ? 400.0 : 700.0, slope, 1e-5, 0.0};
        ASSERT_TRUE(m.SetPolynomial(p));
        for (const double pixel : {0.0, 123.4, 500.0, 998.9}) {
            const auto back = m.PositionAt(*m.NmAt(pixel));
            ASSERT_TRUE(back) << slope;
            EXPECT_NEAR(*back, pixel, 0.01) << slope;
        }
        EXPECT_FALSE(m.PositionAt(100.0)) << "outside the spectrum";
        EXPECT_EQ(m.PickPeak(*m.PositionAt(*m.NmAt(503.0)), 8.0), measured::Measurement::Pick::Picked);
    }
}

// A red-to-blue scale: the graph at a wavelength is the sample of that wavelength, not its mirror image.
TEST(RelativeIntensity, ADescendingScaleIsReadWhereEachWavelengthLies) {
    measured::Measurement m = PixelLamp({100.0});
    measured::Polynomial p;
    p.C = {700.0, -0.2, 0.0, 0.0};  // pixel 100 at 680 nm, its mirror (pixel 899) at 520 nm
    ASSERT_TRUE(m.SetPolynomial(p));
    const std::vector<double> nm{680.0, 520.0, 650.0};
    const std::vector<double> relative = m.RelativeIntensityAt(nm);
    EXPECT_NEAR(relative[0], 1.0, 0.01);
    EXPECT_NEAR(relative[1], 0.0, 0.01);
    EXPECT_NEAR(relative[2], 0.0, 0.01);
}

TEST(Candidates, TheChosenOneIsKeptUntilTheIdentificationGoes) {
    measured::Measurement m = PixelLamp({200.0, 500.0, 800.0});
    measured::Polynomial p;
    p.C = {400.0, 0.3, 0.0, 0.0};
    ASSERT_TRUE(m.SetPolynomial(p));
    EXPECT_EQ(m.ChooseCandidate(0), nullptr) << "no identification yet";
    std::vector<measured::ElementReference> elements{{1, {{*m.NmAt(200.0), 100.0, 1}}},
                                                      {2, {{*m.NmAt(500.0), 100.0, 1}, {*m.NmAt(800.0), 90.0, 1}}}};
    m.Identify(elements);
    const measured::Candidate* chosen = m.ChooseCandidate(1);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Z, m.LastIdentification()->Ranking[1].Z);
    EXPECT_EQ(m.ChosenCandidate(), std::optional<std::size_t>(1));
    EXPECT_EQ(m.ChooseCandidate(2), nullptr);
    EXPECT_EQ(m.ChosenCandidate(), std::optional<std::size_t>(1)) << "a rank beyond the ranking changes nothing";
    ASSERT_TRUE(m.SetPolynomial(p));
    EXPECT_FALSE(m.ChosenCandidate()) << "a new scale drops the ranking and the choice";
}

}  // namespace
