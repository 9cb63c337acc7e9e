#include "core/inspection/line_cursor.h"
#include "core/view/axis.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using drawing::Columns;
using inspection::FirstLineColumn;
using inspection::LastLineColumn;
using inspection::NextLineColumnLeft;
using inspection::NextLineColumnRight;

// Columns with one line in each of the given columns; on the heap, as the array is large.
std::unique_ptr<Columns> WithLines(std::initializer_list<int> lineColumns) {
    auto columns = std::make_unique<Columns>();
    for (const int x : lineColumns) {
        drawing::SpectrumColumn& column = (*columns)[static_cast<std::size_t>(x)];
        column.LineCount = 1;
        column.IntensitySum = 1;
    }
    return columns;
}

TEST(LineCursor, StepsThroughTheLinesInOrderAndStopsAtTheEnds) {
    const auto columns = WithLines({3, 40, 41, 500, 631});
    EXPECT_EQ(FirstLineColumn(*columns), 3);
    EXPECT_EQ(LastLineColumn(*columns), 631);

    std::vector<int> rightwards;
    for (std::optional<int> x = FirstLineColumn(*columns); x; x = NextLineColumnRight(*columns, *x))
        rightwards.push_back(*x);
    EXPECT_EQ(rightwards, (std::vector<int>{3, 40, 41, 500, 631}));

    std::vector<int> leftwards;
    for (std::optional<int> x = LastLineColumn(*columns); x; x = NextLineColumnLeft(*columns, *x))
        leftwards.push_back(*x);
    EXPECT_EQ(leftwards, (std::vector<int>{631, 500, 41, 40, 3}));
}

TEST(LineCursor, StartsFromAColumnWithoutLinesOrBeyondTheEdges) {
    const auto columns = WithLines({0, 100, 639});
    const struct {
        int From;
        std::optional<int> Left, Right;
    } cases[] = {
        {50, 0, 100},
        {100, 0, 639},
        {0, std::nullopt, 100},
        {639, 100, std::nullopt},
        {-1, std::nullopt, 0},      // no cursor yet: from the left edge
        {-1000, std::nullopt, 0},
        {640, 639, std::nullopt},   // from the right edge
        {100000, 639, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NextLineColumnLeft(*columns, c.From), c.Left) << c.From;
        EXPECT_EQ(NextLineColumnRight(*columns, c.From), c.Right) << c.From;
    }
}

TEST(LineCursor, NoLinesNoCursor) {
    const auto columns = WithLines({});
    EXPECT_EQ(FirstLineColumn(*columns), std::nullopt);
    EXPECT_EQ(LastLineColumn(*columns), std::nullopt);
    EXPECT_EQ(NextLineColumnLeft(*columns, 300), std::nullopt);
    EXPECT_EQ(NextLineColumnRight(*columns, 300), std::nullopt);
}

TEST(LineCursor, AColumnHasLinesByItsSumWhateverItsLevel) {
    // At exposure 0 every level is 0, yet the lines are there to be described.
    drawing::SpectrumColumn column;
    column.LineCount = 2;
    column.IntensitySum = 7;
    column.Level = 0;
    EXPECT_TRUE(inspection::HasLines(column));
    EXPECT_FALSE(inspection::HasLines(drawing::SpectrumColumn{}));

    auto columns = WithLines({});
    (*columns)[200] = column;
    EXPECT_EQ(FirstLineColumn(*columns), 200);
}

}  // namespace

namespace {

// Columns with one line of that wavelength where the axis of the view puts it.
std::unique_ptr<Columns> WithLineAt(double wavelength, const drawing::RulerInput& view) {
    auto columns = std::make_unique<Columns>();
    const view::Axis axis(view.ViewLeft, view.ViewRight, view.ScaleType, view.Layout.ClientWidth);
    if (wavelength > view.ViewLeft && wavelength < view.ViewRight) {
        drawing::SpectrumColumn& column = (*columns)[static_cast<std::size_t>(axis.WavelengthToColumn(wavelength))];
        column.LineCount = 1;
        column.IntensitySum = 1;
        column.FirstWavelength = wavelength;
    }
    return columns;
}

constexpr view::Units Nm = view::Units::Nanometres;

drawing::RulerInput View(double left, double right, view::Scale scale = view::Scale::Linear) {
    drawing::RulerInput view;
    view.ViewLeft = left;
    view.ViewRight = right;
    view.ScaleType = scale;
    view.Layout.ClientWidth = drawing::ColumnCount;
    return view;
}

// Fe 382.588 nm under the cursor at column 4 of 380..780 nm: every later pass
// finds the line where that pass put it, or clears the cursor when it left the view.
TEST(LineCursorFollows, TheLineThroughEveryPass) {
    constexpr double Line = 382.588;
    const drawing::RulerInput first = View(380, 780);
    const auto placed = WithLineAt(Line, first);
    inspection::LineCursor cursor;
    cursor.PlaceAt(*placed, 4, Nm);
    ASSERT_EQ(cursor.Column(), 4);

    const struct {
        const char* pass;
        drawing::RulerInput view;
        view::Units units;
        double wavelength;  // the line in the pass's units
        bool kept;
    } cases[] = {
        {"a zoom about the line", View(282.588, 482.588), Nm, Line, true},
        {"a scroll right", View(381, 781), Nm, Line, true},
        {"a log scale", View(380, 780, view::Scale::Log10), Nm, Line, true},
        {"Angstroms", View(3800, 7800), view::Units::Angstroms, Line * 10, true},
        {"a scroll past the line", View(390, 790), Nm, Line, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pass);
        inspection::LineCursor moved = cursor;
        const auto columns = WithLineAt(c.wavelength, c.view);
        moved.Follow(*columns, c.view, c.units);
        const view::Axis axis(c.view.ViewLeft, c.view.ViewRight, c.view.ScaleType, drawing::ColumnCount);
        if (c.kept)
            EXPECT_EQ(moved.Column(), axis.WavelengthToColumn(c.wavelength));
        else
            EXPECT_FALSE(moved.Column());
        // And from there on: a pass back over the first view puts it back at column 4, unless it was cleared.
        moved.Follow(*placed, first, Nm);
        EXPECT_EQ(moved.Column(), c.kept ? std::optional<int>(4) : std::nullopt);
    }
}

TEST(LineCursorFollows, NoPlaceWithoutLinesAndNothingToFollowOnceCleared) {
    const drawing::RulerInput view = View(380, 780);
    const auto columns = WithLineAt(500.0, view);
    inspection::LineCursor cursor;
    cursor.PlaceAt(*columns, 3, Nm);
    EXPECT_FALSE(cursor.Column()) << "column 3 has no line";
    cursor.PlaceAt(*columns, NextLineColumnRight(*columns, -1), Nm);
    ASSERT_TRUE(cursor.Column());
    cursor.Clear();
    cursor.Follow(*columns, view, Nm);
    EXPECT_FALSE(cursor.Column());
}

}  // namespace
