#include "core/drawing/absorption.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/view/axis.h"

#include "pixel_canvas.h"

namespace {

using drawing::Columns;
using drawing::RainbowInput;
using drawing::Rgb;
using testing_canvas::PixelCanvas;

constexpr Rgb Junk{9, 9, 9};
const drawing::Geometry Layout;

RainbowInput Input(bool colouring, bool darker) {
    RainbowInput input;
    input.Switches = {colouring, darker};
    return input;
}

PixelCanvas Rainbow(const RainbowInput& input) {
    PixelCanvas canvas(Layout.WindowWidth, Layout.StripBottom, Junk);
    drawing::DrawRainbow(input, canvas);
    return canvas;
}

PixelCanvas Absorption(const RainbowInput& input, const Columns& columns) {
    PixelCanvas canvas(Layout.WindowWidth, Layout.StripBottom, Junk);
    drawing::DrawAbsorption(input, columns, canvas);
    return canvas;
}

// A column with a line at the given emission level.
void Line(Columns& columns, int x, std::int32_t level) {
    drawing::SpectrumColumn& column = columns[static_cast<std::size_t>(x)];
    column.LineCount = 1;
    column.IntensitySum = 10;
    column.Level = level;
}

void ExpectSamePixels(const PixelCanvas& a, const PixelCanvas& b) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << "," << y;
}

TEST(AbsorbedColor, ScalesEachChannelByWhatTheLevelLeaves) {
    const struct {
        Rgb Rainbow;
        std::int32_t Level;
        Rgb Expected;
    } cases[] = {
        {{255, 255, 0}, 50, {127, 127, 0}},   // 127.5 truncated
        {{255, 0, 255}, 1, {252, 0, 252}},    // 252.45
        {{76, 0, 76}, 30, {53, 0, 53}},       // 53.2
        {{255, 255, 255}, 99, {2, 2, 2}},     // 2.55
        {{255, 255, 255}, 100, {0, 0, 0}},
        {{255, 128, 7}, 250, {0, 0, 0}},      // above 100 counts as 100
        {{255, 128, 7}, -3, {252, 126, 6}},   // below 1 counts as 1
        {{255, 128, 7}, 0, {255, 128, 7}},    // the emission pass leaves it black: no line to see
    };
    for (const auto& c : cases)
        EXPECT_EQ(drawing::AbsorbedColor(c.Rainbow, c.Level), c.Expected) << "level " << c.Level;
}

TEST(DrawAbsorption, WithoutLinesIsTheRainbowPixelForPixel) {
    const Columns empty{};
    for (const bool colouring : {true, false})
        for (const bool darker : {true, false}) {
            SCOPED_TRACE(testing::Message() << "colouring " << colouring << " darker " << darker);
            ExpectSamePixels(Absorption(Input(colouring, darker), empty), Rainbow(Input(colouring, darker)));
        }
}

TEST(DrawAbsorption, LineColumnsAreTheRainbowDarkenedByTheirLevel) {
    for (const bool darker : {true, false}) {
        SCOPED_TRACE(testing::Message() << "darker " << darker);
        const RainbowInput input = Input(true, darker);
        Columns columns{};
        Line(columns, 0, 50);    // 380 nm, under the darkened border when that is on
        Line(columns, 100, 30);
        Line(columns, 316, 75);  // 580 nm, yellow
        Line(columns, 317, 0);   // a line the exposure leaves unlit
        Line(columns, 631, 120);
        const PixelCanvas rainbow = Rainbow(input), absorption = Absorption(input, columns);
        for (int x = 0; x < Layout.ClientWidth; ++x) {
            const Rgb expected =
                drawing::AbsorbedColor(rainbow.At(x, Layout.BandTop()), columns[static_cast<std::size_t>(x)].Level);
            for (int y = Layout.BandTop(); y < Layout.BaseRow(); ++y)
                ASSERT_EQ(absorption.At(x, y), expected) << x << "," << y;
        }
        EXPECT_EQ(absorption.At(0, Layout.BandTop()), darker ? (Rgb{38, 0, 38}) : (Rgb{127, 0, 127}));
        EXPECT_EQ(absorption.At(316, Layout.BandTop()), (Rgb{63, 63, 0}));
        EXPECT_EQ(absorption.At(317, Layout.BandTop()), rainbow.At(317, Layout.BandTop()));
        EXPECT_EQ(absorption.At(631, Layout.BandTop()), (Rgb{0, 0, 0}));
        // The ruler and the rows above the band are the rainbow pass's.
        for (int x = 0; x < Layout.WindowWidth; ++x) {
            ASSERT_EQ(absorption.At(x, Layout.BandTop() - 1), Junk) << x;
            for (int y = Layout.BaseRow(); y < Layout.StripBottom; ++y) ASSERT_EQ(absorption.At(x, y), rainbow.At(x, y));
        }
    }
}

