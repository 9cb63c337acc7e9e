#include <gtest/gtest.h>

#include <algorithm>

#include "core/catalogue/scan.h"
#include "catalogue_fixture.h"

namespace {

using catalogue::ElementIndex;

// Element z gets z records (1 + z % 3 to keep it short) with wavelengths 1000 * z + i.
std::string NinetyNineGroups(std::vector<std::uint32_t>& firstRecords) {
    std::string content;
    std::uint32_t n = 0;
    for (int z = 1; z <= 99; ++z) {
        firstRecords.push_back(n);
        for (int i = 0; i < 1 + z % 3; ++i, ++n)
            content += fixture::Record(z, '1', "10", "", std::to_string(1000 * z + i));
    }
    firstRecords.push_back(n);
    return content;
}

TEST(ScanCatalog, IndexesTheFirstRecordOfEveryElementAndTheTotal) {
    std::vector<std::uint32_t> expected;
    const auto path = fixture::WriteFile(fixture::TempDir("c"), NinetyNineGroups(expected));
    fixture::RecordingReporter reporter;
    const ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    EXPECT_TRUE(reporter.Failures.empty());
    EXPECT_EQ(std::vector<std::uint32_t>(index.begin(), index.end()), expected);

    // Element 99 runs from entry 98 to the end of the file.
    const auto slice = catalogue::SliceOf(index, 99);
    EXPECT_EQ(slice.FirstRecord, expected[98]);
    EXPECT_EQ(slice.ByteLimit, (expected[99] - expected[98]) * 60u);
}

TEST(ScanCatalog, StepsProgressAboutTwentyTimesWhateverTheSize) {
    const struct {
        int Records;
        int Steps;
    } cases[] = {{1, 2}, {10, 11}, {99, 20}, {1234, 19}, {20000, 20}};
    const auto dir = fixture::TempDir("c");
    for (const auto& c : cases) {
        std::string content;
        // The elements in order, as many of them as there are records.
        for (int i = 0; i < c.Records; ++i)
            content += fixture::Record(1 + i * std::min(99, c.Records) / c.Records, '1', "1", "", "5000");
        const auto path = fixture::WriteFile(dir, content);
        fixture::RecordingReporter reporter;
        int steps = 0;
        catalogue::ScanCatalog(path, reporter, [&] { ++steps; });
        EXPECT_EQ(steps, c.Steps) << c.Records << " records";
    }
}

TEST(ScanCatalog, CountsOnlyWholeRecordsAndIgnoresATrailingFragment) {
    const std::string content = fixture::Record(1, '1', "1", "", "5000") + fixture::Record(2, '1', "1", "", "6000");
    const auto path = fixture::WriteFile(fixture::TempDir("c"), content + content.substr(0, 59));
    fixture::RecordingReporter reporter;
    const ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    EXPECT_TRUE(reporter.Failures.empty());
    EXPECT_EQ(index[0], 0u);
    EXPECT_EQ(index[1], 1u);
    EXPECT_EQ(index[99], 2u);
}

// The index takes the n-th group for element n: records out of that order
// would show one element's lines for another, so the scan refuses them and
// names the first such record.
TEST(ScanCatalog, RecordsOutOfTheOrderOfTheElementsAreRefused) {
    const auto record = [](int z) { return fixture::Record(z, '1', "1", "", "5000"); };
    std::string tenCycles;
    for (int g = 0; g < 150; ++g) tenCycles += record(1 + g % 10);
    std::string garbage = record(1) + record(2);
    garbage[60 + 1] = 'x';  // the second record's atomic number is no number
    const struct {
        const char* name;
        std::string content;
        std::uint64_t record;
    } cases[] = {
        {"shuffled", record(1) + record(3) + record(2), 1},
        {"starting past hydrogen", record(2) + record(3), 0},
        {"an element again after the next", record(1) + record(2) + record(1), 2},
        {"groups past the 99th", tenCycles, 10},
        {"no atomic number", garbage, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto path = fixture::WriteFile(fixture::TempDir("c"), c.content);
        fixture::RecordingReporter reporter;
        catalogue::ScanCatalog(path, reporter, [] {});
        ASSERT_EQ(reporter.Failures.size(), 1u);
        EXPECT_EQ(reporter.Failures[0].Kind, catalogue::FailureKind::NotCatalogue);
        EXPECT_EQ(reporter.Failures[0].RecordNumber, c.record);
    }
}

// Some bytes but not one record (a stray file under the catalogue's name) is
// not an empty catalogue, and is not called one.
TEST(ScanCatalog, LessThanOneRecordIsNoCatalogue) {
    const auto path = fixture::WriteFile(fixture::TempDir("c"), "0123456789abcdef");
    fixture::RecordingReporter reporter;
    catalogue::ScanCatalog(path, reporter, [] {});
    ASSERT_EQ(reporter.Failures.size(), 1u);
    EXPECT_EQ(reporter.Failures[0].Kind, catalogue::FailureKind::NotCatalogue);
    EXPECT_EQ(catalogue::DescribeFailure(reporter.Failures[0]).Text, catalogue::FailureText::NotCatalogue);
}

TEST(ScanCatalog, AnEmptyCatalogueIsReported) {
    const auto path = fixture::WriteFile(fixture::TempDir("c"), "");
    fixture::RecordingReporter reporter;
    const ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    ASSERT_EQ(reporter.Failures.size(), 1u);
    EXPECT_EQ(reporter.Failures[0].Kind, catalogue::FailureKind::Empty);
    EXPECT_EQ(index[99], 0u);
}

TEST(ElementSlice, AnEndBelowTheStartReadsOnToTheEndOfTheFile) {
    ElementIndex index{};
    index[4] = 10;  // element 5 starts at 10, element 6's entry was never set
    EXPECT_EQ(catalogue::SliceOf(index, 5).ByteLimit, UINT64_MAX);
    EXPECT_EQ(catalogue::SliceOf(index, 1).FirstRecord, 0u);
    EXPECT_EQ(catalogue::SliceOf(index, 0).ByteLimit, 0u);
    EXPECT_EQ(catalogue::SliceOf(index, 100).ByteLimit, 0u);
}

TEST(ElementRange, MarginMinimumSpanAndLowerLimit) {
    constexpr view::Units Nm = view::Units::Nanometres, A = view::Units::Angstroms;
    const struct {
        double Min, Max;
        view::Units Units;
        double Left, Right;
    } cases[] = {
        {5000, 5000, Nm, 499.875, 500.125}, {5000, 5000, A, 4999.875, 5000.125},
        {2000, 9000, Nm, 182.5, 917.5},     {2000, 9000, A, 1825.0, 9175.0},
        {10, 100, Nm, 2.0, 10.225},         {10, 100, A, 20.0, 102.25},
    };
    for (const auto& c : cases) {
        const auto r = catalogue::RangeFromExtremes(c.Min, c.Max, c.Units);
        const char* units = c.Units == Nm ? "nm" : "A";
        EXPECT_NEAR(r.FullLeft, c.Left, 1e-9) << c.Min << ".." << c.Max << " " << units;
        EXPECT_NEAR(r.FullRight, c.Right, 1e-9) << c.Min << ".." << c.Max << " " << units;
    }
}

}  // namespace
