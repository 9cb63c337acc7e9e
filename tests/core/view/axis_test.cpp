#include <cmath>
#include <gtest/gtest.h>

#include "core/view/axis.h"

namespace {

using namespace view;

TEST(LogWarps, ReferenceValues) {
    const struct {
        double In;
        int Type;
        double Forward, Inverse;
    } cases[] = {
        {0.5, ScaleLog10, 0.747222, 0.231662}, {0.5, ScaleLn, 0.653562, 0.341497},
        {0.1, ScaleLog10, 0.289065, -1},       {0.1, ScaleLn, 0.183098, -1},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(LogTransform(c.In, c.Type), c.Forward, 1e-6);
        if (c.Inverse >= 0) {
            EXPECT_NEAR(InverseLogTransform(c.In, c.Type), c.Inverse, 1e-6);
        }
    }
    for (int type : {ScaleLog10, ScaleLn, 7}) {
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
    for (const auto& c : cases) {
        EXPECT_EQ(Axis(380, 780, ScaleLinear, 632).WavelengthToColumn(c.Wavelength), c.Linear);
        EXPECT_EQ(Axis(380, 780, ScaleLog10, 632).WavelengthToColumn(c.Wavelength), c.Log10);
        EXPECT_EQ(Axis(380, 780, ScaleLn, 632).WavelengthToColumn(c.Wavelength), c.Ln);
    }
}

TEST(Axis, WavelengthsOfColumnsUnderTheThreeScales) {
    const struct {
        double Column, Linear, Log10, Ln;
    } cases[] = {{316, 580.0, 472.665, 516.599}, {100, 443.291, 398.457, 413.986}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Axis(380, 780, ScaleLinear, 632).ColumnToWavelength(c.Column), c.Linear, 5e-4);
        EXPECT_NEAR(Axis(380, 780, ScaleLog10, 632).ColumnToWavelength(c.Column), c.Log10, 5e-4);
        EXPECT_NEAR(Axis(380, 780, ScaleLn, 632).ColumnToWavelength(c.Column), c.Ln, 5e-4);
    }
}

TEST(Axis, EdgesMapToThemselvesUnderEveryScale) {
    for (int type : {ScaleLinear, ScaleLog10, ScaleLn}) {
        const Axis axis(3800, 7800, type, 632);
        EXPECT_DOUBLE_EQ(axis.ColumnToWavelength(0), 3800.0);
        EXPECT_NEAR(axis.ColumnToWavelength(632), 7800.0, 1e-9);
        EXPECT_NEAR(axis.WavelengthToX(7800), 632.0, 1e-9);
        EXPECT_EQ(axis.WavelengthToColumn(std::nextafter(7800.0, 0.0)), 631);
    }
}

TEST(Axis, LinesInOneLinearColumnShareTheirWarpedColumn) {
    const Axis axis(380, 780, ScaleLog10, 632);
    // 499.8 and 500.2 both fall into linear column 189, so into one warped column.
    EXPECT_EQ(axis.WavelengthToColumn(499.8), 364);
    EXPECT_EQ(axis.WavelengthToColumn(500.2), 364);
}

TEST(Axis, AViewWithoutAPositiveSpanNeverDivides) {
    for (double right : {500.0, 400.0}) {
        const Axis axis(500, right, ScaleLog10, 632);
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
    EXPECT_EQ(EnableScrollButtons(s, UnitsNanometres).LeftEnabled, false);
    EXPECT_EQ(EnableScrollButtons(s, UnitsNanometres).RightEnabled, false);
    s.SpectrumShown = true;
    EXPECT_EQ(EnableScrollButtons(s, UnitsNanometres).LeftEnabled, true);
    EXPECT_EQ(EnableScrollButtons(s, UnitsNanometres).RightEnabled, true);
    s.SpectrumShown = false;
    s.ViewLeft = 3900;
    s.ViewRight = 7000;
    EXPECT_TRUE(EnableScrollButtons(s, UnitsAngstroms).LeftEnabled);
    EXPECT_TRUE(EnableScrollButtons(s, UnitsAngstroms).RightEnabled);
}

TEST(ScaleType, CyclesLinearLog10LnAndAlwaysLeavesLinearForLog10) {
    ViewState s;
    bool logScale = false;
    int logType = 1;  // the natural logarithm stored while the scale is linear
    s.LogType = 2;
    const struct {
        int Type;
        bool LogScale;
        int LogType;
    } expected[] = {{ScaleLog10, true, 0}, {ScaleLn, true, 1}, {ScaleLinear, false, 1}, {ScaleLog10, true, 0}};
    for (const auto& e : expected) {
        CycleScaleType(s, logScale, logType);
        EXPECT_EQ(s.ScaleType(), e.Type);
        EXPECT_EQ(logScale, e.LogScale);
        EXPECT_EQ(logType, e.LogType);
    }
}

TEST(Units, SwitchingConvertsTheViewAndTheSuffix) {
    ViewState s;
    EXPECT_TRUE(ChangeScaleUnits(s, UnitsAngstroms));
    EXPECT_DOUBLE_EQ(s.ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(s.ViewRight, 7800.0);
    EXPECT_EQ(s.UnitSuffix, " \u00C5");
    EXPECT_FALSE(ChangeScaleUnits(s, UnitsAngstroms));
    EXPECT_TRUE(ChangeScaleUnits(s, UnitsNanometres));
    EXPECT_NEAR(s.ViewLeft, 380.0, 1e-12);
    EXPECT_NEAR(s.ViewRight, 780.0, 1e-12);
    EXPECT_EQ(s.UnitSuffix, " nm");
    EXPECT_EQ(VisibleRangeIn(UnitsAngstroms), (std::pair<double, double>{3800.0, 7800.0}));
}

TEST(Units, ScaleSettingsGiveTheScaleType) {
    ViewState s;
    ApplyScaleSettings(s, true, 1);
    EXPECT_EQ(s.ScaleType(), ScaleLn);
    ApplyScaleSettings(s, true, 0);
    EXPECT_EQ(s.ScaleType(), ScaleLog10);
    ApplyScaleSettings(s, false, 1);
    EXPECT_EQ(s.ScaleType(), ScaleLinear);
}

}  // namespace