TEST(DrawAbsorption, ColouringOffDarkensAWhiteStrip) {
    Columns columns{};
    Line(columns, 200, 40);
    const PixelCanvas canvas = Absorption(Input(false, true), columns);
    for (int x = 0; x < Layout.ClientWidth; ++x)
        ASSERT_EQ(canvas.At(x, Layout.BandTop()), x == 200 ? (Rgb{153, 153, 153}) : (Rgb{255, 255, 255})) << x;
}

TEST(DrawAbsorption, ViewWithoutPositiveSpanDrawsNoBand) {
    RainbowInput input = Input(true, true);
    input.Ruler.ViewLeft = input.Ruler.ViewRight = 500.0;
    Columns columns{};
    Line(columns, 0, 50);
    const PixelCanvas canvas = Absorption(input, columns);
    for (int x = 0; x < Layout.ClientWidth; ++x) ASSERT_EQ(canvas.At(x, Layout.BandTop()), Junk) << x;
    EXPECT_EQ(canvas.At(0, Layout.BaseRow()), (Rgb{255, 255, 0}));
}

}  // namespace

namespace {

// 380..780 nm over 632 columns: a wavelength's column is (nm - 380) * 632 / 400, truncated.
drawing::RulerInput VisibleRuler(double left = 380.0, double right = 780.0) {
    drawing::RulerInput ruler;
    ruler.ViewLeft = left;
    ruler.ViewRight = right;
    ruler.Layout = Layout;
    return ruler;
}

struct LetterCase {
    const char* Name;
    drawing::RulerInput Ruler;
    view::Units Units;
    std::vector<drawing::LetterMark> Marks;
    std::vector<std::string> Drawn;  // in order
};

class LetterMarks : public ::testing::TestWithParam<LetterCase> {};

TEST_P(LetterMarks, AreCentredOverTheirColumnsAndNeverOverlap) {
    const LetterCase& c = GetParam();
    PixelCanvas canvas(Layout.WindowWidth, Layout.StripBottom, Junk);
    drawing::DrawLetterMarks(c.Ruler, c.Units, c.Marks, canvas);
    std::vector<std::string> drawn;
    int lastRight = -1;
    for (const auto& text : canvas.Texts()) {
        drawn.push_back(text.Text);
        EXPECT_GE(text.X, lastRight) << text.Text << " overlaps the letter before it";
        lastRight = text.X + canvas.TextWidth(text.Text);
        EXPECT_EQ(text.Y, Layout.BandTop() + 2);
        // The tick below the letter stands in the mark's own column.
        const auto mark = std::find_if(c.Marks.begin(), c.Marks.end(), [&](const auto& m) { return m.Text == text.Text; });
        const double perNm = c.Units == view::Units::Nanometres ? 1.0 : 10.0;
        const int column = view::Axis(c.Ruler.ViewLeft, c.Ruler.ViewRight, c.Ruler.ScaleType, Layout.ClientWidth)
                               .WavelengthToColumn(mark->Nm * perNm);
        EXPECT_EQ(text.X, column - canvas.TextWidth(text.Text) / 2) << text.Text;
        EXPECT_EQ(canvas.At(column, Layout.BandTop() + 2 + 14 + 5), (Rgb{255, 255, 255})) << text.Text << "'s tick";
    }
    EXPECT_EQ(drawn, c.Drawn);
}

INSTANTIATE_TEST_SUITE_P(
    , LetterMarks,
    ::testing::Values(
        LetterCase{"InView", VisibleRuler(), view::Units::Nanometres,
                   {{"F", 486.134}, {"D2", 588.995}, {"C", 656.281}}, {"F", "D2", "C"}},
        LetterCase{"OutsideTheViewLeftOut", VisibleRuler(500.0, 700.0), view::Units::Nanometres,
                   {{"F", 486.134}, {"D2", 588.995}, {"A", 759.37}}, {"D2"}},
        // D1 lies 0.6 nm, a column, from D2: only a zoom shows both.
        LetterCase{"ACrowdedLetterLeftOut", VisibleRuler(), view::Units::Nanometres,
                   {{"D2", 588.995}, {"D1", 589.592}, {"C", 656.281}}, {"D2", "C"}},
        LetterCase{"ZoomedInShowsBoth", VisibleRuler(585.0, 595.0), view::Units::Nanometres,
                   {{"D2", 588.995}, {"D1", 589.592}}, {"D2", "D1"}},
        LetterCase{"Angstroms", VisibleRuler(3800.0, 7800.0), view::Units::Angstroms, {{"C", 656.281}}, {"C"}}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
