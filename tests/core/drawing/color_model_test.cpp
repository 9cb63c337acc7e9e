#include "core/drawing/color_model.h"

#include <gtest/gtest.h>

namespace {

using drawing::ColorModel;
using drawing::ColorSwitches;
using drawing::Rgb;
using drawing::WavelengthColor;

struct ColorCase {
    double LambdaNm;
    Rgb Darkened;    // DarkerBorderColors on, view inside 380-780 nm
    Rgb Undarkened;  // DarkerBorderColors off
};

// The table of colours at full brightness, from violet to beyond the red end.
const ColorCase FullBrightnessCases[] = {
    {375.0, {255, 255, 255}, {255, 255, 255}}, {380.0, {76, 0, 76}, {255, 0, 255}},
    {390.0, {100, 0, 121}, {212, 0, 255}},     {410.0, {105, 0, 210}, {127, 0, 255}},
    {434.05, {25, 0, 255}, {25, 0, 255}},      {450.0, {0, 51, 255}, {0, 51, 255}},
    {486.13, {0, 235, 255}, {0, 235, 255}},    {500.0, {0, 255, 127}, {0, 255, 127}},
    {530.0, {72, 255, 0}, {72, 255, 0}},       {589.0, {255, 219, 0}, {255, 219, 0}},
    {620.0, {255, 98, 0}, {255, 98, 0}},       {656.28, {255, 0, 0}, {255, 0, 0}},
    {720.0, {210, 0, 0}, {255, 0, 0}},         {750.0, {143, 0, 0}, {255, 0, 0}},
    {780.0, {76, 0, 0}, {255, 0, 0}},          {781.0, {255, 255, 255}, {255, 255, 255}},
    // Band edges meet without a jump; the darkening stops exactly at 420 and 700 nm.
    {440.0, {0, 0, 255}, {0, 0, 255}},         {490.0, {0, 255, 255}, {0, 255, 255}},
    {510.0, {0, 255, 0}, {0, 255, 0}},         {580.0, {255, 255, 0}, {255, 255, 0}},
    {645.0, {255, 0, 0}, {255, 0, 0}},         {700.0, {255, 0, 0}, {255, 0, 0}},
    {420.0, {85, 0, 255}, {85, 0, 255}},       {379.9, {255, 255, 255}, {255, 255, 255}},
    {780.1, {255, 255, 255}, {255, 255, 255}},
};

TEST(WavelengthColor, FullBrightnessWithAndWithoutDarkerBorders) {
    const ColorModel model;
    for (const ColorCase& c : FullBrightnessCases) {
        SCOPED_TRACE(c.LambdaNm);
        EXPECT_EQ(WavelengthColor(model, c.LambdaNm, 100.0, 380.0, 780.0, {true, true}), c.Darkened);
        EXPECT_EQ(WavelengthColor(model, c.LambdaNm, 100.0, 380.0, 780.0, {true, false}), c.Undarkened);
    }
}

TEST(WavelengthColor, ViewReachingOutsideVisibleRangeIsNeverDarkened) {
    const ColorModel model;
    const std::pair<double, double> views[] = {{379.0, 780.0}, {380.0, 780.5}, {121.5, 2000.0}};
    for (const auto& [left, right] : views) {
        for (const ColorCase& c : FullBrightnessCases) {
            SCOPED_TRACE(c.LambdaNm);
            EXPECT_EQ(WavelengthColor(model, c.LambdaNm, 100.0, left, right, {true, true}), c.Undarkened);
        }
    }
}

TEST(WavelengthColor, ZoomedViewInsideVisibleRangeIsDarkenedAtItsBorders) {
    const ColorModel model;
    EXPECT_EQ(WavelengthColor(model, 390.0, 100.0, 380.0, 400.0, {true, true}), (Rgb{100, 0, 121}));
    EXPECT_EQ(WavelengthColor(model, 750.0, 100.0, 740.0, 760.0, {true, true}), (Rgb{143, 0, 0}));
}

struct BrightnessCase {
    double LambdaNm;
    double Intensity;
    Rgb Expected;
};

TEST(WavelengthColor, BrightnessScalesAndIsClampedTo1To100) {
    const ColorModel model;
    const BrightnessCase cases[] = {
        {500.0, 50.0, {0, 127, 63}},    {390.0, 50.0, {50, 0, 60}},      {600.0, 37.0, {94, 65, 0}},
        {300.0, 50.0, {127, 127, 127}}, {300.0, 37.0, {94, 94, 94}},     {300.0, 0.0, {2, 2, 2}},
        {900.0, 0.5, {2, 2, 2}},        {300.0, -20.0, {2, 2, 2}},       {500.0, 150.0, {0, 255, 127}},
        {580.0, 0.0, {2, 2, 0}},        {300.0, 150.0, {255, 255, 255}},
    };
    for (const BrightnessCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.LambdaNm << " nm at " << c.Intensity);
        EXPECT_EQ(WavelengthColor(model, c.LambdaNm, c.Intensity, 380.0, 780.0, {true, true}), c.Expected);
    }
}

TEST(WavelengthColor, ColouringOffGivesGreyOfTheBrightnessEverywhere) {
    const ColorModel model;
    const double wavelengths[] = {200.0, 380.0, 450.0, 580.0, 780.0, 1000.0};
    const std::pair<double, int> levels[] = {{100.0, 255}, {50.0, 127}, {37.0, 94}, {0.0, 2}};
    for (const double lambda : wavelengths) {
        for (const auto& [intensity, v] : levels) {
            SCOPED_TRACE(testing::Message() << lambda << " nm at " << intensity);
            for (const bool darker : {true, false})
                EXPECT_EQ(WavelengthColor(model, lambda, intensity, 380.0, 780.0, {false, darker}), (Rgb{v, v, v}));
        }
    }
}

}  // namespace
