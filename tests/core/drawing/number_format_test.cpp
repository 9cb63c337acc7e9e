#include "core/drawing/number_format.h"

#include <gtest/gtest.h>

namespace {

struct FormatCase {
    double Value;
    char Separator;
    const char* Expected;
};

TEST(FormatGeneral, ShortestFormUpTo15SignificantDigits) {
    const FormatCase cases[] = {
        {400.0, '.', "400"},
        {589.05, ',', "589,05"},
        {656.28, '.', "656.28"},
        {6563.0, '.', "6563"},
        {2000.5, ',', "2000,5"},
        {0.0, '.', "0"},
        {0.1 + 0.2, '.', "0.3"},  // rounded to 15 digits
        {123456789012345.0, '.', "123456789012345"},
        {1234567890123456.0, '.', "1.23456789012346E15"},
        {0.00001, '.', "0.00001"},
        {0.0000015, ',', "1,5E-6"},
        {-12.5, '.', "-12.5"},
        {1e20, '.', "1E20"},
    };
    for (const FormatCase& c : cases) EXPECT_EQ(drawing::FormatGeneral(c.Value, c.Separator), c.Expected) << c.Value;
}

}  // namespace
