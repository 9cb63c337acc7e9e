#include "core/measured/transmission.h"

#include <gtest/gtest.h>

#include <cmath>

#include "light_data.h"

namespace {

constexpr double DarkLevel = 30.0;

double Lamp(double nm) { return 800.0 * std::exp(-std::pow((nm - 580.0) / 150.0, 2)); }
double Filter(double nm) { return 0.05 + 0.85 * std::exp(-std::pow((nm - 520.0) / 40.0, 2)); }

TEST(Transmission, RecoversASyntheticFilterWithTheDarkTakenOff) {
    const measured::Spectrum reference = fixture::Sampled(380.0, 780.0, 0.5, [](double nm) { return Lamp(nm) + DarkLevel; });
    // The sample on a grid of its own, as a second exposure may be.
    const measured::Spectrum sample =
        fixture::Sampled(379.8, 780.3, 0.3, [](double nm) { return Lamp(nm) * Filter(nm) + DarkLevel; });
    const measured::Spectrum dark = fixture::Sampled(375.0, 785.0, 1.0, [](double) { return DarkLevel; });
    const auto points = measured::Transmission(sample, reference, &dark);
    ASSERT_EQ(points.size(), reference.X.size());
    for (const auto& p : points) {
        ASSERT_TRUE(p.Transmission) << p.Nm;
        EXPECT_NEAR(*p.Transmission, Filter(p.Nm), 2e-3) << p.Nm;
        ASSERT_TRUE(p.Absorbance);
        EXPECT_NEAR(*p.Absorbance, -std::log10(*p.Transmission), 1e-12);
    }
    // Without the dark frame the same files give another, wrong, answer.
    const auto withoutDark = measured::Transmission(sample, reference);
    EXPECT_GT(std::fabs(*withoutDark.front().Transmission - Filter(380.0)), 0.05);
}

TEST(Transmission, LeavesOutWhereTheReferenceIsTooDimAndWhereNothingIsCovered) {
    // The lamp gives no light past 700 nm; the sample stops at 750 nm.
    const measured::Spectrum reference =
        fixture::Sampled(380.0, 780.0, 1.0, [](double nm) { return nm <= 700.0 ? Lamp(nm) : 1.0; });
    const measured::Spectrum sample = fixture::Sampled(380.0, 750.0, 1.0, [](double nm) {
        return nm < 450.0 ? 0.0 : 0.5 * (nm <= 700.0 ? Lamp(nm) : 1.0);
    });
    const auto points = measured::Transmission(sample, reference);
    ASSERT_EQ(points.size(), 371u);  // 380..750
    for (const auto& p : points) {
        if (p.Nm > 700.0) {
            EXPECT_FALSE(p.Transmission) << p.Nm;
        } else if (p.Nm < 450.0) {
            ASSERT_TRUE(p.Transmission);
            EXPECT_EQ(*p.Transmission, 0.0);
            EXPECT_FALSE(p.Absorbance) << "an opaque sample has no finite absorbance";
        } else {
            EXPECT_NEAR(*p.Absorbance, std::log10(2.0), 1e-9) << p.Nm;
        }
    }
    EXPECT_FALSE(measured::AbsorbanceAt(points, 720.0));
    EXPECT_NEAR(*measured::AbsorbanceAt(points, 600.5), std::log10(2.0), 1e-9);
    EXPECT_FALSE(measured::AbsorbanceAt(points, 300.0));
}

TEST(BeerLambert, FitsADilutionSeriesAndReadsTheUnknown) {
    // A = 0.02 + 1.5 c, with a little noise on each measurement.
    std::vector<measured::SeriesPoint> series;
    const double concentrations[] = {0.0, 0.1, 0.2, 0.4, 0.8};
    for (std::size_t i = 0; i < std::size(concentrations); ++i)
        series.push_back({concentrations[i], 0.02 + 1.5 * concentrations[i] + 0.004 * fixture::Jitter(i)});
    const auto fit = measured::FitLine(series);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->Slope, 1.5, 0.01);
    EXPECT_NEAR(fit->Intercept, 0.02, 0.005);
    EXPECT_GT(fit->RSquared, 0.999);
    EXPECT_LT(fit->RSquared, 1.0);
    EXPECT_EQ(fit->Points, 5u);
    EXPECT_NEAR(measured::ConcentrationOf(*fit, 0.62), 0.4, 0.005);
}

TEST(BeerLambert, AnExactLineAndWhatGivesNoLine) {
    const std::vector<measured::SeriesPoint> exact{{1.0, 0.5}, {3.0, 1.3}};
    const auto fit = measured::FitLine(exact);
    ASSERT_TRUE(fit);
    EXPECT_DOUBLE_EQ(fit->Slope, 0.4);
    EXPECT_DOUBLE_EQ(fit->Intercept, 0.1);
    EXPECT_DOUBLE_EQ(fit->RSquared, 1.0);

    const std::vector<measured::SeriesPoint> one{{1.0, 0.5}};
    const std::vector<measured::SeriesPoint> sameConcentration{{1.0, 0.5}, {1.0, 0.7}};
    const std::vector<measured::SeriesPoint> flat{{1.0, 0.5}, {2.0, 0.5}};
    EXPECT_FALSE(measured::FitLine(one));
    EXPECT_FALSE(measured::FitLine(sameConcentration));
    EXPECT_FALSE(measured::FitLine(flat));
}

}  // namespace
