#include "core/inspection/description.h"

#include <gtest/gtest.h>

#include "core/view/axis.h"

namespace {

using drawing::SpectrumColumn;
using inspection::DescribeColumn;
using inspection::WavelengthStatusText;

constexpr int Polish = 0, English = 1;

SpectrumColumn SingleLine(char stage, std::int32_t sum, char medium, double wavelength, std::string remarks) {
    SpectrumColumn column;
    column.LineCount = 1;
    column.IntensitySum = sum;
    column.Stage = stage;
    column.Medium = medium;
    column.FirstWavelength = wavelength;
    column.Remarks = std::move(remarks);
    return column;
}

SpectrumColumn SeveralLines(std::int32_t count, std::int32_t sum) {
    SpectrumColumn column = SingleLine('2', sum, 'A', 500.0, " B  ");
    column.LineCount = count;
    return column;
}

struct StatusCase {
    double Wavelength;
    char Separator;
    std::string Suffix;
    std::string Expected;
};

TEST(WavelengthStatusText, SevenSignificantDigitsWithThreeDecimals) {
    const StatusCase cases[] = {
        {6562.8174, '.', view::SuffixAngstrom, "6562.817 \u00C5"},
        {12345.6789, '.', view::SuffixAngstrom, "12345.680 \u00C5"},
        {580.0, ',', view::SuffixNm, "580,000 nm"},
        {472.66543, ',', view::SuffixNm, "472,665 nm"},
        {380.0, '.', view::SuffixNm, "380.000 nm"},
        {1234567.89, '.', view::SuffixNm, "1234568.000 nm"},
        {0.12345678, '.', view::SuffixNm, "0.123 nm"},
        {12345678.9, '.', view::SuffixNm, "1.234568e+07 nm"},
    };
    for (const StatusCase& c : cases)
        EXPECT_EQ(WavelengthStatusText(c.Wavelength, c.Separator, c.Suffix), c.Expected) << c.Wavelength;
}

struct DescriptionCase {
    const char* Name;
    SpectrumColumn Column;
    int Language;
    char Separator;
    std::string Suffix;
    std::string Expected;
};

// The number and its unit stay on one line of the wrapped description: a no-break space between them.
TEST(DescribeColumn, SingleLine) {
    const DescriptionCase cases[] = {
        {"neutral line in air with a remark", SingleLine('1', 500, 'A', 656.28, " R  "), English, '.', " nm",
         "1 spectral line of neutral element, with a relative intensity of 500\n"
         "The wavelength of this line in air is 656.28\u00A0nm\n"
         "Additional information:\n"
         "easily reversed\n"},
        {"same in Polish, remarks stay English", SingleLine('1', 500, 'A', 656.28, " R  "), Polish, ',', " nm",
         "1 linia spektralna pierwiastka niezjonizowanego o względnym natężeniu 500\n"
         "Długość fali tej linii w powietrzu wynosi 656,28\u00A0nm\n"
         "Dodatkowe informacje:\n"
         "easily reversed\n"},
        {"two remarks in order", SingleLine('2', 7, 'A', 6563.0, " RW "), English, '.', " nm",
         "1 spectral line of singly ionized element, with a relative intensity of 7\n"
         "The wavelength of this line in air is 6563\u00A0nm\n"
         "Additional information:\n"
         "easily reversed\n"
         "line is wide\n"},
        {"first character is never examined", SingleLine('3', 7, 'A', 500.0, "R   "), English, '.', " nm",
         "1 spectral line of doubly ionized element, with a relative intensity of 7\n"
         "The wavelength of this line in air is 500\u00A0nm\n"},
        {"fourth character is never examined", SingleLine('3', 7, 'A', 500.0, "  BL"), English, '.', " nm",
         "1 spectral line of doubly ionized element, with a relative intensity of 7\n"
         "The wavelength of this line in air is 500\u00A0nm\n"
         "Additional information:\n"
         "band head\n"},
        {"lower-case letters add nothing", SingleLine('4', 7, 'A', 500.0, " rw "), Polish, ',', " nm",
         "1 linia spektralna pierwiastka potrójnie zjonizowanego o względnym natężeniu 7\n"
         "Długość fali tej linii w powietrzu wynosi 500\u00A0nm\n"},
        {"a letter twice", SingleLine('5', 7, 'V', 500.0, " BB "), English, '.', " nm",
         "1 spectral line of quadruply ionized element, with a relative intensity of 7\n"
         "The wavelength of this line in vacuum is 500\u00A0nm\n"
         "Additional information:\n"
         "band head\n"
         "band head\n"},
        {"vacuum in Angstroms", SingleLine('1', 3, 'a', 2000.5, "    "), English, '.', view::SuffixAngstrom,
         "1 spectral line of neutral element, with a relative intensity of 3\n"
         "The wavelength of this line in vacuum is 2000.5\u00A0\u00C5\n"},
        {"vacuum in Polish", SingleLine('5', 3, ' ', 2000.5, "    "), Polish, ',', view::SuffixAngstrom,
         "1 linia spektralna pierwiastka poczwórnie zjonizowanego o względnym natężeniu 3\n"
         "Długość fali tej linii w próżni wynosi 2000,5\u00A0\u00C5\n"},
        {"unknown stage has no word", SingleLine('7', 3, 'A', 500.0, ""), English, '.', " nm",
         "1 spectral line of  element, with a relative intensity of 3\n"
         "The wavelength of this line in air is 500\u00A0nm\n"},
    };
    for (const DescriptionCase& c : cases)
        EXPECT_EQ(DescribeColumn(c.Column, c.Language, c.Separator, c.Suffix), c.Expected) << c.Name;
}

TEST(DescribeColumn, EveryRemarkLetter) {
    const std::pair<char, const char*> letters[] = {
        {'B', "band head"},
        {'C', "complex"},
        {'D', "line consists of two unresolved lines"},
        {'H', "line is hazy"},
        {'L', "shaded to longer wavelengths"},
        {'P', "peturbed by a close line"},
        {'R', "easily reversed"},
        {'S', "shaded to shorter wavelengths"},
        {'W', "line is wide"},
    };
    const std::string head =
        "1 spectral line of neutral element, with a relative intensity of 1\n"
        "The wavelength of this line in air is 500\u00A0nm\n"
        "Additional information:\n";
    for (const auto& [letter, text] : letters) {
        const SpectrumColumn column = SingleLine('1', 1, 'A', 500.0, std::string(" ") + letter + "  ");
        EXPECT_EQ(DescribeColumn(column, English, '.', " nm"), head + text + "\n") << letter;
    }
}

TEST(DescribeColumn, SeveralLinesWithThePolishPlural) {
    struct Case {
        std::int32_t Count;
        int Language;
        std::string Expected;
    };
    const std::string polishClose = "Możesz zaznaczyć i powiększyć ten wycinek w celu zwiększenia rozdzielczości.";
    const std::string englishClose = "You can select and enlarge this area to increase the details.";
    const Case cases[] = {
        {3, English, "3 spectral lines with a total relative intensity of 120\n" + englishClose},
        {2, Polish, "2 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {4, Polish, "4 linie spektralne o względnej sumie natężeń 120\n" + polishClose},
        {5, Polish, "5 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {21, Polish, "21 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {22, Polish, "22 linii spektralnych o względnej sumie natężeń 120\n" + polishClose},
        {22, English, "22 spectral lines with a total relative intensity of 120\n" + englishClose},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeColumn(SeveralLines(c.Count, 120), c.Language, '.', " nm"), c.Expected) << c.Count;
}

TEST(DescribeColumn, EmptyColumnHasNoDescription) {
    SpectrumColumn column = SingleLine('1', 0, 'A', 500.0, " R  ");
    EXPECT_EQ(DescribeColumn(column, English, '.', " nm"), "");
    EXPECT_EQ(DescribeColumn(SpectrumColumn{}, Polish, ',', " nm"), "");
}

}  // namespace
