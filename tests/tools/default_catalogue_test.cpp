#include <gtest/gtest.h>

#include <cstdlib>

#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>

#include "core/catalogue/reader.h"
#include "core/catalogue/scan.h"
#include "core/drawing/lamp_colour.h"
#include "tools_fixture.h"
#include "core/view/axis.h"

namespace catalog_build {
namespace {

class FailOnReport : public catalogue::FailureReporter {
public:
    void Report(const catalogue::Failure& failure) override {
        ADD_FAILURE() << "catalogue failure of kind " << static_cast<int>(failure.Kind) << " at record "
                      << failure.RecordNumber;
    }
};

// The default catalogues, built once from the real nist-lines folder by the
// builder itself.
class DefaultCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::filesystem::is_directory(IRIDANE_NIST_LINES_DIR)) return;
        dir_ = new testing::TempDir;
        const testing::RunResult plain =
            testing::RunTool({"-o", (dir_->Path() / "catalog.dat").string(), IRIDANE_NIST_LINES_DIR});
        const testing::RunResult full =
            testing::RunTool({"--full", "-o", (dir_->Path() / "full.dat").string(), IRIDANE_NIST_LINES_DIR});
        built_ = plain.ExitCode == 0 && full.ExitCode == 0;
        buildErrors_ = plain.Err + full.Err;
        plainTally_ = plain.Err;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        // Under CI (CI=true) every test runs: missing line lists fail it.
        const char* ci = std::getenv("CI");
        if (!dir_ && ci && std::string(ci) == "true")
            FAIL() << "the NIST line lists are not at " << IRIDANE_NIST_LINES_DIR;
        if (!dir_)
            GTEST_SKIP() << "the NIST line lists are not at " << IRIDANE_NIST_LINES_DIR
                         << " (set the CMake cache variable IRIDANE_NIST_LINES_DIR)";
        ASSERT_TRUE(built_) << buildErrors_;
    }

    static std::string Plain() { return (dir_->Path() / "catalog.dat").string(); }
    static std::string Full() { return (dir_->Path() / "full.dat").string(); }

    static catalogue::ElementIndex Index(const std::string& path) {
        FailOnReport reporter;
        return catalogue::ScanCatalog(path, reporter, [] {});
    }

    static std::vector<catalogue::CatalogRecord> RecordsOf(const std::string& path, int z) {
        FailOnReport reporter;
        const catalogue::ElementSlice slice = catalogue::SliceOf(Index(path), z);
        std::vector<catalogue::CatalogRecord> records;
        catalogue::ReadRecords(path, slice.FirstRecord, slice.ByteLimit, catalogue::ReaderKind::Draw,
                               reporter, [&](const catalogue::CatalogRecord& r) { records.push_back(r); });
        return records;
    }

    // The colour from the stage-I lines of element z, as a lamp glows and as the
    // window and the command line tick by default. Stage II is left out on
    // purpose: NIST gives the ions' intensities on a scale of their own, and
    // sodium's and neon's blue ion lines would outweigh their famous neutral
    // lines (a pink sodium, a violet neon).
    static std::optional<drawing::Rgb> LampOf(int z) {
        std::vector<drawing::EmissionLine> lines;
        for (const catalogue::CatalogRecord& r : RecordsOf(Plain(), z))
            if (r.Stage() == '1') lines.push_back({r.Wavelength() * view::AngstromToNm, r.Intensity()});
        return drawing::LampColour(lines);
    }

    static inline testing::TempDir* dir_ = nullptr;
    static inline bool built_ = false;
    static inline std::string buildErrors_;
    static inline std::string plainTally_;
};

TEST_F(DefaultCatalogue, PassesItsOwnCheck) {
    for (const std::string& path : {Plain(), Full()}) {
        const testing::RunResult check = testing::RunTool({"--check", path});
        EXPECT_EQ(check.ExitCode, 0) << check.Err;
    }
}

TEST_F(DefaultCatalogue, NinetyNineGroupsEachWithAStageOneLine) {
    for (const std::string& path : {Plain(), Full()}) {
        SCOPED_TRACE(path);
        const catalogue::ElementIndex index = Index(path);
        EXPECT_EQ(index[99] * catalogue::RecordSize, std::filesystem::file_size(path));
        for (int z = 1; z <= 99; ++z) {
            const std::uint32_t first = z == 1 ? 0 : index[z - 1];
            EXPECT_LT(first, index[z]) << "element " << z << " has a group of its own";
            const auto records = RecordsOf(path, z);
            EXPECT_TRUE(std::any_of(
                records.begin(), records.end(),
                [&](const auto& r) { return r.Stage() == '1' && r.AtomicNumberUnits() == '0' + z % 10; }))
                << "element " << z;
        }
    }
}

