#include "core/measured/calibration.h"

#include <gtest/gtest.h>

#include <cmath>

#include "measured_fixture.h"

namespace {

using measured::AutoStatus;
using measured::FitStatus;

constexpr int Mercury = 80;
constexpr int Argon = 18;

// The largest difference in nm between two scales over pixels from..to.
double Worst(const measured::Polynomial& a, const measured::Polynomial& b, double from, double to) {
    double worst = 0.0;
    for (double x = from; x <= to; x += 1.0) worst = std::max(worst, std::fabs(a(x) - b(x)));
    return worst;
}

TEST(FitPolynomial, RecoversABentScaleOverThousandsOfPixels) {
    const measured::Polynomial truth = fixture::PhoneScale();
    std::vector<double> x, nm;
    for (double p = 0.0; p < 1800.0; p += 257.0) {
        x.push_back(p);
        nm.push_back(truth(p));
    }
    const auto fit = measured::FitPolynomial(x, nm, 3);
    ASSERT_TRUE(fit.has_value());
    EXPECT_LT(Worst(*fit, truth, 0.0, 1799.0), 1e-7);
    EXPECT_FALSE(measured::FitPolynomial(std::vector<double>{5.0, 5.0, 5.0}, std::vector<double>{1.0, 2.0, 3.0}, 1));
}

struct ManualCase {
    const char* Name;
    std::vector<measured::CalibrationPoint> Points;
    int AskedDegree;
    FitStatus Status;
    int Degree;
};

TEST(FitPoints, DegreeFollowsThePointsAndBadSetsAreRefused) {
    const measured::Polynomial truth = fixture::PhoneScale();
    auto on = [&](std::initializer_list<double> pixels) {
        std::vector<measured::CalibrationPoint> points;
        for (double x : pixels) points.push_back({x, truth(x)});
        return points;
    };
    const ManualCase cases[] = {
        {"one point", on({100}), 0, FitStatus::TooFewPoints, 0},
        {"two points, a line", on({100, 1500}), 0, FitStatus::Ok, 1},
        {"three, a parabola", on({100, 800, 1500}), 0, FitStatus::Ok, 2},
        {"four, still a parabola", on({100, 500, 900, 1500}), 0, FitStatus::Ok, 2},
        {"five, a cubic", on({100, 400, 800, 1200, 1600}), 0, FitStatus::Ok, 3},
        {"a cubic asked of three", on({100, 800, 1500}), 3, FitStatus::Ok, 2},
        {"a line asked of five", on({100, 400, 800, 1200, 1600}), 1, FitStatus::Ok, 1},
        {"the same pixel twice", {{300, 450}, {300, 460}}, 0, FitStatus::SamePixel, 1},
        {"a scale that turns back", {{0, 400}, {900, 600}, {1799, 450}}, 0, FitStatus::NotMonotonic, 2},
    };
    for (const ManualCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const measured::ManualCalibration m = measured::FitPoints(c.Points, 1800, c.AskedDegree);
        EXPECT_EQ(m.Status, c.Status);
        if (c.Status == FitStatus::TooFewPoints) continue;
        EXPECT_EQ(m.Degree, c.Degree);
        if (c.Status != FitStatus::Ok) continue;
        ASSERT_EQ(m.ResidualsNm.size(), c.Points.size());
        double sum = 0.0;
        for (std::size_t i = 0; i < c.Points.size(); ++i) {
            EXPECT_NEAR(m.ResidualsNm[i], c.Points[i].Nm - m.Polynomial(c.Points[i].Pixel), 1e-9);
            sum += m.ResidualsNm[i] * m.ResidualsNm[i];
        }
        EXPECT_NEAR(m.RmsNm, std::sqrt(sum / static_cast<double>(c.Points.size())), 1e-9);
        // Every point on the truth: the fit is the truth where the degree suffices,
        // and within the bow of the scale where it does not.
        EXPECT_LT(Worst(m.Polynomial, truth, 100.0, 1500.0), c.Degree == 1 ? 6.0 : c.Degree == 2 ? 0.5 : 1e-6);
    }
}

TEST(FitPoints, AMistypedWavelengthShowsAsItsResidual) {
    const measured::Polynomial truth = fixture::PhoneScale();
    std::vector<measured::CalibrationPoint> points;
    for (double x : {100.0, 400.0, 700.0, 1000.0, 1300.0, 1600.0}) points.push_back({x, truth(x)});
    points[2].Nm += 3.0;
    const measured::ManualCalibration m = measured::FitPoints(points, 1800, 2);
    ASSERT_EQ(m.Status, FitStatus::Ok);
    const auto worst = std::max_element(m.ResidualsNm.begin(), m.ResidualsNm.end(),
                                        [](double a, double b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_EQ(worst - m.ResidualsNm.begin(), 2);
    EXPECT_GT(*worst, 1.5);
}

struct Photo {
    fixture::Rendering How;
    std::vector<fixture::DrawnLine> Lines;
    std::vector<measured::Peak> Peaks;
};

Photo PhotoOf(std::vector<fixture::DrawnLine> lines, const measured::Polynomial& scale, std::uint32_t seed) {
    Photo p;
    p.How.Scale = scale;
    p.How.Pixels = 1800;
    p.How.Noise = 2.0;
    p.How.Slope = 0.03;
    p.How.Seed = seed;
    p.Lines = std::move(lines);
    p.Peaks = measured::FindPeaks(fixture::Render(p.Lines, p.How));
    return p;
}

std::vector<fixture::DrawnLine> MercuryLamp(std::uint32_t seed) {
    return fixture::LampLines(Mercury, catalogue::NeutralStage, 380.0, 740.0, 1000.0, seed, 30.0);
}

std::vector<std::vector<measured::ReferenceLine>> Reference(std::initializer_list<int> elements) {
    std::vector<std::vector<measured::ReferenceLine>> r;
    for (int z : elements) r.push_back(measured::ReferenceLines(fixture::LinesOf(z), catalogue::NeutralStage));
    return r;
}

// Within a tenth of a line's width where the lines are, and two nanometres out to the frame's edges.
void ExpectScale(const measured::AutoCalibration& c, const Photo& p) {
    ASSERT_EQ(c.Status, AutoStatus::Ok);
    ASSERT_GE(c.Matches.size(), 4u);
    double first = 1e9, last = -1e9;
    for (const auto& m : c.Matches) {
        first = std::min(first, p.Peaks[m.Peak].Centre);
        last = std::max(last, p.Peaks[m.Peak].Centre);
    }
    const double widthNm = p.How.FwhmPixels * std::fabs(p.How.Scale.Slope(900.0));
    EXPECT_LT(Worst(c.Polynomial, p.How.Scale, first, last), 0.1 * widthNm);
    EXPECT_LT(Worst(c.Polynomial, p.How.Scale, 0.0, 1799.0), 2.0);
    EXPECT_LT(c.RmsNm, 0.1 * widthNm);
}

TEST(CalibrateAgainst, FindsTheBentScaleOfAMercuryLampEitherWayRound) {
    for (const bool redToBlue : {false, true}) {
        SCOPED_TRACE(redToBlue ? "red to blue" : "blue to red");
        const Photo p = PhotoOf(MercuryLamp(3), redToBlue ? fixture::MirroredPhoneScale() : fixture::PhoneScale(), 11);
        const auto reference = Reference({Mercury});
        ExpectScale(measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds), p);
    }
}

TEST(CalibrateAgainst, AFluorescentLampsPhosphorsDoNotMisleadIt) {
    // Europium's red and terbium's green and blue-green: the tube's strongest peaks, and no mercury lines.
    const std::vector<double> phosphors = {611.6, 543.5, 487.7};
    std::vector<fixture::DrawnLine> lines = MercuryLamp(5);
    for (const double nm : phosphors) lines.push_back({nm, 1500.0});
    for (const bool redToBlue : {false, true}) {
        SCOPED_TRACE(redToBlue ? "red to blue" : "blue to red");
        const Photo p = PhotoOf(lines, redToBlue ? fixture::MirroredPhoneScale() : fixture::PhoneScale(), 13);
        const auto reference = Reference({Mercury});
        const measured::AutoCalibration c = measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds);
        ExpectScale(c, p);
        for (const auto& m : c.Matches)
            for (const double nm : phosphors) EXPECT_GT(std::fabs(m.LineNm - nm), 1.0) << "matched a phosphor at " << nm;
    }
}

TEST(CalibrateAgainst, AMercuryArgonReferenceCalibratesAMercuryArgonLamp) {
    std::vector<fixture::DrawnLine> lines = MercuryLamp(9);
    for (const auto& l : fixture::LampLines(Argon, catalogue::NeutralStage, 380.0, 740.0, 400.0, 4, 30.0)) lines.push_back(l);
    const Photo p = PhotoOf(lines, fixture::PhoneScale(), 17);
    const auto reference = Reference({Mercury, Argon});
    ExpectScale(measured::CalibrateAgainst(p.Peaks, 1800, reference, measured::PhotoBounds), p);
}

// Three peaks 100 pixels apart and then 200, and reference lines 100 nm apart and then 200.
TEST(CalibrateAgainst, ThreeLinesCalibrateOnlyWhenTheyAgreeAndTheStrongOnesAreThere) {
    auto peaksAt = [](std::initializer_list<double> pixels) {
        std::vector<measured::Peak> peaks;
        for (double x : pixels) peaks.push_back({x, 100.0, 4.0, 100.0, false});
        return peaks;
    };
    const std::vector<std::vector<measured::ReferenceLine>> three = {{{400.0, 100.0, 1}, {500.0, 100.0, 1}, {700.0, 100.0, 1}}};

    const measured::AutoCalibration fits = measured::CalibrateAgainst(peaksAt({100, 200, 400}), 500, three, measured::PhotoBounds);
    ASSERT_EQ(fits.Status, AutoStatus::Ok);
    EXPECT_EQ(fits.Matches.size(), 3u);
    EXPECT_EQ(fits.Degree, 1) << "three matches: a line, checked by the third";
    EXPECT_NEAR(fits.Polynomial(0.0), 300.0, 1e-6);
    EXPECT_NEAR(fits.Polynomial.Slope(0.0), 1.0, 1e-9);
    EXPECT_LT(fits.RmsNm, 1e-6);

    // No scale puts peaks evenly spaced on these lines.
    const measured::AutoCalibration even = measured::CalibrateAgainst(peaksAt({100, 200, 300}), 500, three, measured::PhotoBounds);
    EXPECT_EQ(even.Status, AutoStatus::TooFewMatches);

    // The same three lines weak, beside two strong ones that no peak shows.
    std::vector<std::vector<measured::ReferenceLine>> strong = {
        {{400.0, 10.0, 1}, {450.0, 1000.0, 1}, {500.0, 10.0, 1}, {620.0, 1000.0, 1}, {700.0, 10.0, 1}}};
    const measured::AutoCalibration missing = measured::CalibrateAgainst(peaksAt({100, 200, 400}), 500, strong, measured::PhotoBounds);
    EXPECT_EQ(missing.Status, AutoStatus::StrongLinesMissing);
    EXPECT_EQ(missing.Matches.size(), 3u);
    EXPECT_LT(missing.StrongLineShare, measured::MinStrongLineShare);

    EXPECT_EQ(measured::CalibrateAgainst(peaksAt({300, 900}), 1800, three, measured::PhotoBounds).Status,
              AutoStatus::TooFewPeaks);
    const std::vector<std::vector<measured::ReferenceLine>> none(1);
    EXPECT_EQ(measured::CalibrateAgainst(peaksAt({100, 200, 400}), 500, none, measured::PhotoBounds).Status,
              AutoStatus::NoReference);
}

}  // namespace
