#include "line_list.h"

#include <gtest/gtest.h>

#include <sstream>

#include "medium.h"
#include "tools_fixture.h"

namespace catalog_build {
namespace {

using testing::AsdHeader;
using testing::StrongHeader;

LineFile Parse(const std::string& text, const std::string& name = "lines.csv") {
    std::istringstream in(text);
    return ParseLineList(in, name);
}

TEST(ParseLineList, AsdLayoutWithHashHeaderAndQuotedFields) {
    const LineFile file = Parse(std::string(AsdHeader) +
                                "Ac,7294.41,2400,B+,1,nist,\"L21471,L7344\",A\r\n"
                                "\r\n"
                                "Fe,1500.5,0,,3,nist,L1,A\r\n");
    EXPECT_EQ(file.Kind, Source::Asd);
    ASSERT_EQ(file.Lines.size(), 2u);
    const Line& ac = file.Lines[0];
    EXPECT_EQ(ac.Z, 89);
    EXPECT_EQ(ac.Stage, 1);
    EXPECT_TRUE(ac.InAir);
    EXPECT_DOUBLE_EQ(ac.Wavelength, VacuumToAir(7294.41));
    EXPECT_DOUBLE_EQ(ac.Intensity, 2400.0);
    EXPECT_EQ(ac.Remarks, "");
    const Line& fe = file.Lines[1];
    EXPECT_EQ(fe.Z, 26);
    EXPECT_EQ(fe.Stage, 3);
    EXPECT_FALSE(fe.InAir);
    EXPECT_DOUBLE_EQ(fe.Wavelength, 1500.5);
    EXPECT_DOUBLE_EQ(fe.Intensity, 0.0);
}

TEST(ParseLineList, StrongLayoutRecoversAirAndTakesNotesAsRemarks) {
    const LineFile file = Parse(std::string(StrongHeader) +
                                "Na,5891.67229935755,1000,,1,,P,R56,A\n"
                                "H,1215.66824,1000,,1,,cw,MK00a,A\n"
                                "Ca,3934.777,0,,2,,Pr,X,nm\n");
    EXPECT_EQ(file.Kind, Source::Strong);
    ASSERT_EQ(file.Lines.size(), 3u);
    EXPECT_TRUE(file.Lines[0].InAir);
    EXPECT_NEAR(file.Lines[0].Wavelength, 5889.950, 1e-6);
    EXPECT_EQ(file.Lines[0].Remarks, "");
    EXPECT_FALSE(file.Lines[1].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[1].Wavelength, 1215.66824);
    EXPECT_EQ(file.Lines[1].Remarks, "CW");
    // A unit of nm scales to Angstroms before the medium is decided.
    EXPECT_FALSE(file.Lines[2].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[2].Wavelength, 39347.77);
    EXPECT_EQ(file.Lines[2].Remarks, "R");
}

TEST(ParseLineList, TrustsTheStateColumnOverTheFileName) {
    const LineFile file = Parse(std::string(AsdHeader) + "Fe,2500,10,,2,nist,L1,A\n", "asd/Fe_III.csv");
    ASSERT_EQ(file.Lines.size(), 1u);
    EXPECT_EQ(file.Lines[0].Stage, 2);
}

TEST(ParseLineList, NistExportWithSpreadsheetGuardsAndLetterCodes) {
    const LineFile file = Parse(
        "element,sp_num,obs_wl_air(A),unc_obs_wl,ritz_wl_air(A),intens,Acc,Type\n"
        "Fe,1,\"=\"\"3719.935\"\"\",\"=\"\"0.001\"\"\",\"=\"\"3719.9346\"\"\",\"1000h\",B,\n"
        "Fe,2,,,\"=\"\"2400.1\"\"\",\"50\",,\n"
        "Fe,2,1500.25,,,500bl,,\n"
        "Fe,1,25000.5,,,30w,,\n");
    EXPECT_EQ(file.Kind, Source::NistExport);
    ASSERT_EQ(file.Lines.size(), 3u) << "a row without an observed wavelength is skipped";
    EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, 3719.935);
    EXPECT_TRUE(file.Lines[0].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[0].Intensity, 1000.0);
    EXPECT_EQ(file.Lines[0].Remarks, "H");
    // NIST's air column holds vacuum values outside 2000..20000 Angstroms.
    EXPECT_FALSE(file.Lines[1].InAir);
    EXPECT_EQ(file.Lines[1].Stage, 2);
    EXPECT_EQ(file.Lines[1].Remarks, "") << "bl is 'blended', not band head and shaded";
    EXPECT_FALSE(file.Lines[2].InAir);
    EXPECT_EQ(file.Lines[2].Remarks, "W");
}

TEST(ParseLineList, NistExportVacuumColumnInNanometres) {
    const LineFile file = Parse("element,sp_num,obs_wl_vac(nm),intens\nH,1,656.4610,500\nH,1,121.567,1000\n");
    ASSERT_EQ(file.Lines.size(), 2u);
    EXPECT_TRUE(file.Lines[0].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, VacuumToAir(6564.61));
    EXPECT_FALSE(file.Lines[1].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[1].Wavelength, 1215.67);
}

TEST(Remarks, HandbookNotes) {
    const struct {
        const char* Note;
        const char* Remarks;
    } cases[] = {
        {"", ""},    {"P", ""},  {"Pr", "R"}, {"cP", "C"}, {"bs", "BS"},  {"hl", "HL"},  {"H", "H"},
        {"hH", "H"}, {"d", "D"}, {"w", "W"},  {"u", ""},   {"Pcw", "CW"}, {"cwl", "CW"},
    };
    for (const auto& c : cases) EXPECT_EQ(RemarksFromNote(c.Note), c.Remarks) << "note '" << c.Note << "'";
}

TEST(Remarks, EveryCodeOfTheRecordFormat) {
    const std::string codes = "bcdhHlprsw";
    const std::string letters = "BCDHHLPRSW";
    for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(RemarkLetter(codes[i]), letters[i]) << codes[i];
    for (char code : std::string("PuaBEfgimqtx*?")) EXPECT_EQ(RemarkLetter(code), 0) << code;
}

TEST(ParseExportIntensity, NumberAndLetterCodes) {
    const struct {
        const char* Text;
        double Value;
        const char* Remarks;
    } cases[] = {
        {"500bl", 500, ""}, {"1000h", 1000, "H"}, {"30w", 30, "W"},     {"(200)", 200, ""},
        {"15hfs", 15, ""},  {"40bls", 40, "S"},   {"7.5cd", 7.5, "CD"}, {"120Dr", 120, "DR"},
        {"", 0, ""},        {"*", 0, ""},         {"h", 0, "H"},
    };
    for (const auto& c : cases) {
        const ExportIntensity parsed = ParseExportIntensity(c.Text);
        EXPECT_DOUBLE_EQ(parsed.Value, c.Value) << c.Text;
        EXPECT_EQ(parsed.Remarks, c.Remarks) << c.Text;
    }
}

TEST(ParseLineList, BadInputNamesFileAndLine) {
    const std::string asd = AsdHeader;
    const struct {
        const char* What;
        std::string Text;
        const char* Message;
    } cases[] = {
        {"too few fields", asd + "Fe,2500,10,,2,nist,L1,A\nFe,2500,10,2\n", "bad.csv:3: malformed row"},
        {"too many fields", asd + "Fe,2500,10,,2,nist,L1,A,x\n", "bad.csv:2: malformed row"},
        {"unknown symbol", asd + "Xx,2500,10,,2,nist,L1,A\n", "bad.csv:2: unknown element symbol 'Xx'"},
        {"stage 0", asd + "Fe,2500,10,,0,nist,L1,A\n", "bad.csv:2: stage '0' outside 1..5"},
        {"stage 6", asd + "Fe,2500,10,,6,nist,L1,A\n", "bad.csv:2: stage '6' outside 1..5"},
        {"stage text", asd + "Fe,2500,10,,II,nist,L1,A\n", "bad.csv:2: stage 'II' outside 1..5"},
        {"wavelength text", asd + "Fe,25OO,10,,2,nist,L1,A\n",
         "bad.csv:2: wavelength '25OO' is not a number"},
        {"wavelength empty", asd + "Fe,,10,,2,nist,L1,A\n", "bad.csv:2: wavelength '' is not a number"},
        {"wavelength nan", asd + "Fe,nan,10,,2,nist,L1,A\n", "bad.csv:2: wavelength 'nan' is not a number"},
        {"wavelength zero", asd + "Fe,0,10,,2,nist,L1,A\n", "bad.csv:2: wavelength '0' is not above 0"},
        {"intensity text", asd + "Fe,2500,ten,,2,nist,L1,A\n", "bad.csv:2: intensity 'ten'"},
        {"unit", asd + "Fe,2500,10,,2,nist,L1,cm\n", "bad.csv:2: unit 'cm'"},
        {"header", "wl,int\n2500,10\n", "bad.csv:1: not a known line-list header"},
        {"empty", "\n\n", "bad.csv: empty file"},
        {"export stage", "element,sp_num,obs_wl_vac(A),intens\nFe,7,2500,10\n", "bad.csv:2: stage '7'"},
        {"export wavelength", "element,sp_num,obs_wl_vac(A),intens\nFe,1,abc,10\n",
         "bad.csv:2: wavelength 'abc' is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            Parse(c.Text, "bad.csv");
            ADD_FAILURE() << "no error";
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(CollectInputFiles, WalksDirectoriesForCsvFilesInNameOrder) {
    testing::TempDir dir;
    dir.Write("data/strong/b.csv", "");
    dir.Write("data/asd/z.csv", "");
    dir.Write("data/asd/a.csv", "");
    dir.Write("data/README.md", "");
    const auto single = dir.Write("extra.txt", "");
    const auto files = CollectInputFiles({(dir.Path() / "data").string(), single.string()});
    const std::vector<std::filesystem::path> expected = {dir.Path() / "data/asd/a.csv",
                                                         dir.Path() / "data/asd/z.csv",
                                                         dir.Path() / "data/strong/b.csv", single};
    EXPECT_EQ(files, expected);
    EXPECT_THROW(CollectInputFiles({(dir.Path() / "missing").string()}), BuildError);
}

}  // namespace
}  // namespace catalog_build
