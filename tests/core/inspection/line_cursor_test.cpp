#include "core/inspection/line_cursor.h"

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
