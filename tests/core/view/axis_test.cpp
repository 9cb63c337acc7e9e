/*
 * Checks the wavelength axis of a view: the log warps that map the unit interval onto itself, and
 * the mapping between wavelengths and the columns of a 632-column window under linear, base-10 and
 * natural-log scales. Most cases build an Axis from a left and right wavelength, a scale and a
 * column count, then compare its conversions against worked values. The remaining tests cover the
 * helpers that enable the scroll buttons, cycle, store and reload the scale type, and switch
 * between nanometres and ångströms.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "core/view/axis.h"

namespace {

using namespace view;

TEST(LogWarps, ReferenceValues) {
    // A negative Inverse marks a case whose inverse is not checked; the loop below skips it.
    const struct {
        double In;
        Scale Type;
        double Forward, Inverse;
    } cases[] = {
        {0.5, Scale::Log10, 0.747222, 0.231662}, {0.5, Scale::Ln, 0.653562, 0.341497},
        {0.1, Scale::Log10, 0.289065, -1},       {0.1, Scale::Ln, 0.183098, -1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LogTransform(c.In, c.Type), c.Forward, 1e-6);
        if (c.Inverse >= 0) {
            EXPECT_NEAR(InverseLogTransform(c.In, c.Type), c.Inverse, 1e-6);
        }
    }
    // Both warps and the linear scale keep 0 and 1 fixed, and the inverse undoes the forward warp,
    // so the edges of a view never move under any scale.
    for (Scale type : {Scale::Log10, Scale::Ln, Scale::Linear}) {
        EXPECT_DOUBLE_EQ(LogTransform(0, type), 0.0);
        EXPECT_NEAR(LogTransform(1, type), 1.0, 1e-15);
        EXPECT_NEAR(InverseLogTransform(LogTransform(0.3, type), type), 0.3, 1e-12);
    }
}

TEST(Axis, ColumnsOfTheVisibleRangeUnderTheThreeScales) {
    const struct {
        double Wavelength;
        int Linear, Log10, Ln;
    } cases[] = {{500, 189, 364, 286}, {400, 31, 105, 60}};
    // Linear columns are the fraction of 380-780 nm times 632, rounded down: 500 nm gives
    // 120/400*632 = 189.6, so 189, and 400 nm gives 31.6, so 31.
    for (const auto& c : cases) {
        EXPECT_EQ(Axis(380, 780, Scale::Linear, 632).WavelengthToColumn(c.Wavelength), c.Linear);
        EXPECT_EQ(Axis(380, 780, Scale::Log10, 632).WavelengthToColumn(c.Wavelength), c.Log10);
        EXPECT_EQ(Axis(380, 780, Scale::Ln, 632).WavelengthToColumn(c.Wavelength), c.Ln);
    }
}

TEST(Axis, WavelengthsOfColumnsUnderTheThreeScales) {
    const struct {
        double Column, Linear, Log10, Ln;
    } cases[] = {{316, 580.0, 472.665, 516.599}, {100, 443.291, 398.457, 413.986}};
    // Column 316 is half of 632, so the linear wavelength is the midpoint, 580 nm; column 100
    // gives 380 + 100/632*400 = 443.291 nm.
    for (const auto& c : cases) {
        EXPECT_NEAR(Axis(380, 780, Scale::Linear, 632).ColumnToWavelength(c.Column), c.Linear, 5e-4);
        EXPECT_NEAR(Axis(380, 780, Scale::Log10, 632).ColumnToWavelength(c.Column), c.Log10, 5e-4);
        EXPECT_NEAR(Axis(380, 780, Scale::Ln, 632).ColumnToWavelength(c.Column), c.Ln, 5e-4);
    }
}

TEST(Axis, EdgesMapToThemselvesUnderEveryScale) {
    for (Scale type : {Scale::Linear, Scale::Log10, Scale::Ln}) {
        const Axis axis(3800, 7800, type, 632);
        EXPECT_DOUBLE_EQ(axis.ColumnToWavelength(0), 3800.0);
        EXPECT_NEAR(axis.ColumnToWavelength(632), 7800.0, 1e-9);
        EXPECT_NEAR(axis.WavelengthToX(7800), 632.0, 1e-9);
        // Column 632 is the right edge as a position, but the last column index is 631, which is
        // where a wavelength just below the right edge lands.
        EXPECT_EQ(axis.WavelengthToColumn(std::nextafter(7800.0, 0.0)), 631);
    }
}

TEST(Axis, LinesInOneLinearColumnShareTheirWarpedColumn) {
    const Axis axis(380, 780, Scale::Log10, 632);
    // 499.8 and 500.2 both fall into linear column 189, so into one warped column.
    EXPECT_EQ(axis.WavelengthToColumn(499.8), 364);
    EXPECT_EQ(axis.WavelengthToColumn(500.2), 364);
}

TEST(Axis, AViewWithoutAPositiveSpanNeverDivides) {
    for (double right : {500.0, 400.0}) {
        // A zero span (500 to 500) and an inverted one (500 to 400) both fail Valid, and the
        // conversions then return 0 or a finite value instead of dividing by the span.
        const Axis axis(500, right, Scale::Log10, 632);
        EXPECT_FALSE(axis.Valid());
        EXPECT_EQ(axis.WavelengthToColumn(450), 0);
        EXPECT_EQ(axis.WavelengthToX(450), 0.0);
        EXPECT_TRUE(std::isfinite(axis.ColumnToWavelength(300)));
    }
}

TEST(ScrollButtons, BoundsAreTheFullRangeForASpectrumAndTheVisibleRangeForTheRainbow) {
    ViewState s;
    s.FullLeft = 300;
    s.FullRight = 900;
    s.ViewLeft = 380;
    s.ViewRight = 780;
    // While only the rainbow is shown, the bounds are the visible range, so a view of exactly
    // 380-780 nm disables both buttons; showing the spectrum widens the bounds to 300-900.
    EXPECT_EQ(EnableScrollButtons(s, Units::Nanometres).LeftEnabled, false);
    EXPECT_EQ(EnableScrollButtons(s, Units::Nanometres).RightEnabled, false);
    s.SpectrumShown = true;
    EXPECT_EQ(EnableScrollButtons(s, Units::Nanometres).LeftEnabled, true);
    EXPECT_EQ(EnableScrollButtons(s, Units::Nanometres).RightEnabled, true);
    s.SpectrumShown = false;
    s.ViewLeft = 3900;
    s.ViewRight = 7000;
    EXPECT_TRUE(EnableScrollButtons(s, Units::Angstroms).LeftEnabled);
    EXPECT_TRUE(EnableScrollButtons(s, Units::Angstroms).RightEnabled);
}

TEST(ScaleType, CyclesLinearLog10LnAndAlwaysLeavesLinearForLog10) {
    ViewState s;
    bool logScale = false;
    LogBase logBase = LogBase::Ln;  // the natural logarithm stored while the scale is linear
    const struct {
        Scale Type;
        bool LogScale;
        LogBase Base;
    } expected[] = {{Scale::Log10, true, LogBase::Log10},
                    {Scale::Ln, true, LogBase::Ln},
                    {Scale::Linear, false, LogBase::Ln},
                    {Scale::Log10, true, LogBase::Log10}};
    // The first step from a default ViewState gives Log10, and the step to linear keeps the
    // natural-log base rather than resetting it.
    for (const auto& e : expected) {
        CycleScaleType(s, logScale, logBase);
        EXPECT_EQ(s.ScaleType, e.Type);
        EXPECT_EQ(logScale, e.LogScale);
        EXPECT_EQ(logBase, e.Base);
    }
}

TEST(Units, SwitchingConvertsTheViewAndTheSuffix) {
    ViewState s;
    // The view is converted by a factor of ten, and the call returns true only when the units
    // actually change.
    EXPECT_TRUE(ChangeScaleUnits(s, Units::Angstroms));
    EXPECT_DOUBLE_EQ(s.ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(s.ViewRight, 7800.0);
    EXPECT_EQ(s.WavelengthUnits, Units::Angstroms);
    EXPECT_STREQ(UnitSuffix(s.WavelengthUnits), " \u00C5");
    EXPECT_FALSE(ChangeScaleUnits(s, Units::Angstroms));
    EXPECT_TRUE(ChangeScaleUnits(s, Units::Nanometres));
    EXPECT_NEAR(s.ViewLeft, 380.0, 1e-12);
    EXPECT_NEAR(s.ViewRight, 780.0, 1e-12);
    EXPECT_EQ(s.WavelengthUnits, Units::Nanometres);
    EXPECT_STREQ(UnitSuffix(s.WavelengthUnits), " nm");
    EXPECT_EQ(VisibleRangeIn(Units::Angstroms), (std::pair<double, double>{3800.0, 7800.0}));
}

TEST(Units, ScaleSettingsGiveTheScaleType) {
    ViewState s;
    ApplyScaleSettings(s, true, LogBase::Ln);
    EXPECT_EQ(s.ScaleType, Scale::Ln);
    ApplyScaleSettings(s, true, LogBase::Log10);
    EXPECT_EQ(s.ScaleType, Scale::Log10);
    // With logScale false the base is ignored.
    ApplyScaleSettings(s, false, LogBase::Ln);
    EXPECT_EQ(s.ScaleType, Scale::Linear);
}

// What the settings keep of each scale is what gives that scale back.
TEST(ScaleType, EveryScaleComesBackFromTheSettingsItWrites) {
    for (Scale scale : {Scale::Linear, Scale::Log10, Scale::Ln}) {
        for (LogBase stored : {LogBase::Log10, LogBase::Ln}) {
            // logScale starts opposite to what each scale needs, so the check passes only if
            // WriteScaleSettings sets the flag itself.
            bool logScale = scale == Scale::Linear;
            LogBase logBase = stored;
            WriteScaleSettings(scale, logScale, logBase);
            ViewState s;
            ApplyScaleSettings(s, logScale, logBase);
            EXPECT_EQ(s.ScaleType, scale);
            if (scale == Scale::Linear) {
                EXPECT_EQ(logBase, stored) << "a linear scale keeps the stored base";
            }
        }
    }
}

}  // namespace
