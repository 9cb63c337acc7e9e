#include "core/inspection/description.h"

#include <gtest/gtest.h>

#include "column_fixture.h"

#include "core/view/axis.h"

namespace {

using drawing::SpectrumColumn;
using inspection::DescribeColumn;
using inspection::WavelengthStatusText;

using column_fixture::SeveralLines;
using column_fixture::SingleLine;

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

using inspection::ColumnDescription;
using inspection::DescriptionKind;

// The wavelength keeps its unit on its line of the wrapped description: a no-break space between them.
TEST(DescribeColumn, ASingleLineGivesItsStageMediumWavelengthAndRemarks) {
    struct Case {
        const char* Name;
        SpectrumColumn Column;
        char Separator;
        std::string Suffix;
        int StageIndex;
        bool InAir;
        std::string Wavelength;
        std::vector<std::string> Remarks;
    };
    const Case cases[] = {
        {"neutral line in air with a remark", SingleLine('1', 500, 'A', 656.28, " R  "), '.', " nm", 0, true,
         "656.28\u00A0nm", {"easily reversed"}},
        {"the separator given", SingleLine('1', 500, 'A', 656.28, " R  "), ',', " nm", 0, true, "656,28\u00A0nm",
         {"easily reversed"}},
        {"two remarks in order", SingleLine('2', 7, 'A', 6563.0, " RW "), '.', " nm", 1, true, "6563\u00A0nm",
         {"easily reversed", "line is wide"}},
        {"first character is never examined", SingleLine('3', 7, 'A', 500.0, "R   "), '.', " nm", 2, true, "500\u00A0nm", {}},
        {"fourth character is never examined", SingleLine('3', 7, 'A', 500.0, "  BL"), '.', " nm", 2, true, "500\u00A0nm",
         {"band head"}},
        {"lower-case letters add nothing", SingleLine('4', 7, 'A', 500.0, " rw "), ',', " nm", 3, true, "500\u00A0nm", {}},
        {"a letter twice", SingleLine('5', 7, 'V', 500.0, " BB "), '.', " nm", 4, false, "500\u00A0nm",
         {"band head", "band head"}},
        {"vacuum in Angstroms", SingleLine('1', 3, 'a', 2000.5, "    "), '.', view::SuffixAngstrom, 0, false,
         "2000.5\u00A0\u00C5", {}},
        {"a blank medium is vacuum", SingleLine('5', 3, ' ', 2000.5, "    "), ',', view::SuffixAngstrom, 4, false,
         "2000,5\u00A0\u00C5", {}},
        {"unknown stage", SingleLine('7', 3, 'A', 500.0, ""), '.', " nm", -1, true, "500\u00A0nm", {}},
    };
    for (const Case& c : cases) {
        const ColumnDescription d = DescribeColumn(c.Column, c.Separator, c.Suffix);
        EXPECT_EQ(d.Kind, DescriptionKind::SingleLine) << c.Name;
        EXPECT_EQ(d.LineCount, 1) << c.Name;
        EXPECT_EQ(d.IntensitySum, c.Column.IntensitySum) << c.Name;
        EXPECT_EQ(d.StageIndex, c.StageIndex) << c.Name;
        EXPECT_EQ(d.InAir, c.InAir) << c.Name;
        EXPECT_EQ(d.Wavelength, c.Wavelength) << c.Name;
        EXPECT_EQ(d.Remarks, c.Remarks) << c.Name;
    }
}

TEST(RemarkWords, EveryRemarkLetter) {
    const std::pair<char, const char*> letters[] = {
        {'B', "band head"},
        {'C', "complex"},
        {'D', "line consists of two unresolved lines"},
        {'H', "line is hazy"},
        {'L', "shaded to longer wavelengths"},
        {'P', "perturbed by a close line"},
        {'R', "easily reversed"},
        {'S', "shaded to shorter wavelengths"},
        {'W', "line is wide"},
    };
    for (const auto& [letter, text] : letters)
        EXPECT_EQ(inspection::RemarkWords(std::string(" ") + letter + "  "), std::vector<std::string>{text}) << letter;
}

// The Polish texts word 2 to 4 lines apart from 5 and more ("22 linii").
TEST(DescribeColumn, SeveralLinesAreFewBelowFiveAndManyFromFive) {
    const std::pair<std::int32_t, DescriptionKind> cases[] = {
        {2, DescriptionKind::FewLines},   {4, DescriptionKind::FewLines},   {5, DescriptionKind::ManyLines},
        {21, DescriptionKind::ManyLines}, {22, DescriptionKind::ManyLines},
    };
    for (const auto& [count, kind] : cases) {
        const ColumnDescription d = DescribeColumn(SeveralLines(count, 120), '.', " nm");
        EXPECT_EQ(d.Kind, kind) << count;
        EXPECT_EQ(d.LineCount, count);
        EXPECT_EQ(d.IntensitySum, 120);
    }
}

TEST(DescribeColumn, EmptyColumnHasNoDescription) {
    SpectrumColumn column = SingleLine('1', 0, 'A', 500.0, " R  ");
    EXPECT_EQ(DescribeColumn(column, '.', " nm").Kind, DescriptionKind::None);
    EXPECT_EQ(DescribeColumn(SpectrumColumn{}, ',', " nm").Kind, DescriptionKind::None);
}

}  // namespace