TEST_F(DefaultCatalogue, WellKnownLinesInAir) {
    const struct {
        const char* Name;
        int Z;
        char Stage;
        double Nanometres;
    } lines[] = {
        {"H-alpha", 1, '1', 656.28},   {"H-beta", 1, '1', 486.13},   {"H-gamma", 1, '1', 434.05},
        {"H-delta", 1, '1', 410.17},   {"Na D2", 11, '1', 588.995},  {"Na D1", 11, '1', 589.592},
        {"Ca II K", 20, '2', 393.37},  {"Ca II H", 20, '2', 396.85}, {"Hg green", 80, '1', 546.07},
        {"He yellow", 2, '1', 587.56},
    };
    for (const std::string& path : {Plain(), Full()}) {
        for (const auto& line : lines) {
            const auto records = RecordsOf(path, line.Z);
            const bool found = std::any_of(records.begin(), records.end(), [&](const auto& r) {
                return r.Stage() == line.Stage && r.InAir() &&
                       std::fabs(r.Wavelength() * 0.1 - line.Nanometres) <= 0.01;
            });
            EXPECT_TRUE(found) << line.Name << " in " << path;
        }
    }
}

TEST_F(DefaultCatalogue, WithinAGroupWavelengthsAscend) {
    const auto iron = RecordsOf(Plain(), 26);
    ASSERT_FALSE(iron.empty());
    EXPECT_TRUE(std::is_sorted(iron.begin(), iron.end(),
                               [](const auto& a, const auto& b) { return a.Wavelength() < b.Wavelength(); }));
}

// One line per input file, and the lines used add up to the records written.
TEST_F(DefaultCatalogue, AccountsForEveryFile) {
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(IRIDANE_NIST_LINES_DIR))
        if (entry.path().extension() == ".csv") ++files;
    std::istringstream tally(plainTally_);
    std::size_t lines = 0, used = 0;
    for (std::string line; std::getline(tally, line); ++lines) {
        ASSERT_EQ(line.rfind(IRIDANE_NIST_LINES_DIR, 0), 0u) << line;
        if (line.ends_with(": no rows")) continue;
        const auto count = line.find(": ", line.find(".csv: ") + 6) + 2;
        ASSERT_NE(line.find(" used", count), std::string::npos) << line;
        used += std::stoul(line.substr(count));
    }
    EXPECT_EQ(lines, files);
    EXPECT_EQ(used * catalogue::RecordSize, std::filesystem::file_size(Plain()));
}

TEST_F(DefaultCatalogue, FullIsDenserAndTheSameOnEveryBuild) {
    EXPECT_GT(std::filesystem::file_size(Full()), 2 * std::filesystem::file_size(Plain()));
    const auto again = dir_->Path() / "again.dat";
    ASSERT_EQ(testing::RunTool({"-o", again.string(), IRIDANE_NIST_LINES_DIR}).ExitCode, 0);
    EXPECT_EQ(testing::ReadBytes(again), testing::ReadBytes(Plain()));
}

// Where a colour whose red is the largest channel stands between red (0) and yellow (1).
double TowardYellow(drawing::Rgb c) { return static_cast<double>(c.G - c.B) / (c.R - c.B); }

TEST_F(DefaultCatalogue, LampColourHydrogenIsPinkMagenta) {
    const auto c = LampOf(1);
    ASSERT_TRUE(c.has_value());
    EXPECT_GT(c->R, c->G) << drawing::HexColourText(*c);
    EXPECT_GT(c->B, c->G) << drawing::HexColourText(*c);
}

TEST_F(DefaultCatalogue, LampColourSodiumIsYellowOrangeAndNeonOrangeRed) {
    const auto sodium = LampOf(11), neon = LampOf(10);
    ASSERT_TRUE(sodium.has_value());
    ASSERT_TRUE(neon.has_value());
    for (const drawing::Rgb c : {*sodium, *neon}) {
        EXPECT_GT(c.R, c.G) << drawing::HexColourText(c);
        EXPECT_GT(c.G, c.B) << drawing::HexColourText(c);
    }
    EXPECT_LT(TowardYellow(*neon), TowardYellow(*sodium))
        << "neon " << drawing::HexColourText(*neon) << " sodium " << drawing::HexColourText(*sodium);
}

}  // namespace
}  // namespace catalog_build
