#include "core/drawing/rainbow.h"

#include <gtest/gtest.h>

#include "pixel_canvas.h"
#include "core/view/axis.h"

namespace {

using drawing::RainbowInput;
using drawing::Rgb;
using testing_canvas::PixelCanvas;

constexpr Rgb Junk{9, 9, 9};
const drawing::Geometry Layout;

RainbowInput Input(bool colouring, bool darker, double left = 380.0, double right = 780.0) {
    RainbowInput input;
    input.Switches = {colouring, darker};
    input.Ruler.ViewLeft = left;
    input.Ruler.ViewRight = right;
    return input;
}

PixelCanvas Draw(const RainbowInput& input) {
    PixelCanvas canvas(Layout.WindowWidth, Layout.StripBottom, Junk);
    drawing::DrawRainbow(input, canvas);
    return canvas;
}

// The colour of column x, checked to fill exactly the band's rows.
Rgb Column(const PixelCanvas& canvas, int x) {
    const Rgb color = canvas.At(x, Layout.BandTop());
    for (int y = Layout.BandTop(); y < Layout.BaseRow(); ++y) EXPECT_EQ(canvas.At(x, y), color) << x << "," << y;
    EXPECT_EQ(canvas.At(x, Layout.BandTop() - 1), Junk) << x;
    return color;
}

TEST(DrawRainbow, WhiteLightOverTheVisibleRange) {
    const PixelCanvas canvas = Draw(Input(true, false));
    EXPECT_EQ(Column(canvas, 316), (Rgb{255, 255, 0}));  // 580 nm
    EXPECT_EQ(Column(canvas, 0), (Rgb{255, 0, 255}));    // 380 nm
    EXPECT_EQ(Column(canvas, 631), (Rgb{255, 0, 0}));
    EXPECT_EQ(canvas.At(Layout.ClientWidth, Layout.BandTop()), Junk);
    EXPECT_EQ(canvas.At(0, Layout.BaseRow()), (Rgb{255, 255, 0}));  // the default ruler colour
}

TEST(DrawRainbow, DarkerBordersDarkenBelow420AndAbove700) {
    const PixelCanvas canvas = Draw(Input(true, true));
    EXPECT_EQ(Column(canvas, 0), (Rgb{76, 0, 76}));
    EXPECT_EQ(Column(canvas, 316), (Rgb{255, 255, 0}));
    for (int x = 0; x < Layout.ClientWidth; ++x) {
        const double nm = 380.0 + x * 400.0 / 632.0;
        const Rgb c = Column(canvas, x);
        if (nm < 420.0) {
            EXPECT_LT(c.B, 255) << x;
        }
        if (nm > 700.0) {
            EXPECT_LT(c.R, 255) << x;
        }
    }

    const PixelCanvas zoomed = Draw(Input(true, true, 380.0, 400.0));
    for (int x = 0; x < Layout.ClientWidth; ++x) EXPECT_LT(Column(zoomed, x).B, 255) << x;
}

TEST(DrawRainbow, ColouringOffIsAWhiteStrip) {
    const PixelCanvas canvas = Draw(Input(false, true));
    for (int x = 0; x < Layout.ClientWidth; ++x) ASSERT_EQ(Column(canvas, x), (Rgb{255, 255, 255})) << x;
}

TEST(DrawRainbow, AngstromsMatchNanometres) {
    const PixelCanvas nm = Draw(Input(true, true));
    RainbowInput angstroms = Input(true, true, 3800.0, 7800.0);
    angstroms.ScaleUnits = view::Units::Angstroms;
    angstroms.Ruler.UnitSuffix = view::SuffixAngstrom;
    const PixelCanvas a = Draw(angstroms);
    for (int x = 0; x < Layout.ClientWidth; ++x) EXPECT_EQ(Column(a, x), Column(nm, x)) << x;
}

TEST(DrawRainbow, LogScaleStretchesTheBlueEnd) {
    RainbowInput input = Input(true, false);
    input.Ruler.ScaleType = view::Scale::Log10;
    const PixelCanvas canvas = Draw(input);
    // Column 316 shows 472.665 nm under log10: blue-cyan, no red.
    const Rgb c = Column(canvas, 316);
    EXPECT_EQ(c.R, 0);
    EXPECT_EQ(c.B, 255);
    EXPECT_EQ(c.G, static_cast<int>((472.665 - 440.0) * 0.02 * 255.0));
}

TEST(DrawRainbow, ViewWithoutPositiveSpanDrawsNoBand) {
    const PixelCanvas canvas = Draw(Input(true, true, 500.0, 500.0));
    for (int x = 0; x < Layout.ClientWidth; ++x) ASSERT_EQ(canvas.At(x, Layout.BandTop()), Junk) << x;
    EXPECT_EQ(canvas.At(0, Layout.BaseRow()), (Rgb{255, 255, 0}));
}

}  // namespace
