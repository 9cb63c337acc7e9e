#include "core/measured/light_colour.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/measured/response.h"
#include "light_data.h"

namespace {

struct PlanckCase {
    double Kelvin;
    double ToleranceK;
};

class PlanckColour : public ::testing::TestWithParam<PlanckCase> {};

// Planck's spectrum, sampled as a spectrometer samples it, lies on the locus at its own temperature.
TEST_P(PlanckColour, HasItsOwnTemperatureOnTheLocus) {
    const double kelvin = GetParam().Kelvin;
    const auto colour = measured::ColourOfLight(
        fixture::Sampled(360.0, 830.0, 0.37, [&](double nm) { return measured::PlanckRadiance(nm, kelvin); }));
    ASSERT_TRUE(colour);
    ASSERT_TRUE(colour->Temperature);
    EXPECT_NEAR(colour->Temperature->Kelvin, kelvin, GetParam().ToleranceK);
    EXPECT_NEAR(colour->Temperature->Duv, 0.0, 2e-5);
}

INSTANTIATE_TEST_SUITE_P(, PlanckColour,
                         ::testing::Values(PlanckCase{measured::IlluminantAKelvin, 10.0}, PlanckCase{1800.0, 5.0},
                                           PlanckCase{4000.0, 15.0}, PlanckCase{9000.0, 40.0}));

TEST(PlanckChromaticity, IlluminantAHasTheCiesOne) {
    // CIE 15: illuminant A at x = 0.44758, y = 0.40745.
    const auto colour = measured::ColourOfLight(
        fixture::Sampled(380.0, 780.0, 5.0, [](double nm) { return measured::PlanckRadiance(nm, 2856.0); }));
    ASSERT_TRUE(colour);
    EXPECT_NEAR(colour->Xy.x, 0.44758, 2e-4);
    EXPECT_NEAR(colour->Xy.y, 0.40745, 2e-4);
}

struct TableCase {
    const char* File;
    double X, Y;       // the CIE's chromaticity
    double Kelvin;     // the CIE's correlated colour temperature
    double ToleranceK;
};

class CieIlluminant : public ::testing::TestWithParam<TableCase> {};

// The CIE's tables of daylight and fluorescent lamps give the CIE's published colours.
TEST_P(CieIlluminant, HasThePublishedColourAndTemperature) {
    const TableCase& c = GetParam();
    const auto colour = measured::ColourOfLight(fixture::LightTable(c.File));
    ASSERT_TRUE(colour);
    EXPECT_NEAR(colour->Xy.x, c.X, 2e-4);
    EXPECT_NEAR(colour->Xy.y, c.Y, 2e-4);
    ASSERT_TRUE(colour->Temperature);
    EXPECT_NEAR(colour->Temperature->Kelvin, c.Kelvin, c.ToleranceK);
    EXPECT_LT(std::fabs(colour->Temperature->Duv), 0.02);
}

// CIE 15:2004 tables T.3 and T.8.1 (the temperatures there are rounded to 10 K).
INSTANTIATE_TEST_SUITE_P(
    , CieIlluminant,
    ::testing::Values(TableCase{"cie_d65.csv", 0.31272, 0.32903, 6504.0, 15.0},
                      TableCase{"cie_fl1.csv", 0.3131, 0.3371, 6430.0, 25.0},
                      TableCase{"cie_fl2.csv", 0.3721, 0.3751, 4230.0, 25.0},
                      TableCase{"cie_fl3.csv", 0.4091, 0.3941, 3450.0, 25.0},
                      TableCase{"cie_fl4.csv", 0.4402, 0.4031, 2940.0, 25.0},
                      TableCase{"cie_fl5.csv", 0.3138, 0.3452, 6350.0, 25.0},
                      TableCase{"cie_fl6.csv", 0.3779, 0.3882, 4150.0, 25.0},
                      TableCase{"cie_fl7.csv", 0.3129, 0.3292, 6500.0, 25.0},
                      TableCase{"cie_fl8.csv", 0.3458, 0.3586, 5000.0, 25.0},
                      TableCase{"cie_fl9.csv", 0.3741, 0.3727, 4150.0, 25.0},
                      TableCase{"cie_fl10.csv", 0.3458, 0.3588, 5000.0, 25.0},
                      TableCase{"cie_fl11.csv", 0.3805, 0.3769, 4000.0, 25.0},
                      TableCase{"cie_fl12.csv", 0.4370, 0.4042, 3000.0, 25.0}),
    [](const auto& row) {
        std::string name = row.param.File;
        return name.substr(4, name.find('.') - 4);
    });

TEST(ColourOfLight, SignsDuvAboveAndBelowTheLocus) {
    // A green-tinted and a magenta-tinted white: the same temperature region, opposite sides.
    const auto tinted = [](double greenWeight) {
        return fixture::Sampled(380.0, 780.0, 1.0, [=](double nm) {
            return measured::PlanckRadiance(nm, 4000.0) * (1.0 + greenWeight * std::exp(-std::pow((nm - 540.0) / 30.0, 2)));
        });
    };
    const auto greener = measured::ColourOfLight(tinted(0.3));
    const auto pinker = measured::ColourOfLight(tinted(-0.3));
    ASSERT_TRUE(greener && greener->Temperature);
    ASSERT_TRUE(pinker && pinker->Temperature);
    EXPECT_GT(greener->Temperature->Duv, 0.003);
    EXPECT_LT(pinker->Temperature->Duv, -0.003);
}

TEST(ColourOfLight, RefusesWhatHasNoColourTemperatureOrNoLight) {
    // A green laser has a colour far from any white: no temperature.
    const auto laser = measured::ColourOfLight(
        fixture::Sampled(380.0, 780.0, 0.5, [](double nm) { return std::exp(-std::pow((nm - 532.0) / 1.0, 2)); }));
    ASSERT_TRUE(laser);
    EXPECT_GT(laser->Xy.y, 0.7);
    EXPECT_FALSE(laser->Temperature);
    // Infrared only, or too little of the visible range: no colour at all.
    EXPECT_FALSE(measured::ColourOfLight(fixture::Sampled(800.0, 1000.0, 1.0, [](double) { return 1.0; })));
    EXPECT_FALSE(measured::ColourOfLight(fixture::Sampled(500.0, 600.0, 1.0, [](double) { return 1.0; })));
    EXPECT_FALSE(measured::ColourOfLight(fixture::Sampled(380.0, 780.0, 1.0, [](double) { return 0.0; })));
}

}  // namespace
