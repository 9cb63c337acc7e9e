#include "catalog.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue/record.h"
#include "tools_fixture.h"

namespace catalog_build {
namespace {

using catalogue::CatalogRecord;

CatalogRecord AsRecord(const std::string& bytes) {
    CatalogRecord record;
    std::copy(bytes.begin(), bytes.end(), record.Bytes.begin());
    return record;
}

TEST(FormatWavelength, TenCharactersWithAsManyDecimalsAsFit) {
    const struct {
        double Angstroms;
        const char* Text;
    } cases[] = {
        {5.5, "5.50000000"},       {34.973, "34.9730000"},      {1215.66824, "1215.66824"},
        {6562.8518, "6562.85180"}, {9999.999999, "10000.0000"}, {123720.5778, "123720.578"},
        {252450.0, "252450.000"},  {123456789.4, " 123456789"},
    };
    for (const auto& c : cases) {
        const std::string text = FormatWavelength(c.Angstroms);
        EXPECT_EQ(text, c.Text);
        EXPECT_NEAR(catalogue::ReadNumberField(text.data(), text.size()), c.Angstroms, 0.5) << c.Text;
    }
    EXPECT_THROW(FormatWavelength(1e12), BuildError);
}

TEST(FormatIntensity, RoundedRightAlignedAndCapped) {
    const struct {
        double Intensity;
        const char* Text;
    } cases[] = {
        {0.0, "      "},  // none given: blank, which the program reads as 0
        {0.3, "     1"},  // a given intensity never becomes "none"
        {12.5, "    13"}, {12.4, "    12"}, {1000.0, "  1000"}, {999999.4, "999999"}, {2.5e6, "999999"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatIntensity(c.Intensity), c.Text) << c.Intensity;
}

TEST(FormatRecord, FieldsInTheirBytesAndBlanksElsewhere) {
    const Line line{26, 2, 2599.3958, true, 1000.0, "CW"};
    const std::string bytes = FormatRecord(line);
    ASSERT_EQ(bytes.size(), catalogue::RecordSize);
    EXPECT_EQ(bytes, "26  2   1000 CW  2599.39580 A                             \r\n");
    const CatalogRecord record = AsRecord(bytes);
    EXPECT_EQ(record.AtomicNumberUnits(), '6');
    EXPECT_EQ(record.Stage(), '2');
    EXPECT_DOUBLE_EQ(record.Intensity(), 1000.0);
    EXPECT_EQ(record.Remarks(), " CW ");
    EXPECT_DOUBLE_EQ(record.Wavelength(), 2599.3958);
    EXPECT_TRUE(record.InAir());
    EXPECT_TRUE(record.EndsWithCr());

    const std::string hydrogen = FormatRecord({1, 1, 1215.66824, false, 0.0, ""});
    EXPECT_EQ(hydrogen.substr(0, 2), "01");
    EXPECT_EQ(hydrogen[catalogue::MediumByte], 'V');
    EXPECT_EQ(hydrogen.substr(catalogue::IntensityOffset, catalogue::IntensityWidth), "      ");
}

// As the reader gives it: the spectra are those its rows name.
LineFile FileOf(Source kind, std::vector<Line> lines) {
    LineFile file{kind, std::move(lines)};
    for (const Line& line : file.Lines) file.Spectra.insert({line.Z, line.Stage});
    return file;
}

std::vector<Line> LinesOf(const std::vector<Line>& lines, int z) {
    std::vector<Line> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [z](const Line& l) { return l.Z == z; });
    return found;
}

std::vector<double> Wavelengths(const std::vector<Line>& lines) {
    std::vector<double> w;
    for (const Line& l : lines) w.push_back(l.Wavelength);
    return w;
}

constexpr int Iron = 26;

TEST(AssembleCatalog, OneSourcePerStage) {
    const std::vector<LineFile> files = {
        testing::AllElementsFile(),  // iron stage I from the strong lines, at 1026
        FileOf(Source::Asd,
               {
                   {Iron, 1, 4000.0, true, 50.0, ""},  // hidden: stage I comes from the strong lines
                   {Iron, 2, 3000.0, true, 20.0, ""},  // kept: no strong stage II for iron
                   {Iron, 2, 3001.0, true, 0.0, ""},   // dropped: ASD lines need an intensity
                   {Iron, 3, 1000.0, false, 5.0, ""},  // kept
                   {Iron, 3, 1001.0, false, 0.0, ""},  // dropped
               }),
    };
    const std::vector<Line> lines = AssembleCatalog(files, false).Lines;
    EXPECT_EQ(Wavelengths(LinesOf(lines, Iron)), (std::vector<double>{1000.0, 1026.0, 3000.0}));
}

TEST(AssembleCatalog, NistExportReplacesTheFolderForItsStages) {
    const std::vector<LineFile> files = {
        testing::AllElementsFile(),
        FileOf(Source::Asd, {{Iron, 3, 1000.0, false, 5.0, ""}, {Iron, 4, 900.0, false, 5.0, ""}}),
        FileOf(Source::NistExport, {{Iron, 1, 3719.935, true, 1000.0, "H"},
                                    {Iron, 3, 1100.0, false, 7.0, ""},
                                    {Iron, 3, 1200.0, false, 0.0, ""}}),
    };
    const std::vector<Line> lines = AssembleCatalog(files, false).Lines;
    EXPECT_EQ(Wavelengths(LinesOf(lines, Iron)), (std::vector<double>{900.0, 1100.0, 3719.935}));
}

TEST(AssembleCatalog, GroupsAscendInAtomicNumberAndLinesInWavelength) {
    const std::vector<LineFile> files = {
        FileOf(Source::Strong, {{Iron, 2, 2600.0, true, 10.0, ""}, {Iron, 1, 2500.0, true, 10.0, ""}}),
        testing::AllElementsFile(),
    };
    const std::vector<Line> lines = AssembleCatalog(files, false).Lines;
    EXPECT_EQ(lines.size(), 101u);
    EXPECT_TRUE(std::is_sorted(lines.begin(), lines.end(), [](const Line& a, const Line& b) {
        return a.Z < b.Z || (a.Z == b.Z && a.Wavelength < b.Wavelength);
    }));
    EXPECT_EQ(lines.front().Z, 1);
    EXPECT_EQ(lines.back().Z, 99);
}

TEST(AssembleCatalog, DropsExactRepeatsKeepingTheStrongest) {
    const std::vector<LineFile> files = {
        testing::AllElementsFile(),
        FileOf(Source::Asd, {{Iron, 3, 1825.4609, false, 0.0, ""},
                             {Iron, 3, 1825.4609, false, 5300.0, ""},
                             {Iron, 3, 1825.4609, false, 5300.0, ""},
                             {Iron, 4, 1825.4609, false, 10.0, ""}}),
        FileOf(Source::Asd, {{Iron, 3, 1825.4609, false, 400.0, ""}}),
    };
    const std::vector<Line> iron = LinesOf(AssembleCatalog(files, false).Lines, Iron);
    ASSERT_EQ(iron.size(), 3u) << "the same wavelength in another stage is another line";
    EXPECT_EQ(iron[1].Stage, 3);
    EXPECT_DOUBLE_EQ(iron[1].Intensity, 5300.0);
    EXPECT_EQ(iron[2].Stage, 4);
}

TEST(AssembleCatalog, FullAddsAsdLinesThatNoStrongLineCovers) {
    const std::vector<LineFile> files = {
        testing::AllElementsFile(),  // iron stage I strong line at 1026 Angstroms, vacuum
        FileOf(Source::Asd,
               {
                   {Iron, 1, 1026.05, false, 30.0, ""},  // within 0.05 of the strong line: a repeat
                   {Iron, 1, 1025.95, false, 30.0, ""},  // likewise, below it
                   {Iron, 1, 1026.06, false, 30.0, ""},  // further off: a line of its own
                   {Iron, 1, 1026.01, true, 30.0, ""},   // the other medium: not the same line
                   {Iron, 1, 6000.0, false, 0.0, ""},    // no intensity
               }),
    };
    EXPECT_EQ(Wavelengths(LinesOf(AssembleCatalog(files, false).Lines, Iron)), (std::vector<double>{1026.0}));
    EXPECT_EQ(Wavelengths(LinesOf(AssembleCatalog(files, true).Lines, Iron)),
              (std::vector<double>{1026.0, 1026.01, 1026.06}));
}

TEST(AssembleCatalog, NamesTheElementsLeftWithoutLines) {
    LineFile most = testing::AllElementsFile();
    std::erase_if(most.Lines, [](const Line& l) { return l.Z == 43 || l.Z == 99; });
    EXPECT_EQ(AssembleCatalog({most}, false).MissingElements, (std::vector<int>{43, 99}));
    EXPECT_EQ(ElementNames({43, 99}), "Tc (43), Es (99)");
    // ASD lines without intensity do not keep an element in the catalogue.
    const LineFile faint =
        FileOf(Source::Asd, {{43, 3, 900.0, false, 0.0, ""}, {99, 3, 900.0, false, 1.0, ""}});
    EXPECT_EQ(AssembleCatalog({most, faint}, false).MissingElements, (std::vector<int>{43}));
}

Line At(int stage, double wavelength, double intensity, std::size_t row) {
    return {Iron, stage, wavelength, false, intensity, "", row};
}

std::vector<std::pair<std::size_t, PassReason>> Passed(const FileTally& tally) {
    std::vector<std::pair<std::size_t, PassReason>> rows;
    for (const PassedRow& row : tally.PassedOver) rows.emplace_back(row.Row, row.Reason);
    return rows;
}

// Every line that a file gives is either in the catalogue or passed over with
// its reason; none goes without a word.
TEST(AssembleCatalog, AccountsForEveryLineOfEveryFile) {
    LineFile strong = FileOf(Source::Strong, {At(1, 1500.0, 10.0, 2), At(3, 1600.0, 10.0, 3)});
    LineFile asd =
        FileOf(Source::Asd, {At(1, 1700.0, 5.0, 2), At(2, 1800.0, 0.0, 3), At(2, 1801.0, 3.0, 4),
                             At(2, 1801.0, 3.0, 5), At(4, 1900.0, 1.0, 6), At(1, 1500.02, 9.0, 7)});
    LineFile exported = FileOf(Source::NistExport, {At(4, 1950.0, 0.0, 2), At(4, 1960.0, 8.0, 4)});
    exported.PassedOver = {{3, PassReason::NoWavelength}};
    const std::vector<LineFile> files = {testing::AllElementsFile(), strong, asd, exported};

    const Catalogue plain = AssembleCatalog(files, false);
    ASSERT_EQ(plain.Files.size(), files.size());
    EXPECT_EQ(plain.Files[0].Used, 99u) << "the strong lines of a stage come from all strong files";
    EXPECT_EQ(plain.Files[1].Used, 1u);
    EXPECT_EQ(Passed(plain.Files[1]),
              (std::vector<std::pair<std::size_t, PassReason>>{{3, PassReason::AsdStage}}));
    EXPECT_EQ(plain.Files[2].Used, 1u);
    EXPECT_EQ(Passed(plain.Files[2]),
              (std::vector<std::pair<std::size_t, PassReason>>{{2, PassReason::StrongStage},
                                                               {3, PassReason::NoIntensity},
                                                               {5, PassReason::Repeat},
                                                               {6, PassReason::ReplacedByExport},
                                                               {7, PassReason::StrongStage}}));
    EXPECT_EQ(plain.Files[3].Used, 1u);
    EXPECT_EQ(Passed(plain.Files[3]), (std::vector<std::pair<std::size_t, PassReason>>{
                                          {2, PassReason::NoIntensity}, {3, PassReason::NoWavelength}}));
    EXPECT_TRUE(plain.EmptyExports.empty());

    const Catalogue full = AssembleCatalog(files, true);
    EXPECT_EQ(full.Files[2].Used, 2u);
    EXPECT_EQ(Passed(full.Files[2]).back(), std::make_pair(std::size_t{7}, PassReason::NearStrongLine));
    for (const Catalogue* catalogue : {&plain, &full}) {
        std::size_t used = 0;
        for (const FileTally& tally : catalogue->Files) used += tally.Used;
        EXPECT_EQ(used, catalogue->Lines.size());
    }
}

// An export whose lines of a stage all lack an intensity must not delete the
// stage: the folder's lines stay, and the export is named as a failure.
TEST(AssembleCatalog, AnExportWithoutLinesForItsSpectrumReplacesNothing) {
    LineFile asd = FileOf(Source::Asd, {At(3, 1000.0, 5.0, 2), At(3, 1001.0, 6.0, 3)});
    LineFile exported = FileOf(Source::NistExport, {At(3, 1100.0, 0.0, 2), At(4, 1200.0, 7.0, 3)});
    exported.Spectra = {{Iron, 3}, {Iron, 4}, {Iron, 5}};
    const Catalogue catalogue = AssembleCatalog({testing::AllElementsFile(), asd, exported}, false);
    EXPECT_EQ(Wavelengths(LinesOf(catalogue.Lines, Iron)),
              (std::vector<double>{1000.0, 1001.0, 1026.0, 1200.0}));
    ASSERT_EQ(catalogue.EmptyExports.size(), 2u);
    EXPECT_EQ(catalogue.EmptyExports[0].File, 2u);
    EXPECT_EQ(catalogue.EmptyExports[0].Of, (Spectrum{Iron, 3}));
    EXPECT_EQ(catalogue.EmptyExports[1].Of, (Spectrum{Iron, 5}))
        << "an export that holds no row of its spectrum";
}

TEST(WavelengthFitsField, FromTheSmallestToTheLargestTheFieldHolds) {
    for (const double fits : {0.00000001, 0.000000006, 34.973, 123456789.4, 9999999999.4})
        EXPECT_TRUE(WavelengthFitsField(fits)) << fits;
    for (const double fails : {0.000000004, 0.0, -5.0, 9999999999.6, 1e12})
        EXPECT_FALSE(WavelengthFitsField(fails)) << fails;
}

}  // namespace
}  // namespace catalog_build
