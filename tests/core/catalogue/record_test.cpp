#include <cstdlib>
#include <gtest/gtest.h>

#include "core/catalogue/record.h"
#include "catalogue_fixture.h"

namespace {

using catalogue::ReadNumberField;

struct NumberCase {
    const char* Field;
    double Expected;
};

TEST(NumberField, ReadsAsStrtodInTheCLocale) {
    const NumberCase cases[] = {
        {"      ", 0.0},       {"  12.5", 12.5},       {"7e1   ", 70.0},     {"-3.25 ", -3.25},
        {"+4    ", 4.0},       {"abc   ", 0.0},        {"12x4  ", 12.0},     {"1.5.2 ", 1.5},
        {"\t 9   ", 9.0},      {"inf   ", 0.0},        {"nan   ", 0.0},      {"1e999 ", 0.0},
        {"-inf  ", 0.0},       {"0x10  ", 16.0},       {"1,5   ", 1.0},      {"-.5   ", -0.5},
        {"5.    ", 5.0},       {".     ", 0.0},        {"-     ", 0.0},      {"1e    ", 1.0},
        {"2.5E-1", 0.25},      {"0.0001", 0.0001},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(ReadNumberField(c.Field, 6), c.Expected) << '"' << c.Field << '"';
}

TEST(NumberField, AgreesWithStrtodToTheLastBit) {
    // Catalogue-style wavelengths, long fractions and more digits than a double holds.
    const char* fields[] = {"  6562.852", "4861.27860", "0.30000001", " 123456789", "1234567890123456",
                            "0.1234567890123456789", "  99999.999", "1999.35000"};
    for (const char* f : fields) {
        const std::size_t width = std::char_traits<char>::length(f);
        EXPECT_EQ(ReadNumberField(f, width), std::strtod(f, nullptr)) << f;
    }
}

TEST(NumberField, NeverRunsOnIntoTheNextField) {
    // Intensity "   123" is directly followed by remark digits in the record.
    const char bytes[] = "   1234567";
    EXPECT_DOUBLE_EQ(ReadNumberField(bytes, 6), 123.0);
    EXPECT_DOUBLE_EQ(ReadNumberField(bytes + 3, 2), 12.0);
}

TEST(Record, FieldsComeFromTheirBytes) {
    const std::string line = fixture::Record(11, '1', "   500", " R  ", "  4861.327", 'A');
    catalogue::CatalogRecord record;
    std::copy(line.begin(), line.end(), record.Bytes.begin());
    EXPECT_EQ(record.AtomicNumberUnits(), '1');
    EXPECT_EQ(record.Stage(), '1');
    EXPECT_DOUBLE_EQ(record.Intensity(), 500.0);
    EXPECT_EQ(record.Remarks(), " R  ");
    EXPECT_DOUBLE_EQ(record.Wavelength(), 4861.327);
    EXPECT_TRUE(record.InAir());
    EXPECT_TRUE(record.EndsWithCr());
}

TEST(Record, OnlyUpperCaseAMeansAir) {
    for (char medium : {'a', 'V', ' '}) {
        const std::string line = fixture::Record(1, '1', "1", "", "5000", medium);
        catalogue::CatalogRecord record;
        std::copy(line.begin(), line.end(), record.Bytes.begin());
        EXPECT_FALSE(record.InAir()) << medium;
    }
}

}  // namespace
