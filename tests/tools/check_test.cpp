#include "check.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "catalog.h"
#include "core/catalogue/record.h"
#include "tools_fixture.h"

namespace catalog_build {
namespace {

using catalogue::RecordSize;

// Two records per element: record 2(z-1) and 2(z-1)+1 belong to element z.
std::vector<std::string> GoodRecords() {
    std::vector<std::string> records;
    for (int z = 1; z <= 99; ++z) {
        records.push_back(FormatRecord({z, 1, 4000.0 + z, true, 10.0, ""}));
        records.push_back(FormatRecord({z, 2, 1000.0 + z, false, 0.0, ""}));
    }
    return records;
}

std::string Join(const std::vector<std::string>& records) {
    std::string bytes;
    for (const auto& r : records) bytes += r;
    return bytes;
}

std::size_t FirstOf(int z) {
    return 2 * static_cast<std::size_t>(z - 1);
}

TEST(CheckCatalog, AcceptsAWellFormedCatalogue) {
    testing::TempDir dir;
    const auto path = dir.Write("catalog.dat", Join(GoodRecords()));
    const CheckResult result = CheckCatalog(path);
    EXPECT_TRUE(result.Ok) << result.Fault;
    EXPECT_EQ(result.Records, 198u);
}

TEST(CheckCatalog, FreeTensByteBelowTen) {
    std::vector<std::string> records = GoodRecords();
    records[FirstOf(3)][0] = ' ';
    records[FirstOf(3) + 1][0] = 'x';
    testing::TempDir dir;
    EXPECT_TRUE(CheckCatalog(dir.Write("catalog.dat", Join(records))).Ok);
}

TEST(CheckCatalog, ReportsTheFirstFaultWithItsRecordNumber) {
    using Records = std::vector<std::string>;
    const struct {
        const char* What;
        std::function<std::string(Records&)> Break;
        std::uint64_t Record;
        const char* Fault;
    } cases[] = {
        {"trailing fragment", [](Records& r) { return Join(r) + "01  1"; }, 198, "not a multiple of 60"},
        {"a record one byte short",
         [](Records& r) {
             r[5].erase(10, 1);
             return Join(r);
         },
         5, "byte 58 is not CR"},
        {"no line feed",
         [](Records& r) {
             r[7][59] = ' ';
             return Join(r);
         },
         7, "byte 59 is not LF"},
        {"atomic number unreadable",
         [](Records& r) {
             r[9][1] = 'x';
             return Join(r);
         },
         9, "atomic number '0x' is not a number"},
        {"intensity unreadable",
         [](Records& r) {
             r[11].replace(6, 6, "  12x ");
             return Join(r);
         },
         11, "intensity '  12x ' is not a number"},
        {"negative intensity",
         [](Records& r) {
             r[11].replace(6, 6, "    -1");
             return Join(r);
         },
         11, "intensity"},
        {"blank wavelength",
         [](Records& r) {
             r[12].replace(17, 10, std::string(10, ' '));
             return Join(r);
         },
         12, "wavelength '          ' is not a number above 0"},
        {"zero wavelength",
         [](Records& r) {
             r[13].replace(17, 10, "       0.0");
             return Join(r);
         },
         13, "is not a number above 0"},
        {"an element missing",
         [](Records& r) {
             r.erase(r.begin() + FirstOf(50), r.begin() + FirstOf(51));
             return Join(r);
         },
         FirstOf(50), "atomic number 51 where the next group must be element 50 (Sn)"},
        {"groups out of order",
         [](Records& r) {
             std::swap(r[FirstOf(20)], r[FirstOf(21)]);
             std::swap(r[FirstOf(20) + 1], r[FirstOf(21) + 1]);
             return Join(r);
         },
         FirstOf(20), "atomic number 21 where the next group must be element 20"},
        {"an element split in two groups",
         [](Records& r) {
             r.insert(r.begin() + FirstOf(32), FormatRecord({30, 1, 5000.0, true, 1.0, ""}));
             return Join(r);
         },
         FirstOf(32), "atomic number 30 where the next group must be element 32"},
        {"byte 1 not changing at a new element",
         [](Records& r) {
             r[FirstOf(13) + 1][0] = '2';  // 23 inside the group of 13
             return Join(r);
         },
         FirstOf(13) + 1, "atomic number 23 inside the group of element 13"},
        {"a group after element 99",
         [](Records& r) {
             return Join(r) + FormatRecord({1, 1, 5000.0, true, 1.0, ""});
         },
         198, "a group after element 99"},
        {"the last elements missing",
         [](Records& r) {
             r.resize(FirstOf(98));
             return Join(r);
         },
         FirstOf(98), "ends after element 97 (Bk); elements 98 to 99 are missing"},
        {"empty", [](Records&) { return std::string(); }, 0, "empty catalogue"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Records records = GoodRecords();
        testing::TempDir dir;
        const CheckResult result = CheckCatalog(dir.Write("catalog.dat", c.Break(records)));
        EXPECT_FALSE(result.Ok);
        EXPECT_EQ(result.FaultRecord, c.Record);
        EXPECT_NE(result.Fault.find(c.Fault), std::string::npos) << result.Fault;
    }
}

// In a death-test child: a check that waited for a writer ends with the alarm.
[[noreturn]] void CheckWithinTime(const std::filesystem::path& path) {
    alarm(10);
    const CheckResult result = CheckCatalog(path);
    std::fprintf(stderr, "%s\n", result.Fault.c_str());
    std::_Exit(result.Ok || result.AtRecord ? 3 : 0);
}

TEST(CheckCatalog, RefusesWhatIsNoRegularFileWithoutOpeningIt) {
    testing::TempDir dir;
    const auto fifo = dir.Path() / "catalog.fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EXIT(CheckWithinTime(fifo), ::testing::ExitedWithCode(0), "a FIFO, not a regular file");
    EXPECT_EXIT(CheckWithinTime(dir.Path()), ::testing::ExitedWithCode(0), "a folder, not a regular file");
}

TEST(CheckCommand, PrintsOkOrTheFirstFault) {
    testing::TempDir dir;
    const auto good = dir.Write("good.dat", Join(GoodRecords()));
    const testing::RunResult ok = testing::RunTool({"--check", good.string()});
    EXPECT_EQ(ok.ExitCode, 0);
    EXPECT_EQ(ok.Out, "OK: 198 records, 99 elements\n");

    std::vector<std::string> records = GoodRecords();
    records[4][58] = '\n';
    const auto bad = dir.Write("bad.dat", Join(records));
    const testing::RunResult fault = testing::RunTool({"--check", bad.string()});
    EXPECT_NE(fault.ExitCode, 0);
    EXPECT_EQ(fault.Err, bad.string() + ": record 4 (line 5): byte 58 is not CR\n");

    const testing::RunResult missing = testing::RunTool({"--check", (dir.Path() / "none.dat").string()});
    EXPECT_NE(missing.ExitCode, 0);
    EXPECT_EQ(missing.Err, (dir.Path() / "none.dat").string() + ": cannot open: No such file or directory\n");
}

}  // namespace
}  // namespace catalog_build
