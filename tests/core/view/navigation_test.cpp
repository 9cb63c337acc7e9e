/*
 * Drives the navigation functions that change a ViewState: the full and visible mode buttons, zoom
 * out, zoom in about the centre, a clicked column or a dragged range, selection press and release,
 * and scrolling with its bound and beep. Each test builds a state with StateWith, may mark a
 * selection through Select, calls one operation and checks the resulting view edges within Eps.
 * The full range bounds the view, and the visible range bounds it as well while only the rainbow
 * is shown. The last tests cover a full range lying wholly outside the view, where a clamp would
 * invert it.
 */
#include "core/view/navigation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view {
namespace {

// Column count of the window passed to every zoom.
constexpr int CW = 632;
constexpr double Eps = 1e-9;

ViewState StateWith(double viewLeft, double viewRight, double fullLeft, double fullRight, bool spectrumShown) {
    ViewState state;
    state.ViewLeft = viewLeft;
    state.ViewRight = viewRight;
    state.FullLeft = fullLeft;
    state.FullRight = fullRight;
    state.SpectrumShown = spectrumShown;
    return state;
}

void ExpectView(const ViewState& state, double left, double right) {
    EXPECT_NEAR(state.ViewLeft, left, Eps);
    EXPECT_NEAR(state.ViewRight, right, Eps);
}

// Press then release, as one mouse click or drag; equal positions make a click.
void Select(ViewState& state, double press, double release) {
    SelectionPress(state, press);
    SelectionRelease(state, release);
}

TEST(ModeButtons, SetTheViewAndTheModeWithoutTouchingTheSelection) {
    ViewState state = StateWith(500, 510, 200, 900, false);
    // The selection is marked before both buttons and must survive them.
    Select(state, 10, 100);
    ShowFullSpectrum(state);
    EXPECT_TRUE(state.SpectrumShown);
    EXPECT_TRUE(state.FullMode);
    ExpectView(state, 200, 900);

    // The visible range comes from the units passed in, not from the state.
    ShowVisibleSpectrum(state, Units::Angstroms);
    EXPECT_TRUE(state.SpectrumShown);
    EXPECT_FALSE(state.FullMode);
    ExpectView(state, 3800, 7800);
    ShowVisibleSpectrum(state, Units::Nanometres);
    ExpectView(state, 380, 780);

    EXPECT_TRUE(state.SelectionMade);
    EXPECT_EQ(state.SelectionStart, 10);
    EXPECT_EQ(state.SelectionEnd, 100);
}

struct ZoomOutCase {
    const char* name;
    ViewState state;
    Units units;
    double left, right;
};

TEST(ZoomOut, WidensByHalfTheSpanAndClamps) {
    // Each edge moves out by half the span, so 400-500 becomes 350-550. For 120-520 the widened
    // view would be -80 to 720, and only the left edge is clamped, without shifting the other. A
    // rainbow is clamped to both the full and the visible range. A full range of 450-650 narrows
    // 180-980 to 450-650 even in visible mode.
    const std::vector<ZoomOutCase> cases = {
        {"spectrum, free", StateWith(400, 500, 100, 1000, true), Units::Nanometres, 350, 550},
        {"at the full range already", StateWith(100, 1000, 100, 1000, true), Units::Nanometres, 100, 1000},
        {"edges clamped independently", StateWith(120, 520, 100, 1000, true), Units::Nanometres, 100, 720},
        {"spectrum may leave the visible range", StateWith(400, 700, 100, 1000, true), Units::Nanometres, 250,
         850},
        {"rainbow clamps to 380-780 nm", StateWith(400, 700, 100, 1000, false), Units::Nanometres, 380, 780},
        {"rainbow clamps to 3800-7800 A", StateWith(4000, 7000, 1000, 10000, false), Units::Angstroms, 3800, 7800},
        {"visible mode narrows to a full range inside the visible range", StateWith(380, 780, 450, 650, true),
         Units::Nanometres, 450, 650},
        {"rainbow narrows to a full range inside the visible range", StateWith(380, 780, 450, 650, false),
         Units::Nanometres, 450, 650},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState state = c.state;
        ZoomOut(state, c.units);
        ExpectView(state, c.left, c.right);
    }
}

// With no selection the span halves about its centre: 380-780 has centre 580 and becomes 480-680.
TEST(ZoomIn, WithoutSelectionNarrowsAboutTheCentre) {
    ViewState state = StateWith(380, 780, 100, 1000, true);
    const ZoomInResult result = ZoomIn(state, Units::Nanometres, CW);
    EXPECT_EQ(result.Refusal, ZoomRefusal::None);
    EXPECT_TRUE(result.Redraw);
    ExpectView(state, 480, 680);
}

TEST(ZoomIn, WithoutSelectionClampsToTheFullRangeOnly) {
    // The full left bound 500 lifts the left edge from 480 and leaves the right at 680, so the
    // span drops to 180 instead of the view shifting.
    ViewState state = StateWith(380, 780, 500, 1000, false);
    ZoomIn(state, Units::Nanometres, CW);
    ExpectView(state, 500, 680);
}

struct ClickCase {
    const char* name;
    Scale scale;
    double column;
};

// A click shifts the halved view by (column - 320) pixels of the old view, the
// same amount under every scale type.
TEST(ZoomIn, AboutAClickedPointShiftsLinearlyUnderEveryScale) {
    const std::vector<ClickCase> cases = {
        {"linear, right of centre", Scale::Linear, 400},
        {"linear, left of centre", Scale::Linear, 100},
        {"linear, at the centre column", Scale::Linear, 320},
        {"log10", Scale::Log10, 400},
        {"ln", Scale::Ln, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState state = StateWith(380, 780, 100, 1000, true);
        state.ScaleType = c.scale;
        Select(state, c.column, c.column);
        // 400.0 is the span of the old view, so a click at column 400 moves the halved view about
        // 50.6 nm to the right.
        const double shift = (c.column - 320) * 400.0 / CW;
        const ZoomInResult result = ZoomIn(state, Units::Nanometres, CW);
        EXPECT_EQ(result.Refusal, ZoomRefusal::None);
        ExpectView(state, 480 + shift, 680 + shift);
        // A click is used up by the zoom.
        EXPECT_FALSE(state.SelectionMade);
    }
}

TEST(ZoomIn, AboutAClickClampsToFullAndVisibleRanges) {
    ViewState spectrum = StateWith(380, 780, 100, 650, true);
    Select(spectrum, 500, 500);
    ZoomIn(spectrum, Units::Nanometres, CW);
    // Clicking column 500 shifts 480-680 by 180*400/632 ≈ 113.9 nm; the right edge, about 793.9,
    // is cut to the full right bound 650, and the left edge is kept.
    EXPECT_NEAR(spectrum.ViewLeft, 480 + 180 * 400.0 / CW, Eps);
    EXPECT_NEAR(spectrum.ViewRight, 650, Eps);

    ViewState rainbow = StateWith(380, 780, 100, 1000, false);
    Select(rainbow, 0, 0);
    ZoomIn(rainbow, Units::Nanometres, CW);
    // Column 0 shifts the view by about -202.5 nm, so the left edge, about 277.5, is raised to 380
    // on the rainbow.
    ExpectView(rainbow, 380, 680 - 320 * 400.0 / CW);
}

TEST(ZoomIn, ToADraggedRangeUsesTheColumnsOfTheCurrentView) {
    ViewState linear = StateWith(380, 780, 100, 1000, true);
    // The drag runs right to left; columns 158 and 316 of 380-780 nm map to 480 and 580.
    Select(linear, 316, 158);
    ZoomIn(linear, Units::Nanometres, CW);
    ExpectView(linear, 480, 580);
    EXPECT_FALSE(linear.SelectionMade);

    ViewState log10 = StateWith(380, 780, 100, 1000, true);
    log10.ScaleType = Scale::Log10;
    Select(log10, 100, 316);
    ZoomIn(log10, Units::Nanometres, CW);
    // The new edges are the old view's wavelengths at the two columns, so they are computed from
    // an Axis of the view before the zoom.
    const Axis before(380, 780, Scale::Log10, CW);
    ExpectView(log10, before.ColumnToWavelength(100), before.ColumnToWavelength(316));
    EXPECT_NEAR(log10.ViewRight, 472.665, 1e-3);
}

TEST(ZoomIn, ToADraggedRangeClamps) {
    ViewState spectrum = StateWith(380, 780, 420, 700, true);
    // Columns past 632 are extrapolated: 700 maps to about 823 nm and column 0 to 380, and both
    // are then clamped to 420-700.
    Select(spectrum, 0, 700);
    ZoomIn(spectrum, Units::Nanometres, CW);
    ExpectView(spectrum, 420, 700);

    // A release right of the window reaches past the view; the rainbow's bound stops it.
    ViewState rainbow = StateWith(380, 780, 100, 1000, false);
    // 316 gives 580, and 900 gives about 949.6 nm, which is cut to 780.
    Select(rainbow, 316, 900);
    ZoomIn(rainbow, Units::Nanometres, CW);
    ExpectView(rainbow, 580, 780);
}

TEST(Selection, RightToLeftDragEqualsLeftToRight) {
    ViewState forward, backward;
    Select(forward, 50, 400);
    Select(backward, 400, 50);
    EXPECT_EQ(forward.SelectionStart, backward.SelectionStart);
    EXPECT_EQ(forward.SelectionEnd, backward.SelectionEnd);
    EXPECT_EQ(backward.SelectionStart, 50);
    EXPECT_EQ(backward.SelectionEnd, 400);
}

TEST(Selection, PositionsBelowZeroBecomeZeroAndTheRightIsNotClamped) {
    ViewState left;
    // The ends are sorted, so the release clamped to 0 becomes the start.
    Select(left, 200, -35);
    EXPECT_EQ(left.SelectionStart, 0);
    EXPECT_EQ(left.SelectionEnd, 200);

    ViewState pressLeft;
    Select(pressLeft, -5, 100);
    EXPECT_EQ(pressLeft.SelectionStart, 0);

    ViewState right;
    Select(right, 200, 700);
    // 700 lies past the 632 columns and is kept as it is.
    EXPECT_EQ(right.SelectionEnd, 700);
}

TEST(Selection, StatesAndTheWipeOfAPreviousMark) {
    ViewState state;
    // SelectionPress returns whether it wiped an earlier mark: false on the first press, true once
    // a release has left one.
    EXPECT_FALSE(SelectionPress(state, 10));
    EXPECT_TRUE(state.SelectionDragging);
    EXPECT_FALSE(state.SelectionMade);
    SelectionRelease(state, 20);
    EXPECT_FALSE(state.SelectionDragging);
    EXPECT_TRUE(state.SelectionMade);
    EXPECT_TRUE(SelectionPress(state, 30));
    EXPECT_FALSE(state.SelectionMade);
    EXPECT_TRUE(state.SelectionDragging);
}

TEST(ZoomIn, BelowTheMinimumSpanIsRefusedAndKeepsTheSelection) {
    // A span of 0.0009 nm is refused before the selection is used, with no redraw because nothing
    // changed.
    ViewState state = StateWith(500.0, 500.0009, 100, 1000, true);
    Select(state, 100, 300);
    const ZoomInResult refused = ZoomIn(state, Units::Nanometres, CW);
    EXPECT_EQ(refused.Refusal, ZoomRefusal::SpanTooSmall);
    EXPECT_FALSE(refused.Redraw);
    ExpectView(state, 500.0, 500.0009);
    EXPECT_TRUE(state.SelectionMade);
    EXPECT_EQ(state.SelectionStart, 100);
    EXPECT_EQ(state.SelectionEnd, 300);

    // Once the view is wide enough again the kept selection is used.
    state.ViewRight = 500.0 + CW * 0.01;
    // At 0.01 nm per column, columns 100 and 300 give 501 and 503.
    const ZoomInResult used = ZoomIn(state, Units::Nanometres, CW);
    EXPECT_EQ(used.Refusal, ZoomRefusal::None);
    ExpectView(state, 501.0, 503.0);
}

TEST(ZoomIn, ASelectionNarrowerThanTheMinimumRangeIsRefused) {
    // 0.0003 nm over three columns at 0.0001 nm per column.
    ViewState state = StateWith(500.0, 500.0 + CW * 0.0001, 100, 1000, true);
    Select(state, 100, 103);
    // Here the view span passes but the selected range does not; the mark is cleared and a redraw
    // is requested to remove it.
    const ZoomInResult refused = ZoomIn(state, Units::Nanometres, CW);
    EXPECT_EQ(refused.Refusal, ZoomRefusal::RangeTooSmall);
    EXPECT_TRUE(refused.Redraw);
    ExpectView(state, 500.0, 500.0 + CW * 0.0001);
    EXPECT_FALSE(state.SelectionMade);

    // With no selection the next zoom halves the view about its centre, moving each edge in by a
    // quarter of the span.
    const ZoomInResult next = ZoomIn(state, Units::Nanometres, CW);
    EXPECT_EQ(next.Refusal, ZoomRefusal::None);
    ExpectView(state, 500.0 + CW * 0.0001 / 4, 500.0 + CW * 0.0001 * 3 / 4);
}

struct ScrollCase {
    const char* name;
    ViewState state;
    Units units;
    bool left;
    double viewLeft, viewRight;
    bool beep;
};

TEST(Scroll, MovesATenthOfTheSpanAndStopsAtTheBoundWithABeep) {
    // The step is a tenth of the span, 10 nm for 500-600. A step past a bound moves the view onto
    // the bound, keeping its span, and beeps. Landing on the bound exactly also beeps: 110-210
    // steps to 100-200. The rainbow stops at 380 nm or 7800 Å, while the spectrum stops only at
    // the full range.
    const std::vector<ScrollCase> cases = {
        {"left, free", StateWith(500, 600, 100, 1000, true), Units::Nanometres, true, 490, 590, false},
        {"right, free", StateWith(500, 600, 100, 1000, true), Units::Nanometres, false, 510, 610, false},
        {"left to the full range", StateWith(105, 205, 100, 1000, true), Units::Nanometres, true, 100, 200, true},
        {"right to the full range", StateWith(895, 995, 100, 1000, true), Units::Nanometres, false, 900, 1000,
         true},
        {"left, landing on the bound exactly", StateWith(110, 210, 100, 1000, true), Units::Nanometres, true, 100,
         200, true},
        {"rainbow left past 380 nm", StateWith(390, 590, 100, 1000, false), Units::Nanometres, true, 380, 580,
         true},
        {"rainbow right past 7800 A", StateWith(5000, 7700, 100, 10000, false), Units::Angstroms, false, 5100,
         7800, true},
        {"spectrum may scroll out of the visible range", StateWith(390, 590, 100, 1000, true), Units::Nanometres,
         true, 370, 570, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewState state = c.state;
        const double span = state.ViewRight - state.ViewLeft;
        const bool beep = c.left ? ScrollLeft(state, c.units) : ScrollRight(state, c.units);
        EXPECT_EQ(beep, c.beep);
        ExpectView(state, c.viewLeft, c.viewRight);
        // Stopping at a bound never changes the span.
        EXPECT_NEAR(state.ViewRight - state.ViewLeft, span, Eps);
    }
}

TEST(Scroll, ReachingTheBoundDisablesThatScrollButton) {
    ViewState state = StateWith(390, 590, 100, 1000, false);
    EXPECT_TRUE(EnableScrollButtons(state, Units::Nanometres).LeftEnabled);
    EXPECT_TRUE(ScrollLeft(state, Units::Nanometres));
    const ScrollButtonStates buttons = EnableScrollButtons(state, Units::Nanometres);
    // Only the button toward the reached bound is disabled.
    EXPECT_FALSE(buttons.LeftEnabled);
    EXPECT_TRUE(buttons.RightEnabled);
}

TEST(Scroll, ManyStepsKeepTheSpan) {
    ViewState state = StateWith(300, 340, 100, 1000, true);
    // 500 steps of 4 nm are more than enough to reach either bound, and the final span check shows
    // that the repeated stops keep the span up to rounding.
    for (int i = 0; i < 500; ++i) ScrollRight(state, Units::Nanometres);
    EXPECT_NEAR(state.ViewRight, 1000, Eps);
    for (int i = 0; i < 500; ++i) ScrollLeft(state, Units::Nanometres);
    EXPECT_NEAR(state.ViewLeft, 100, Eps);
    EXPECT_NEAR(state.ViewRight - state.ViewLeft, 40, 1e-6);
}

struct ApartCase {
    const char* name;
    double fullLeft, fullRight;
    bool spectrumShown;
    bool zoomIn;
};

// An element whose lines all lie outside the view (all ultraviolet, say) in
// visible-spectrum mode: a clamp that would invert the view leaves it as it was.
TEST(ViewApartFromFullRange, ClampsNeverInvertTheView) {
    const std::vector<ApartCase> cases = {
        {"zoom in, lines below the view", 100, 200, true, true},
        {"zoom in, lines above the view", 900, 1000, true, true},
        {"zoom out on the rainbow, lines below", 100, 200, false, false},
        {"zoom out on the rainbow, lines above", 1500, 1600, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each clamp would invert the view. Zooming in gives 480-680, and clamping it to 100-200
        // puts the left edge above the right. The same happens when 180-980 is clamped against
        // 1500-1600 on the rainbow. So the view stays 380-780.
        ViewState state = StateWith(380, 780, c.fullLeft, c.fullRight, c.spectrumShown);
        if (c.zoomIn) {
            EXPECT_EQ(ZoomIn(state, Units::Nanometres, CW).Refusal, ZoomRefusal::None);
        } else {
            ZoomOut(state, Units::Nanometres);
        }
        ExpectView(state, 380, 780);
    }
}

TEST(ViewApartFromFullRange, ClickZoomAndLaterOperationsKeepAPositiveSpan) {
    ViewState state = StateWith(380, 780, 100, 200, true);
    // A click at 320 would give 480-680 before the clamp to 100-200, so the view stays as it was,
    // but the click is still used up.
    Select(state, 320, 320);
    ZoomIn(state, Units::Nanometres, CW);
    ExpectView(state, 380, 780);
    EXPECT_FALSE(state.SelectionMade);

    Select(state, 100, 500);
    ZoomIn(state, Units::Nanometres, CW);
    EXPECT_LT(state.ViewLeft, state.ViewRight);

    // Zoom out of a spectrum still moves toward the lines where the clamp leaves a span.
    ZoomOut(state, Units::Nanometres);
    // From 380-780 the widened view is 180-980. Clamping to 100-200 leaves the left edge at 180
    // and cuts the right to 200, a positive span of 20 nm.
    ExpectView(state, 180, 200);
    // The Axis is built straight from the state and must be valid after the clamp.
    EXPECT_TRUE(Axis(state, CW).Valid());
}

}  // namespace
}  // namespace view
