#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <sstream>

#include "core/catalogue/reader.h"
#include "core/catalogue/record.h"
#include "core/catalogue/scan.h"
#include "check.h"
#include "cli.h"
#include "tools_fixture.h"

namespace catalog_build {
namespace {

using testing::AsdHeader;
using testing::RunTool;
using testing::StrongHeader;
using testing::TempDir;

class RecordingReporter : public catalogue::FailureReporter {
public:
    void Report(const catalogue::Failure&) override { ++Failures; }
    int Failures = 0;
};

// A small folder in the layout of nist-lines: every element from strong/,
// some extra stages and repeats in asd/, and a file that is not a line list.
void WriteSmallFolder(const TempDir& dir) {
    dir.Write("lines/strong/All_I.csv", testing::StrongLinesForAllElements());
    dir.Write("lines/strong/Fe_II.csv", std::string(StrongHeader) + "Fe,2600.1729,1000,,2,,Pr,X,A\n");
    dir.Write("lines/asd/Fe_III.csv", std::string(AsdHeader) +
                                          "Fe,1895.456,500,,3,nist,L1,A\n"
                                          "Fe,1895.456,500,C,3,nist,L1,A\n"
                                          "Fe,1900.1,0,,3,nist,L1,A\n"
                                          "Fe,4000.0,40,,2,nist,L1,A\n");
    dir.Write("lines/README.md", "not a line list\n");
}

TEST(CatalogBuild, BuildsAReadableCatalogueFromAFolder) {
    TempDir dir;
    WriteSmallFolder(dir);
    const std::string output = (dir.Path() / "catalog.dat").string();
    const testing::RunResult run = RunTool({"-o", output, (dir.Path() / "lines").string()});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_EQ(run.Out, output + ": 101 records, 99 elements\n");
    EXPECT_TRUE(CheckCatalog(output).Ok);

    RecordingReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(output, reporter, [] {});
    EXPECT_EQ(reporter.Failures, 0);
    EXPECT_EQ(index[99], 101u);
    const catalogue::ElementSlice iron = catalogue::SliceOf(index, 26);
    std::vector<std::string> records;
    catalogue::ReadRecords(
        output, iron.FirstRecord, iron.ByteLimit, catalogue::ReaderKind::Draw, reporter,
        [&](const catalogue::CatalogRecord& r) { records.emplace_back(r.Bytes.data(), 58); });
    // The ASD stage II line gives way to the strong stage II; the repeat and the
    // line without intensity are gone.
    const std::vector<std::string> expected = {
        "26  1     10     1026.00000 V                             ",
        "26  3    500     1895.45600 V                             ",
        "26  2   1000 R   2599.35309 A                             ",
    };
    EXPECT_EQ(records, expected);
}

TEST(CatalogBuild, SameInputSameBytes) {
    TempDir dir;
    WriteSmallFolder(dir);
    const std::string lines = (dir.Path() / "lines").string();
    const auto first = dir.Path() / "first.dat";
    const auto second = dir.Path() / "second.dat";
    ASSERT_EQ(RunTool({"--full", "-o", first.string(), lines}).ExitCode, 0);
    ASSERT_EQ(RunTool({"-o", second.string(), "--full", lines}).ExitCode, 0);
    EXPECT_EQ(testing::ReadBytes(first), testing::ReadBytes(second));
}

TEST(CatalogBuild, BadInputFailsWithoutTouchingTheOutput) {
    TempDir dir;
    WriteSmallFolder(dir);
    const auto bad = dir.Write("lines/asd/Fe_IV.csv", std::string(AsdHeader) +
                                                          "Fe,1700.0,10,,4,nist,L1,A\n"
                                                          "Fe,1701.0,10,,9,nist,L1,A\n");
    const auto output = dir.Write("out/catalog.dat", "previous catalogue");
    const testing::RunResult run = RunTool({"-o", output.string(), (dir.Path() / "lines").string()});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_NE(run.Err.find(bad.string() + ":3: stage '9' outside 1..5"), std::string::npos) << run.Err;
    EXPECT_EQ(testing::ReadBytes(output), "previous catalogue");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(output.parent_path()), {}), 1)
        << "no temporary file left behind";
}

