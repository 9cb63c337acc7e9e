#include "core/inspection/coincidences.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace {

using drawing::Columns;
using inspection::CoincidentColumns;

std::unique_ptr<Columns> WithLines(std::initializer_list<int> lineColumns) {
    auto columns = std::make_unique<Columns>();
    for (const int x : lineColumns) {
        drawing::SpectrumColumn& column = (*columns)[static_cast<std::size_t>(x)];
        column.LineCount = 1;
        column.IntensitySum = 5;
    }
    return columns;
}

TEST(CoincidentColumns, TwoStripsShareOnlyTheirCommonColumns) {
    const auto hydrogen = WithLines({10, 200, 300, 631});
    const auto sample = WithLines({11, 200, 631, 639});
    const Columns* strips[] = {hydrogen.get(), sample.get()};
    EXPECT_EQ(CoincidentColumns(strips), (std::vector<int>{200, 631}));
}

TEST(CoincidentColumns, AnyTwoOfFourCountAndAllFourCountOnce) {
    const auto a = WithLines({0, 5, 7, 100});
    const auto b = WithLines({5, 8});
    const auto c = WithLines({7, 8, 100});
    const auto d = WithLines({9, 100, 639});
    const Columns* strips[] = {a.get(), b.get(), c.get(), d.get()};
    // 5: a b; 7: a c; 8: b c; 100: a c d; the rest in one strip only.
    EXPECT_EQ(CoincidentColumns(strips), (std::vector<int>{5, 7, 8, 100}));
}

TEST(CoincidentColumns, AStripWithoutLinesOrAloneGivesNone) {
    const auto lines = WithLines({1, 2, 3});
    const auto none = WithLines({});
    const Columns* withEmpty[] = {lines.get(), none.get()};
    EXPECT_TRUE(CoincidentColumns(withEmpty).empty());
    const Columns* alone[] = {lines.get()};
    EXPECT_TRUE(CoincidentColumns(alone).empty());
}

TEST(CoincidentColumns, TheSameElementTwiceCoincidesEverywhereItHasLines) {
    const auto neon = WithLines({42, 43, 600});
    const Columns* strips[] = {neon.get(), neon.get()};
    EXPECT_EQ(CoincidentColumns(strips), (std::vector<int>{42, 43, 600}));
}

}  // namespace
