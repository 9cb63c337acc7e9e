#include "line_list.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "medium.h"
#include "tools_fixture.h"

namespace catalog_build {
namespace {

using testing::AsdHeader;
using testing::StrongHeader;

LineFile Parse(const std::string& text, const std::string& name = "lines.csv",
               std::optional<Spectrum> spectrum = std::nullopt) {
    std::istringstream in(text);
    return ParseLineList(in, name, spectrum);
}

// A line without end: the header, then 'x' for ever.
class EndlessLine : public std::streambuf {
public:
    explicit EndlessLine(std::string start) : start_(std::move(start)) { setg(start_.data(), start_.data(), start_.data() + start_.size()); }

protected:
    int_type underflow() override {
        std::fill(std::begin(xs_), std::end(xs_), 'x');
        setg(xs_, xs_, xs_ + sizeof xs_);
        return traits_type::to_int_type('x');
    }

private:
    std::string start_;
    char xs_[4096];
};

// In a death-test child under a memory limit: a reader whose memory grew with
// the line would die there instead of refusing it.
[[noreturn]] void ParseEndlessLineWithinLimits() {
    alarm(60);
    const rlimit memory{1ull << 30, 1ull << 30};
    setrlimit(RLIMIT_AS, &memory);
    EndlessLine buffer{std::string(AsdHeader)};
    std::istream in(&buffer);
    try {
        ParseLineList(in, "lines.csv", std::nullopt);
    } catch (const BuildError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        std::_Exit(0);
    }
    std::_Exit(3);
}

TEST(ParseLineList, ALineBeyondTheBoundIsRefusedByNumberWithoutReadingItAll) {
    EXPECT_EXIT(ParseEndlessLineWithinLimits(), ::testing::ExitedWithCode(0),
                "lines.csv: line 2: longer than 65536 bytes");
    const LineFile file = Parse(std::string(AsdHeader) + "Fe,1500.5,0,,3,nist,L1,A" + std::string(60000, ' ') + "\n");
    EXPECT_EQ(file.Lines.size(), 1u) << "a long line within the bound is read";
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

TEST(ParseLineList, MultiSpectrumExportWithSpreadsheetGuardsAndLetterCodes) {
    const LineFile file = Parse(
        "element,sp_num,obs_wl_air(A),unc_obs_wl,ritz_wl_air(A),intens,Acc,Type\n"
        "Fe,1,\"=\"\"3719.935\"\"\",\"=\"\"0.001\"\"\",\"=\"\"3719.9346\"\"\",\"1000h\",B,\n"
        "Fe,2,,,\"=\"\"2400.1\"\"\",\"50\",,\n"
        "Fe,2,1500.25,,,500bl,,\n"
        "Fe,1,25000.5,,,30w,,\n"
        "Fe,3,,,,40,,\n");
    EXPECT_EQ(file.Kind, Source::NistExport);
    ASSERT_EQ(file.Lines.size(), 4u);
    EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, 3719.935) << "the observed wavelength comes first";
    EXPECT_TRUE(file.Lines[0].InAir);
    EXPECT_DOUBLE_EQ(file.Lines[0].Intensity, 1000.0);
    EXPECT_EQ(file.Lines[0].Remarks, "H");
    EXPECT_EQ(file.Lines[0].Row, 2u);
    EXPECT_DOUBLE_EQ(file.Lines[1].Wavelength, 2400.1) << "the Ritz one where none is observed";
    EXPECT_TRUE(file.Lines[1].InAir);
    // NIST's air column holds vacuum values outside 2000..20000 Angstroms.
    EXPECT_FALSE(file.Lines[2].InAir);
    EXPECT_EQ(file.Lines[2].Stage, 2);
    EXPECT_EQ(file.Lines[2].Remarks, "") << "bl is 'blended', not band head and shaded";
    EXPECT_FALSE(file.Lines[3].InAir);
    EXPECT_EQ(file.Lines[3].Remarks, "W");
    ASSERT_EQ(file.PassedOver.size(), 1u);
    EXPECT_EQ(file.PassedOver[0].Row, 6u);
    EXPECT_EQ(file.PassedOver[0].Reason, PassReason::NoWavelength);
    EXPECT_EQ(file.Spectra, (std::set<Spectrum>{{26, 1}, {26, 2}, {26, 3}}));
}

// The header and a row of a NIST export of one spectrum, as the Lines form writes it.
constexpr char SingleSpectrumExport[] =
    "obs_wl_air(nm),ritz_wl_air(nm),intens,Aki(s^-1),Acc,Ei(eV),Ek(eV),conf_i,term_i,J_i,conf_k,term_k,J_k,"
    "g_i,g_k,Type,\n"
    "\"=\"\"407.814\"\"\",\"=\"\"407.813+\"\"\",\"=\"\"40\"\"\",\"=\"\"8.9e+06\"\"\",C,\"=\"\"12.56777\"\"\","
    "\"=\"\"15.60713\"\"\",\"=\"\"3d10.5p\"\"\",\"=\"\"2P*\"\"\",\"=\"\"1/2\"\"\",\"=\"\"3d10.7s\"\"\","
    "\"=\"\"2S\"\"\",\"=\"\"1/2\"\"\",2,2,,\n";

TEST(ParseLineList, SingleSpectrumExportTakesTheSpectrumGiven) {
    const LineFile file = Parse(SingleSpectrumExport, "export.csv", Spectrum{26, 4});
    EXPECT_EQ(file.Kind, Source::NistExport);
    EXPECT_EQ(file.Spectra, (std::set<Spectrum>{{26, 4}}));
    ASSERT_EQ(file.Lines.size(), 1u);
    const Line& line = file.Lines[0];
    EXPECT_EQ(line.Z, 26);
    EXPECT_EQ(line.Stage, 4);
    EXPECT_DOUBLE_EQ(line.Wavelength, 4078.14);
    EXPECT_TRUE(line.InAir);
    EXPECT_DOUBLE_EQ(line.Intensity, 40.0);

    try {
        Parse(SingleSpectrumExport, "export.csv");
        ADD_FAILURE() << "no error";
    } catch (const BuildError& e) {
        EXPECT_NE(std::string(e.what()).find("export.csv: a NIST export of one spectrum"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("--spectrum"), std::string::npos) << e.what();
    }
    // The columns of a multi-spectrum export win over a spectrum given.
    const LineFile multi =
        Parse("element,sp_num,obs_wl_vac(A),intens\nCa,2,1500,10\n", "x.csv", Spectrum{26, 4});
    EXPECT_EQ(multi.Lines.at(0).Z, 20);
}

TEST(ParseLineList, TabDelimitedExports) {
    const LineFile single = Parse(
        "obs_wl_vac(nm)\tritz_wl_vac(nm)\tintens\tconf_i\t\n"
        "121.567\t121.56701\t1000\t1s\t\n"
        "\"=\"\"656.46\"\"\"\t\t500\t2p, 3d\t\n"
        "=\"486.27\"\t\t=\"300\"\t\"2p\t3d\"\t\n",
        "H_I.tsv", Spectrum{1, 1});
    ASSERT_EQ(single.Lines.size(), 3u);
    EXPECT_DOUBLE_EQ(single.Lines[0].Wavelength, 1215.67);
    EXPECT_FALSE(single.Lines[0].InAir);
    EXPECT_DOUBLE_EQ(single.Lines[1].Wavelength, VacuumToAir(6564.6));
    EXPECT_DOUBLE_EQ(single.Lines[2].Intensity, 300.0);

    const LineFile multi = Parse("element\tsp_num\tobs_wl_air(A)\tintens\nNa\t1\t5889.950\t80000\n");
    ASSERT_EQ(multi.Lines.size(), 1u);
    EXPECT_EQ(multi.Lines[0].Z, 11);
    EXPECT_DOUBLE_EQ(multi.Lines[0].Wavelength, 5889.95);
    EXPECT_TRUE(multi.Lines[0].InAir);
}

TEST(ParseLineList, BareGuardsAreTheirValue) {
    const LineFile file = Parse(
        "obs_wl_vac(A),ritz_wl_vac(A),intens,conf_i\n"
        "=\"1500.5\",=\"1500.49\",=\"20\",=\"2s,2p\"\n"
        "=\"\",=\"1600.25\",=\"30\",=\"\"\n"
        "=\"\",=\"\",=\"40\",=\"\"\n",
        "x.csv", Spectrum{8, 3});
    ASSERT_EQ(file.Lines.size(), 2u) << "a bare guard holding a comma is one field";
    EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, 1500.5);
    EXPECT_DOUBLE_EQ(file.Lines[0].Intensity, 20.0);
    EXPECT_DOUBLE_EQ(file.Lines[1].Wavelength, 1600.25) << "=\"\" is empty, so the Ritz value is used";
    ASSERT_EQ(file.PassedOver.size(), 1u);
    EXPECT_EQ(file.PassedOver[0].Row, 4u);
}

TEST(ParseLineList, WavelengthMarkersAreDropped) {
    const struct {
        const char* Observed;
        const char* Ritz;
        double Angstroms;  // 0: no wavelength
    } cases[] = {
        {"1407.813+", "", 1407.813},
        {"1407.81?", "", 1407.81},
        {"1407.81*", "", 1407.81},
        {"[1407.8]", "", 1407.8},
        {"(1407.8)", "", 1407.8},
        {"", "1407.813+", 1407.813},
        {"?", "1407.9", 1407.9},
        {"[]", "[1408.1]*", 1408.1},
        {"", "", 0},
        {"*", "+", 0},
    };
    for (const auto& c : cases) {
        const LineFile file = Parse(
            std::string("obs_wl_vac(A),ritz_wl_vac(A),intens\n\"") + c.Observed + "\",\"" + c.Ritz + "\",5\n",
            "x.csv", Spectrum{26, 3});
        if (c.Angstroms == 0) {
            EXPECT_TRUE(file.Lines.empty()) << c.Observed << " / " << c.Ritz;
            EXPECT_EQ(file.PassedOver.size(), 1u);
        } else {
            ASSERT_EQ(file.Lines.size(), 1u) << c.Observed << " / " << c.Ritz;
            EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, c.Angstroms) << c.Observed << " / " << c.Ritz;
        }
    }
}

TEST(ParseLineList, MediumAndUnitFromTheHeader) {
    const struct {
        const char* Column;
        const char* Value;
        double Angstroms;
        bool InAir;
    } cases[] = {
        {"obs_wl_air(nm)", "656.279", 6562.79, true},
        {"obs_wl_air(nm)", "121.567", 1215.67, false},  // outside the air range NIST gives vacuum
        {"obs_wl_air(A)", "6562.79", 6562.79, true},
        {"obs_wl_vac(nm)", "656.461", VacuumToAir(6564.61), true},
        {"obs_wl_vac(A)", "25000", 25000.0, false},
        {"ritz_wl_vac(A)", "6564.61", VacuumToAir(6564.61), true},
        {"ritz_wl_air(nm)", "2500", 25000.0, false},
    };
    for (const auto& c : cases) {
        const LineFile file =
            Parse(std::string(c.Column) + ",intens\n" + c.Value + ",10\n", "x.csv", Spectrum{1, 1});
        ASSERT_EQ(file.Lines.size(), 1u) << c.Column;
        EXPECT_DOUBLE_EQ(file.Lines[0].Wavelength, c.Angstroms) << c.Column << " " << c.Value;
        EXPECT_EQ(file.Lines[0].InAir, c.InAir) << c.Column << " " << c.Value;
    }
}

TEST(Spectra, FromTheOptionAndFromFileNames) {
    const struct {
        const char* Text;
        int Z, Stage;  // 0: not a spectrum
    } cases[] = {
        {"Fe IV", 26, 4},  {"fe iv", 26, 4}, {"FE_IV", 26, 4}, {" Fe  IV ", 26, 4},
        {"H I", 1, 1},     {"Es V", 99, 5},  {"Fe VI", 0, 0},  {"Xx I", 0, 0},
        {"Fe", 0, 0},      {"Fe 4", 0, 0},   {"FeIV", 0, 0},   {"", 0, 0},
        {"Fe IV V", 0, 0}, {"Fe_", 0, 0},    {"Fe _", 0, 0},   {"_IV", 0, 0},
    };
    for (const auto& c : cases) {
        const std::optional<Spectrum> parsed = ParseSpectrum(c.Text);
        if (c.Z == 0) {
            EXPECT_FALSE(parsed) << "'" << c.Text << "'";
        } else {
            EXPECT_EQ(parsed, (Spectrum{c.Z, c.Stage})) << "'" << c.Text << "'";
        }
    }
    for (const char* name : {"Fe_IV.csv", "Fe IV.csv", "fe_iv.csv", "downloads/Fe_IV.tsv"})
        EXPECT_EQ(SpectrumOfFileName(name), (Spectrum{26, 4})) << name;
    EXPECT_FALSE(SpectrumOfFileName("export.csv"));
    EXPECT_EQ(SpectrumName({26, 4}), "Fe IV");
    EXPECT_EQ(SpectrumName({1, 1}), "H I");
}

TEST(ParseLineList, WavelengthsTheRecordCannotHoldNameFileAndLine) {
    const std::string asd = AsdHeader;
    const struct {
        const char* What;
        std::string Text;
        const char* Message;
    } cases[] = {
        {"too long", asd + "Fe,12345678901,10,,2,nist,L1,A\n",
         "bad.csv:2: wavelength '12345678901' does not fit"},
        {"rounds to zero", asd + "Fe,0.000000001,10,,2,nist,L1,A\n", "bad.csv:2: wavelength '0.000000001'"},
        {"too long in nm", asd + "Fe,10,10,,2,nist,L1,A\nFe,1e9,10,,2,nist,L1,nm\n",
         "bad.csv:3: wavelength '1e9'"},
        {"export", "obs_wl_vac(nm),intens\n1,1\n0.0000000001+,1\n", "bad.csv:3: wavelength '0.0000000001+'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            Parse(c.Text, "bad.csv", Spectrum{26, 2});
            ADD_FAILURE() << "no error";
        } catch (const BuildError& e) {
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
}

TEST(ParseLineList, JunkIsShownByItsFirstFortyBytesEscaped) {
    EXPECT_EQ(Printable("ab\x01\x1b[31mc\xff\n"), "ab\\x01\\x1b[31mc\\xff\\n");
    EXPECT_EQ(Printable(std::string("1.5\0" "7\t\r", 7)), "1.5\\07\\t\\r") << "a NUL stays visible";
    EXPECT_EQ(Printable(std::string(100, 'x')), std::string(40, 'x'));
    std::string junk;
    for (int i = 0; i < 4096; ++i)
        junk += static_cast<char>((i * 7919 + 13) % 256 == '\n' ? 0 : (i * 7919 + 13) % 256);
    for (const std::string& text : {junk, std::string(AsdHeader) + "\x1b[2J\x07,2500,10,,2,nist,L1,A\n"}) {
        try {
            Parse(text, "junk.csv");
            ADD_FAILURE() << "no error";
        } catch (const BuildError& e) {
            const std::string message = e.what();
            EXPECT_TRUE(std::all_of(message.begin(), message.end(), [](char c) {
                return c >= ' ' && c <= '~';
            })) << message;
            EXPECT_LT(message.size(), 300u) << message;
        }
    }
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
        {"", 0, ""},        {"*", 0, ""},         {"h", 0, "H"},        {"1000P", 1000, ""},
        {"40c", 40, "C"},   {"[30]", 30, ""},     {"(30)l", 30, "L"},   {"*50", 50, ""},
        {".5", 0.5, ""},    {"2e3", 2000, ""},    {"3:", 3, ""},        {"-", 0, ""},
    };
    for (const auto& c : cases) {
        const ExportIntensity parsed = ParseExportIntensity(c.Text);
        EXPECT_DOUBLE_EQ(parsed.Value, c.Value) << c.Text;
        EXPECT_EQ(parsed.Remarks, c.Remarks) << c.Text;
        EXPECT_EQ(parsed.Fault, "") << c.Text;
    }
}

// A sign or a separator must not leave a plausible number behind: "-5" is no 5,
// "1,000" no 1.
TEST(ParseExportIntensity, ANegativeOrBrokenNumberIsAFault) {
    const struct {
        const char* Text;
        const char* Fault;
    } cases[] = {
        {"-5", "is below 0"},
        {"(-30)", "is below 0"},
        {"-.5", "is below 0"},
        {"1,000", "holds more than one number (no thousands separators)"},
        {"5-10", "holds more than one number (no thousands separators)"},
        {"30 40", "holds more than one number (no thousands separators)"},
        {"1e999", "is not a number a double holds"},
    };
    for (const auto& c : cases) {
        const ExportIntensity parsed = ParseExportIntensity(c.Text);
        EXPECT_EQ(parsed.Fault, c.Fault) << c.Text;
        EXPECT_EQ(parsed.Value, 0.0) << c.Text;
    }
}

// The same text in UTF-16, little- or big-endian, with or without a byte-order mark.
std::string Utf16(const std::string& text, bool bigEndian, bool mark) {
    std::string wide = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
    for (const char c : text) wide += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
    return wide;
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
        {"export intensity below 0", "element,sp_num,obs_wl_vac(A),intens\nFe,1,2500,\"=\"\"-5\"\"\"\n",
         "bad.csv:2: intensity '-5' is below 0"},
        {"export intensity with a separator",
         "element,sp_num,obs_wl_vac(A),intens\nFe,1,2500,10\nFe,1,2501,\"=\"\"1,000\"\"\"\n",
         "bad.csv:3: intensity '1,000' holds more than one number"},
        {"NUL in a number", asd + "Fe,25" + std::string(1, '\0') + "00,10,,2,nist,L1,A\n",
         "bad.csv:2: wavelength '25\\000' is not a number"},
        {"CR-only line ends", "element,sp_num,obs_wl_vac(A),intens,\rFe,1,2500,10,\rFe,1,2501,10,\r",
         "bad.csv:1: a CR inside the line: its lines end in CR alone"},
        {"UTF-16LE with a mark", Utf16(asd + "Fe,2500,10,,2,nist,L1,A\n", false, true),
         "bad.csv: a UTF-16 text"},
        {"UTF-16LE", Utf16(asd + "Fe,2500,10,,2,nist,L1,A\n", false, false), "bad.csv: a UTF-16 text"},
        {"UTF-16BE with a mark", Utf16(asd + "Fe,2500,10,,2,nist,L1,A\n", true, true),
         "bad.csv: a UTF-16 text"},
        {"UTF-16BE", Utf16(asd + "Fe,2500,10,,2,nist,L1,A\n", true, false), "bad.csv: a UTF-16 text"},
        {"UTF-16LE after a blank line", Utf16("\r\n" + asd, false, false), "bad.csv: a UTF-16 text"},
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
    dir.Write("data/asd/m.tsv", "");
    dir.Write("data/README.md", "");
    const auto single = dir.Write("extra.txt", "");
    const InputFiles files = CollectInputFiles({(dir.Path() / "data").string(), single.string()});
    const std::vector<std::filesystem::path> expected = {
        dir.Path() / "data/asd/a.csv", dir.Path() / "data/asd/m.tsv", dir.Path() / "data/asd/z.csv",
        dir.Path() / "data/strong/b.csv", single};
    EXPECT_EQ(files.Read, expected);
}

// Every entry of an input folder that is not read is named with its reason, so
// that a misnamed export is not silently left out of the catalogue.
TEST(CollectInputFiles, NamesEveryEntryItDoesNotRead) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    const fs::path data = dir.Path() / "data";
    dir.Write("data/Fe_III.csv", "");
    dir.Write("data/README.md", "");
    dir.Write("data/Fe_IV.CSV", "");
    dir.Write("data/sub/Co_IV.txt", "");
    dir.Write("data/Ni_II.Tsv", "");
    fs::create_symlink(data / "gone.csv", data / "Fe_V.csv");
    fs::create_symlink(data / "loop.csv", data / "loop.csv");
    fs::create_symlink(data / "sub", data / "linked");
    fs::create_symlink(data / "Fe_III.csv", data / "Fe_II.csv");
    ASSERT_EQ(mkfifo((data / "pipe.csv").c_str(), 0600), 0);

    const InputFiles files = CollectInputFiles({data.string()});
    EXPECT_EQ(files.Read, (std::vector<fs::path>{data / "Fe_II.csv", data / "Fe_III.csv"}))
        << "a link to a file is read";
    std::vector<std::pair<fs::path, std::string>> skipped;
    for (const SkippedFile& file : files.Skipped) skipped.emplace_back(file.Path, file.Reason);
    const std::vector<std::pair<fs::path, std::string>> expected = {
        {data / "Fe_IV.CSV", "its extension .CSV is not .csv or .tsv in lower case"},
        {data / "Fe_V.csv", "a broken symbolic link"},
        {data / "Ni_II.Tsv", "its extension .Tsv is not .csv or .tsv in lower case"},
        {data / "README.md", "not a .csv or .tsv file"},
        {data / "linked", "a symbolic link to a folder, which is not followed"},
        {data / "loop.csv", "a symbolic link loop"},
        {data / "pipe.csv", "a FIFO"},
        {data / "sub/Co_IV.txt", "not a .csv or .tsv file"},
    };
    EXPECT_EQ(skipped, expected);
}

TEST(CollectInputFiles, AnInputNamedThatCannotBeReadSaysWhy) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    fs::create_symlink(dir.Path() / "loop", dir.Path() / "loop");
    ASSERT_EQ(mkfifo((dir.Path() / "pipe").c_str(), 0600), 0);
    const struct {
        const char* Name;
        const char* Message;
    } cases[] = {
        {"missing", ": No such file or directory"},
        {"loop", ": Too many levels of symbolic links"},
        {"pipe", ": a FIFO, neither a file nor a folder"},
    };
    for (const auto& c : cases) {
        const std::string input = (dir.Path() / c.Name).string();
        try {
            CollectInputFiles({input});
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const BuildError& e) {
            EXPECT_EQ(std::string(e.what()), input + c.Message);
        }
    }
}

TEST(ReadLineList, AFileThatCannotBeOpenedSaysWhy) {
    namespace fs = std::filesystem;
    testing::TempDir dir;
    fs::create_symlink(dir.Path() / "loop.csv", dir.Path() / "loop.csv");
    std::vector<std::pair<fs::path, std::string>> cases = {
        {dir.Path() / "missing.csv", "No such file or directory"},
        {dir.Path() / "loop.csv", "Too many levels of symbolic links"},
    };
    // Root reads a file of mode 000 all the same.
    if (geteuid() != 0) {
        const auto locked = dir.Write("locked.csv", AsdHeader);
        fs::permissions(locked, fs::perms::none);
        cases.emplace_back(locked, "Permission denied");
    }
    for (const auto& [path, reason] : cases) {
        try {
            ReadLineList(path);
            ADD_FAILURE() << path << ": no error";
        } catch (const BuildError& e) {
            EXPECT_EQ(std::string(e.what()), path.string() + ": cannot open: " + reason);
        }
    }
}

}  // namespace
}  // namespace catalog_build
