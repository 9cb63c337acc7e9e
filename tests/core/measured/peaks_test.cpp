#include "core/measured/peaks.h"

#include <gtest/gtest.h>

#include <cmath>

#include "measured_fixture.h"

namespace {

constexpr int Neon = 10;

struct Scene {
    fixture::Rendering How;
    std::vector<fixture::DrawnLine> Lines;
    std::vector<double> Spectrum;
};

// A neon lamp on a phone's bent scale: lines of 4 pixels at half height on a
// sloping background with noise, the weakest drawn at 20 times the noise.
Scene NeonLamp(double saturation) {
    Scene s;
    s.How.Scale = fixture::PhoneScale();
    s.How.Pixels = 1800;
    s.How.Noise = 2.0;
    s.How.Slope = 0.05;
    s.How.Saturation = saturation;
    s.Lines = fixture::LampLines(Neon, catalogue::NeutralStage, 380.0, 740.0, 1000.0, 7, 40.0);
    s.Spectrum = fixture::Render(s.Lines, s.How);
    return s;
}

// The pixels of the lines that no other line stands within three widths of.
std::vector<std::pair<double, double>> IsolatedLines(const Scene& s) {
    std::vector<std::pair<double, double>> isolated;  // pixel, height
    for (const auto& line : s.Lines) {
        const double x = fixture::PixelOf(s.How.Scale, s.How.Pixels, line.Nm);
        bool alone = x > 10.0 && x < static_cast<double>(s.How.Pixels) - 10.0;
        for (const auto& other : s.Lines)
            if (&other != &line && std::fabs(fixture::PixelOf(s.How.Scale, s.How.Pixels, other.Nm) - x) < 3.0 * s.How.FwhmPixels)
                alone = false;
        if (alone) isolated.push_back({x, line.Height});
    }
    return isolated;
}

const measured::Peak* Nearest(const std::vector<measured::Peak>& peaks, double x) {
    const measured::Peak* best = nullptr;
    for (const auto& p : peaks)
        if (!best || std::fabs(p.Centre - x) < std::fabs(best->Centre - x)) best = &p;
    return best;
}

TEST(FindPeaks, EveryLineWithinATenthOfItsWidthAndNothingElse) {
    const Scene s = NeonLamp(1e300);
    const std::vector<measured::Peak> peaks = measured::FindPeaks(s.Spectrum);
    const auto isolated = IsolatedLines(s);
    ASSERT_GE(isolated.size(), 15u);
    for (const auto& [x, height] : isolated) {
        SCOPED_TRACE(x);
        const measured::Peak* p = Nearest(peaks, x);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->Centre, x, 0.1 * s.How.FwhmPixels);
        EXPECT_NEAR(p->Height, height, 0.1 * height + 3.0 * s.How.Noise);
        EXPECT_NEAR(p->Fwhm, s.How.FwhmPixels, 0.15 * s.How.FwhmPixels);
        EXPECT_FALSE(p->Saturated);
    }
    for (const auto& p : peaks) {
        bool onALine = false;
        for (const auto& line : s.Lines)
            onALine = onALine || std::fabs(fixture::PixelOf(s.How.Scale, s.How.Pixels, line.Nm) - p.Centre) < s.How.FwhmPixels;
        EXPECT_TRUE(onALine) << "a peak at " << p.Centre << " where no line is";
    }
}

TEST(FindPeaks, SaturatedLinesCentredOnTheirFlatTop) {
    const double clip = 600.0;
    const Scene s = NeonLamp(clip);
    const std::vector<measured::Peak> peaks = measured::FindPeaks(s.Spectrum);
    int saturated = 0;
    for (const auto& [x, height] : IsolatedLines(s)) {
        if (height < 1.5 * clip) continue;
        ++saturated;
        const measured::Peak* p = Nearest(peaks, x);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Saturated) << x;
        EXPECT_NEAR(p->Centre, x, 0.1 * s.How.FwhmPixels);
    }
    EXPECT_GE(saturated, 2);
}

TEST(FindPeaks, NoiseOnASlopeIsNoPeakAndIsMeasured) {
    fixture::Rendering how;
    how.Pixels = 4000;
    how.Noise = 3.0;
    how.Slope = 0.5;
    const std::vector<double> y = fixture::Render({}, how);
    EXPECT_NEAR(measured::NoiseOf(y), how.Noise, 0.1 * how.Noise);
    EXPECT_TRUE(measured::FindPeaks(y).empty());
}

TEST(SnapToPeak, AClickBesideALineLandsOnItsCentre) {
    const Scene s = NeonLamp(1e300);
    for (const auto& [x, height] : IsolatedLines(s)) {
        if (height < 200.0) continue;
        for (const double click : {x - 4.0, x + 3.0}) {
            const std::optional<double> snapped = measured::SnapToPeak(s.Spectrum, click);
            ASSERT_TRUE(snapped.has_value());
            EXPECT_NEAR(*snapped, x, 0.1 * s.How.FwhmPixels) << click;
        }
    }
    EXPECT_FALSE(measured::SnapToPeak(std::vector<double>(50, 7.0), 20.0).has_value());
    EXPECT_FALSE(measured::SnapToPeak({}, 0.0).has_value());
}

TEST(PlacePeaks, ARedToBlueScaleGivesAscendingWavelengthsAndWidthsInNm) {
    measured::Polynomial redToBlue;
    redToBlue.C = {700.0, -0.2, 0.0, 0.0};
    const std::vector<measured::Peak> peaks = {{100.0, 5.0, 4.0, 5.0, false}, {900.0, 8.0, 6.0, 8.0, false}};
    const auto placed = measured::PlacePeaks(peaks, measured::WavelengthScale::OfCalibration(redToBlue));
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_DOUBLE_EQ(placed[0].Nm, 520.0);
    EXPECT_NEAR(placed[0].FwhmNm, 1.2, 1e-9);
    EXPECT_DOUBLE_EQ(placed[0].Height, 8.0);
    EXPECT_DOUBLE_EQ(placed[1].Nm, 680.0);
    const std::vector<double> axis = {400.0, 401.0, 403.0};
    EXPECT_DOUBLE_EQ(measured::WavelengthScale::OfAxis(axis).At(1.5), 402.0);
}

}  // namespace
