#include "core/drawing/lamp_colour.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

using drawing::EmissionLine;
using drawing::LampColour;
using drawing::Rgb;

std::optional<Rgb> Colour(const std::vector<EmissionLine>& lines) { return LampColour(lines); }

// Worked by hand from the CIE table, the IEC 61966-2-1 matrix and curve.
TEST(LampColour, OneLineAt589nm) {
    // Between 585 and 590 nm, t = 0.8: x̄ = 0.9786 + 0.8 * 0.0477 = 1.01676,
    // ȳ = 0.8163 - 0.8 * 0.0593 = 0.76886, z̄ = 0.0014 - 0.8 * 0.0003 = 0.00116.
    // Linear sRGB (2.11244, 0.45714, -0.09899); plus 0.09899 white: (2.21143, 0.55612, 0);
    // scaled: (1, 0.25148, 0); curve: 1.055 * 0.25148^(1/2.4) - 0.055 = 0.53855, * 255 = 137.3.
    EXPECT_EQ(Colour({{589.0, 1.0}}), (Rgb{255, 137, 0}));
    // One line alone: its intensity cancels in the scaling.
    EXPECT_EQ(Colour({{589.0, 1000.0}}), (Rgb{255, 137, 0}));
}

TEST(LampColour, OneLineAt486nm) {
    // Between 485 and 490 nm, t = 0.22: x̄ = 0.05795 - 0.22 * 0.02594 = 0.05224,
    // ȳ = 0.1693 + 0.22 * 0.03872 = 0.17782, z̄ = 0.6162 - 0.22 * 0.15102 = 0.58298.
    // Linear sRGB (-0.39471, 0.30713, 0.58284); plus 0.39471: (0, 0.70184, 0.97755);
    // scaled: (0, 0.71796, 1); curve: 0.86395 * 255 = 220.3.
    EXPECT_EQ(Colour({{486.1, 1.0}}), (Rgb{0, 220, 255}));
}

TEST(LampColour, TwoLinesAddByIntensity) {
    // At table rows, no interpolation: 450 nm once, 600 nm three times:
    // X = 0.3362 + 3 * 1.0622 = 3.5228, Y = 0.038 + 3 * 0.631 = 1.931, Z = 1.77211 + 3 * 0.0008 = 1.77451.
    // Linear sRGB (7.56288, 0.28257, 1.67795), already in gamut; scaled: (1, 0.03736, 0.22187);
    // curve: 0.21319 * 255 = 54.4, 0.50837 * 255 = 129.6.
    EXPECT_EQ(Colour({{450.0, 1.0}, {600.0, 3.0}}), (Rgb{255, 54, 130}));
}

TEST(LampColour, BothEndsOfTheVisibleRangeCount) {
    // 380 nm: linear (0.0011572, -0.0009846, 0.0068859) -> (0.27214, 0, 1) -> 142.4.
    EXPECT_EQ(Colour({{380.0, 1.0}}), (Rgb{142, 0, 255}));
    // 780 nm: linear (1.1147e-4, -1.2101e-5, -7.459e-7) -> (1, 0, 0.09189) -> 85.5.
    EXPECT_EQ(Colour({{780.0, 1.0}}), (Rgb{255, 0, 85}));
    EXPECT_EQ(Colour({{379.99, 1.0}}), std::nullopt);
    EXPECT_EQ(Colour({{780.01, 1.0}}), std::nullopt);
}

TEST(LampColour, IntensitiesBelowOneCountAsOne) {
    const std::optional<Rgb> bothOne = Colour({{589.0, 1.0}, {486.1, 1.0}});
    ASSERT_TRUE(bothOne.has_value());
    EXPECT_EQ(*bothOne, (Rgb{255, 178, 145}));
    for (const double weak : {0.2, 0.0, -5.0, std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(Colour({{589.0, weak}, {486.1, 1.0}}), bothOne) << weak;
}

TEST(LampColour, LinesOutsideTheVisibleRangeChangeNothing) {
    EXPECT_EQ(Colour({{300.0, 1e6}, {589.0, 1.0}, {1200.0, 1e6}}), (Rgb{255, 137, 0}));
}

TEST(LampColour, NoVisibleLineGivesNoColour) {
    EXPECT_EQ(Colour({}), std::nullopt);
    EXPECT_EQ(Colour({{121.6, 500.0}, {1875.1, 200.0}}), std::nullopt);
    EXPECT_EQ(Colour({{std::numeric_limits<double>::quiet_NaN(), 10.0}}), std::nullopt);
}

TEST(HexColourText, TwoUpperCaseDigitsPerChannel) {
    EXPECT_EQ(drawing::HexColourText({255, 137, 0}), "#FF8900");
    EXPECT_EQ(drawing::HexColourText({0, 10, 171}), "#000AAB");
    EXPECT_EQ(drawing::HexColourText({0, 0, 0}), "#000000");
}

}  // namespace

namespace {

TEST(LampColour, MoreThanOneStageMixesIntensityScales) {
    EXPECT_FALSE(drawing::MixesIntensityScales({true, false, false, false, false}));
    EXPECT_FALSE(drawing::MixesIntensityScales({false, true, false, false, false}));
    EXPECT_FALSE(drawing::MixesIntensityScales({false, false, false, false, false}));
    EXPECT_TRUE(drawing::MixesIntensityScales({true, true, false, false, false}));
    EXPECT_TRUE(drawing::MixesIntensityScales({false, false, true, false, true}));
}

}  // namespace