TEST(CatalogBuild, MissingElementsFailNamingThem) {
    TempDir dir;
    const auto input = dir.Write("fe.csv", std::string(StrongHeader) + "Fe,5000,10,,1,,,X,A\n");
    const auto output = dir.Path() / "catalog.dat";
    const testing::RunResult run = RunTool({"-o", output.string(), input.string()});
    EXPECT_NE(run.ExitCode, 0);
    EXPECT_NE(run.Err.find("no lines for element(s): H (1), He (2)"), std::string::npos) << run.Err;
    EXPECT_EQ(run.Err.find("Fe (26)"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(CatalogBuild, WarnsOfElementsWithoutAStageOneLine) {
    TempDir dir;
    std::string strong = testing::StrongLinesForAllElements();
    strong.erase(strong.find("Fe,"), strong.find('\n', strong.find("Fe,")) - strong.find("Fe,") + 1);
    dir.Write("lines/strong/All_I.csv", strong);
    dir.Write("lines/asd/Fe_III.csv", std::string(AsdHeader) + "Fe,1895.456,500,,3,nist,L1,A\n");
    const auto output = dir.Path() / "catalog.dat";
    const testing::RunResult run = RunTool({"-o", output.string(), (dir.Path() / "lines").string()});
    EXPECT_EQ(run.ExitCode, 0) << run.Err;
    EXPECT_NE(run.Err.find("\ncatalog-build: warning: no stage I line for Fe (26)\n"), std::string::npos)
        << run.Err;
    EXPECT_TRUE(CheckCatalog(output).Ok);
}

TEST(CatalogBuild, NistExportAddsASpectrum) {
    TempDir dir;
    WriteSmallFolder(dir);
    const auto download = dir.Write("downloads/Fe_IV.csv",
                                    "element,sp_num,obs_wl_vac(A),intens\n"
                                    "Fe,4,\"=\"\"1532.5\"\"\",\"30bl\"\n"
                                    "Fe,4,1533.25,\"12d\"\n");
    const auto output = dir.Path() / "catalog.dat";
    ASSERT_EQ(RunTool({"-o", output.string(), (dir.Path() / "lines").string(), download.string()}).ExitCode,
              0);
    const std::string bytes = testing::ReadBytes(output);
    EXPECT_NE(bytes.find("26  4     30     1532.50000 V"), std::string::npos);
    EXPECT_NE(bytes.find("26  4     12 D   1533.25000 V"), std::string::npos);
}

// The header and a row of a NIST export of one spectrum, as the Lines form writes it.
constexpr char FeIvExport[] =
    "obs_wl_air(nm),ritz_wl_air(nm),intens,Aki(s^-1),Acc,Ei(eV),Ek(eV),conf_i,term_i,J_i,conf_k,term_k,J_k,"
    "g_i,g_k,Type,\n"
    "\"=\"\"407.814\"\"\",\"=\"\"407.813+\"\"\",\"=\"\"40\"\"\",\"=\"\"8.9e+06\"\"\",C,\"=\"\"12.56777\"\"\","
    "\"=\"\"15.60713\"\"\",\"=\"\"3d10.5p\"\"\",\"=\"\"2P*\"\"\",\"=\"\"1/2\"\"\",\"=\"\"3d10.7s\"\"\","
    "\"=\"\"2S\"\"\",\"=\"\"1/2\"\"\",2,2,,\n"
    "\"=\"\"\"\"\",\"=\"\"160.25+\"\"\",\"=\"\"(30)\"\"\",,,,,,,,,,,,,,\n"
    "\"=\"\"\"\"\",\"=\"\"\"\"\",\"=\"\"5\"\"\",,,,,,,,,,,,,,\n";

std::vector<std::string> IronRecords(const std::filesystem::path& catalogue, char stage) {
    const std::string bytes = testing::ReadBytes(catalogue);
    std::vector<std::string> records;
    for (std::size_t at = 0; at + catalogue::RecordSize <= bytes.size(); at += catalogue::RecordSize)
        if (bytes.compare(at, 2, "26") == 0 && bytes[at + 4] == stage)
            records.push_back(bytes.substr(at, 30));
    return records;
}

TEST(CatalogBuild, SingleSpectrumExportTakesItsSpectrumFromTheFileNameOrTheOption) {
    TempDir dir;
    WriteSmallFolder(dir);
    dir.Write("lines/asd/Fe_IV.csv", std::string(AsdHeader) + "Fe,1700.0,10,,4,nist,L1,A\n");
    const std::string folder = (dir.Path() / "lines").string();
    const std::vector<std::string> expected = {"26  4     30     1602.50000 V ",
                                               "26  4     40     4078.14000 A "};
    const auto output = dir.Path() / "catalog.dat";

    for (const char* name : {"Fe_IV.csv", "Fe IV.csv", "fe_iv.csv"}) {
        const auto download = dir.Write(std::string("downloads/") + name, FeIvExport);
        const testing::RunResult run = RunTool({"-o", output.string(), folder, download.string()});
        ASSERT_EQ(run.ExitCode, 0) << name << run.Err;
        EXPECT_EQ(IronRecords(output, '4'), expected) << name;
        EXPECT_NE(
            run.Err.find(download.string() + ": Fe IV: 2 lines used, 1 row passed over (1 no wavelength)\n"),
            std::string::npos)
            << run.Err;
        EXPECT_NE(run.Err.find(
                      "asd/Fe_IV.csv: Fe IV: 0 lines used, 1 row passed over (1 replaced by a NIST export)"),
                  std::string::npos)
            << run.Err;
        std::filesystem::remove(download);
    }

    const auto unnamed = dir.Write("downloads/export.csv", FeIvExport);
    const testing::RunResult named =
        RunTool({"-o", output.string(), folder, "--spectrum", "Fe IV", unnamed.string()});
    ASSERT_EQ(named.ExitCode, 0) << named.Err;
    EXPECT_EQ(IronRecords(output, '4'), expected);

    // The option applies to the files after it only.
    std::filesystem::remove(output);
    const testing::RunResult before =
        RunTool({"-o", output.string(), folder, unnamed.string(), "--spectrum", "Fe IV", unnamed.string()});
    EXPECT_EQ(before.ExitCode, 1);
    EXPECT_NE(before.Err.find(unnamed.string() + ": a NIST export of one spectrum"), std::string::npos)
        << before.Err;
    EXPECT_NE(before.Err.find("--spectrum"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(CatalogBuild, AnExportThatYieldsNoLineFailsAndLeavesTheStageAlone) {
    TempDir dir;
    WriteSmallFolder(dir);
    const auto output = dir.Write("out/catalog.dat", "previous catalogue");
    const auto bad = dir.Write("downloads/Fe_III.csv",
                               "obs_wl_vac(A),intens,\n"
                               "1895.5,*,\n"
                               "1896.5,,\n"
                               "1897.5,\"=\"\"\"\"\",\n");
    const testing::RunResult run =
        RunTool({"-o", output.string(), (dir.Path() / "lines").string(), bad.string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find(bad.string() + ": Fe III: 0 lines used, 3 rows passed over (3 no intensity)\n"),
              std::string::npos)
        << run.Err;
    EXPECT_NE(
        run.Err.find("asd/Fe_III.csv: Fe II, Fe III: 1 line used, 3 rows passed over (1 no intensity, 1 "
                     "stage from the strong lines, 1 repeat)\n"),
        std::string::npos)
        << "the folder's lines of the stage stay\n"
        << run.Err;
    EXPECT_NE(run.Err.find("catalog-build: " + bad.string() + ": no line for Fe III: "), std::string::npos)
        << run.Err;
    EXPECT_EQ(testing::ReadBytes(output), "previous catalogue");

    // Likewise an export that holds no row at all.
    const auto empty = dir.Write("downloads/Fe_V.tsv", "obs_wl_vac(A)\tintens\n");
    const testing::RunResult none =
        RunTool({"-o", output.string(), (dir.Path() / "lines").string(), empty.string()});
    EXPECT_EQ(none.ExitCode, 1);
    EXPECT_NE(none.Err.find(empty.string() + ": no line for Fe V"), std::string::npos) << none.Err;
    EXPECT_EQ(testing::ReadBytes(output), "previous catalogue");

    // And an export of several spectra without a row, which holds no spectrum to name.
    const auto rowless = dir.Write("downloads/several.csv", "element,sp_num,obs_wl_vac(A),intens,\n");
    const testing::RunResult rows =
        RunTool({"-o", output.string(), (dir.Path() / "lines").string(), rowless.string()});
    EXPECT_EQ(rows.ExitCode, 1);
    EXPECT_NE(rows.Err.find("catalog-build: " + rowless.string() +
                            ": a NIST export of several spectra without any row\ncatalog-build: nothing written\n"),
              std::string::npos)
        << rows.Err;
    EXPECT_EQ(testing::ReadBytes(output), "previous catalogue");
}

TEST(CatalogBuild, EveryFileIsAccountedForAndVerboseNamesTheRows) {
    TempDir dir;
    WriteSmallFolder(dir);
    const std::string folder = (dir.Path() / "lines").string();
    const auto output = dir.Path() / "catalog.dat";
    const testing::RunResult run = RunTool({"-o", output.string(), folder});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    const std::string asd = (dir.Path() / "lines/asd/Fe_III.csv").string();
    EXPECT_EQ(run.Err,
              (dir.Path() / "lines/README.md").string() + ": not read: not a .csv or .tsv file\n" + asd +
                  ": Fe II, Fe III: 1 line used, 3 rows passed over (1 no intensity, 1 stage from the "
                  "strong lines, 1 repeat)\n" +
                  (dir.Path() / "lines/strong/All_I.csv").string() + ": 99 spectra: 99 lines used\n" +
                  (dir.Path() / "lines/strong/Fe_II.csv").string() + ": Fe II: 1 line used\n");

    const testing::RunResult verbose = RunTool({"--verbose", "-o", output.string(), folder});
    ASSERT_EQ(verbose.ExitCode, 0) << verbose.Err;
    EXPECT_EQ(verbose.Err.substr(0, verbose.Err.find(asd + ": ")),
              (dir.Path() / "lines/README.md").string() + ": not read: not a .csv or .tsv file\n" + asd + ":3: passed over: repeat\n" + asd + ":4: passed over: no intensity\n" + asd +
                  ":5: passed over: stage from the strong lines\n");
}

TEST(CatalogBuild, AWavelengthTheRecordCannotHoldFailsNamingFileAndLine) {
    TempDir dir;
    WriteSmallFolder(dir);
    const auto bad = dir.Write("downloads/Fe_IV.csv", "obs_wl_vac(nm),intens\n150,10\n2000000000,10\n");
    const auto output = dir.Path() / "catalog.dat";
    const testing::RunResult run =
        RunTool({"-o", output.string(), (dir.Path() / "lines").string(), bad.string()});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_NE(run.Err.find(bad.string() + ":3: wavelength '2000000000' does not fit"), std::string::npos)
        << run.Err;
    EXPECT_FALSE(std::filesystem::exists(output));
}

TEST(CatalogBuild, HelpVersionAndJunk) {
    for (const char* option : {"--help", "-h"}) {
        const testing::RunResult help = RunTool({option});
        EXPECT_EQ(help.ExitCode, 0);
        EXPECT_EQ(help.Out.rfind("usage: catalog-build [--full] [--verbose] -o OUTPUT", 0), 0u) << help.Out;
        EXPECT_NE(help.Out.find("--spectrum SPECTRUM"), std::string::npos);
        EXPECT_EQ(help.Err, "");
    }
    const testing::RunResult version = RunTool({"--version"});
    EXPECT_EQ(version.ExitCode, 0);
    EXPECT_EQ(version.Out.rfind("catalog-build (Iridane) ", 0), 0u) << version.Out;

    // The installed tool calls itself by its installed name.
    std::ostringstream out, err;
    EXPECT_EQ(RunCatalogBuild({"--help"}, out, err, "iridane-catalog-build"), 0);
    EXPECT_EQ(out.str().rfind("usage: iridane-catalog-build [--full]", 0), 0u) << out.str();
    EXPECT_NE(out.str().find("\n       iridane-catalog-build --check FILE\n"), std::string::npos) << out.str();

    TempDir dir;
    std::string junk =
        "\x7f"
        "ELF\x02\x01\x01";
    for (int i = 0; i < 200; ++i) junk += static_cast<char>(i % 3 == 0 ? 0x1b : 'A' + i % 26);
    const auto input = dir.Write("junk.csv", junk);
    const testing::RunResult run = RunTool({"-o", (dir.Path() / "x.dat").string(), input.string()});
    EXPECT_EQ(run.ExitCode, 1);
    const std::string shown = "junk.csv:1: not a known line-list header: ";
    const auto at = run.Err.find(shown);
    ASSERT_NE(at, std::string::npos) << run.Err;
    const std::string excerpt =
        run.Err.substr(at + shown.size(), run.Err.find(" (a NIST") - at - shown.size());
    EXPECT_EQ(excerpt.rfind("\\x7fELF\\x02\\x01\\x01\\x1bBC\\x1bEF\\x1bHI", 0), 0u) << excerpt;
    EXPECT_TRUE(std::all_of(run.Err.begin(), run.Err.end(),
                            [](char c) { return c == '\n' || (c >= ' ' && c <= '~'); }));
}

TEST(CatalogBuild, CommandLineMistakes) {
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"-o"},
        {"-o", "out.dat"},
        {"in.csv"},
        {"--check"},
        {"--check", "a", "b"},
        {"--check", "a", "--full"},
        {"--frobnicate", "-o", "x", "y"},
        {"--check", "a", "--verbose"},
        {"--spectrum", "Fe VI", "-o", "x", "y"},
        {"--spectrum", "Fe"},
        {"--spectrum", "Fe_", "-o", "x", "y"},
        {"-o", "x", "y", "--spectrum", "Fe IV"},
        {"-o", "x", "y", "--spectrum"},
    };
    for (const auto& args : cases) {
        const testing::RunResult run = RunTool(args);
        EXPECT_EQ(run.ExitCode, 2);
        EXPECT_NE(run.Err.find("usage: catalog-build"), std::string::npos);
        EXPECT_EQ(run.Out, "");
    }
    TempDir dir;
    const testing::RunResult missing =
        RunTool({"-o", (dir.Path() / "x.dat").string(), (dir.Path() / "no").string()});
    EXPECT_EQ(missing.ExitCode, 1);
    EXPECT_NE(missing.Err.find("no: No such file or directory"), std::string::npos) << missing.Err;
}

// The catalogue must never take the place of the data it is built from.
TEST(CatalogBuild, AnOutputThatIsAnInputIsRefused) {
    namespace fs = std::filesystem;
    TempDir dir;
    WriteSmallFolder(dir);
    const fs::path folder = dir.Path() / "lines";
    const auto download = dir.Write("rep/Fe_IV.csv", "obs_wl_vac(A),intens\n1532.5,30\n");
    fs::create_hard_link(folder / "asd/Fe_III.csv", dir.Path() / "hard-link.csv");
    const struct {
        const char* What;
        fs::path Output;
        fs::path Input;  // the file the output is
    } cases[] = {
        {"a file named", download, download},
        {"a file named by another path", dir.Path() / "rep/../rep/Fe_IV.csv", download},
        {"a file inside an input folder", folder / "asd/Fe_III.csv", folder / "asd/Fe_III.csv"},
        {"a hard link to a file inside an input folder", dir.Path() / "hard-link.csv", folder / "asd/Fe_III.csv"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string before = testing::ReadBytes(c.Input);
        const testing::RunResult run = RunTool({"-o", c.Output.string(), folder.string(), download.string()});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_NE(run.Err.find(c.Output.string() + ": the output is the input "), std::string::npos) << run.Err;
        EXPECT_EQ(testing::ReadBytes(c.Input), before);
    }
}

// A device or a link given as the output is left as it is: the builder replaces
// only regular files, and never what a link points to.
TEST(CatalogBuild, AnOutputThatIsNoRegularFileIsRefused) {
    namespace fs = std::filesystem;
    TempDir dir;
    WriteSmallFolder(dir);
    const auto target = dir.Write("target.dat", "previous catalogue");
    fs::create_symlink("/dev/null", dir.Path() / "null");
    fs::create_symlink(target, dir.Path() / "link.dat");
    fs::create_symlink(dir.Path() / "nowhere.dat", dir.Path() / "dangling.dat");
    ASSERT_EQ(mkfifo((dir.Path() / "pipe.dat").c_str(), 0600), 0);
    fs::create_directory(dir.Path() / "folder.dat");
    const struct {
        const char* Name;
        fs::file_type Type;
        const char* Is;
    } cases[] = {
        {"null", fs::file_type::symlink, "a symbolic link"},
        {"link.dat", fs::file_type::symlink, "a symbolic link"},
        {"dangling.dat", fs::file_type::symlink, "a symbolic link"},
        {"pipe.dat", fs::file_type::fifo, "a FIFO"},
        {"folder.dat", fs::file_type::directory, "a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path output = dir.Path() / c.Name;
        const testing::RunResult run = RunTool({"-o", output.string(), (dir.Path() / "lines").string()});
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_EQ(run.Err, "catalog-build: " + output.string() + ": the output is " + c.Is +
                               ", which the builder does not replace; give a regular file's name\n");
        EXPECT_EQ(fs::symlink_status(output).type(), c.Type);
    }
    EXPECT_EQ(testing::ReadBytes(target), "previous catalogue");
    EXPECT_FALSE(fs::exists(dir.Path() / "nowhere.dat"));
    EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

TEST(CatalogBuild, AReplacedCatalogueKeepsItsPermissions) {
    namespace fs = std::filesystem;
    TempDir dir;
    WriteSmallFolder(dir);
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::owner_write,
                                 fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                                 fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all}) {
        const auto output = dir.Write("catalog.dat", "previous catalogue");
        fs::permissions(output, mode);
        ASSERT_EQ(RunTool({"-o", output.string(), (dir.Path() / "lines").string()}).ExitCode, 0);
        EXPECT_EQ(fs::status(output).permissions(), mode) << static_cast<int>(mode);
        EXPECT_NE(testing::ReadBytes(output), "previous catalogue");
        fs::remove(output);
    }
    // A new one gets the mode an ordinary create gives.
    const mode_t mask = ::umask(022);
    const auto fresh = dir.Path() / "fresh.dat";
    ASSERT_EQ(RunTool({"-o", fresh.string(), (dir.Path() / "lines").string()}).ExitCode, 0);
    ::umask(mask);
    EXPECT_EQ(fs::status(fresh).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
}  // namespace catalog_build
