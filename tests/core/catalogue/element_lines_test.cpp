#include "core/catalogue/element_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/scan.h"
#include "catalogue_fixture.h"

namespace {

using catalogue::ElementIndex;
using catalogue::ElementLines;
using catalogue::FailureKind;
using catalogue::ReaderKind;

// Hydrogen, three lines of helium, lithium.
std::string ThreeElements() {
    return fixture::Record(1, '1', "100", "", "4861.33") + fixture::Record(2, '1', "20", " RW", "5875.6", 'A') +
           fixture::Record(2, '2', "", "", "4685.7", 'V') + fixture::Record(2, '6', "9e+300", " B  ", "6000") +
           fixture::Record(3, '1', "3600", "", "6707.8");
}

TEST(ElementLines, HoldsOnlyTheElementsRecordsParsedInFileOrder) {
    const auto path = fixture::WriteFile(fixture::TempDir("lines-order"), ThreeElements());
    fixture::RecordingReporter reporter;
    const ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    const ElementLines lines = catalogue::LoadElementLines(path, index, 2, reporter);
    EXPECT_TRUE(reporter.Failures.empty());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Stage, '1');
    EXPECT_DOUBLE_EQ(lines[0].Intensity, 20.0);
    EXPECT_DOUBLE_EQ(lines[0].Wavelength, 5875.6);
    EXPECT_TRUE(lines[0].InAir());
    EXPECT_EQ(lines[0].RemarksText(), " RW ");
    EXPECT_EQ(lines[1].Stage, '2');
    EXPECT_DOUBLE_EQ(lines[1].Intensity, 0.0) << "a blank field reads as 0; the pass floors it";
    EXPECT_FALSE(lines[1].InAir());
    EXPECT_EQ(lines[2].Stage, '6') << "kept as read; the pass never draws it";
    EXPECT_DOUBLE_EQ(lines[2].Intensity, 9e+300);
    EXPECT_EQ(catalogue::LoadElementLines(path, index, 3, reporter).size(), 1u);
}

// The load takes the range reader's place when the element changes: its
// failures are reported as that reader's, and what was read before one stays.
TEST(ElementLines, FailuresGoToTheReporterAsTheRangeReadersAndKeepWhatWasRead) {
    std::string content = ThreeElements();
    content[3 * catalogue::RecordSize + catalogue::CrByte] = '\n';  // helium's third line
    const auto dir = fixture::TempDir("lines-failure");
    const auto path = fixture::WriteFile(dir, content);
    fixture::RecordingReporter scanReporter;
    const ElementIndex index = catalogue::ScanCatalog(fixture::WriteFile(dir, ThreeElements(), "good.dat"),
                                                      scanReporter, [] {});

    fixture::RecordingReporter reporter;
    const ElementLines lines = catalogue::LoadElementLines(path, index, 2, reporter);
    ASSERT_EQ(reporter.Failures.size(), 1u);
    EXPECT_EQ(reporter.Failures[0].Kind, FailureKind::BadRecord);
    EXPECT_EQ(reporter.Failures[0].Reader, ReaderKind::Range);
    EXPECT_EQ(reporter.Failures[0].RecordNumber, 3u);
    EXPECT_EQ(lines.size(), 2u);

    fixture::RecordingReporter missing;
    EXPECT_TRUE(catalogue::LoadElementLines(dir + "/gone.dat", index, 2, missing).empty());
    ASSERT_EQ(missing.Failures.size(), 1u);
    EXPECT_EQ(missing.Failures[0].Kind, FailureKind::System);
    EXPECT_EQ(missing.Failures[0].Reader, ReaderKind::Range);
}

TEST(ElementRange, ReadsOnlyTheElementsRecordsAndAZeroMinimumCountsAsUnset) {
    const std::string content = fixture::Record(1, '1', "1", "", "100") + fixture::Record(2, '1', "1", "", "5000") +
                                fixture::Record(2, '1', "1", "", "0") + fixture::Record(2, '6', "1", "", "6000") +
                                fixture::Record(3, '1', "1", "", "90000");
    const auto path = fixture::WriteFile(fixture::TempDir("c"), content);
    fixture::RecordingReporter reporter;
    const ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    const ElementLines lines = catalogue::LoadElementLines(path, index, 2, reporter);
    const auto r = catalogue::RangeOfLines(lines, view::Units::Nanometres);
    EXPECT_TRUE(reporter.Failures.empty());
    EXPECT_NEAR(r.FullLeft, 599.875, 1e-9);
    EXPECT_NEAR(r.FullRight, 600.125, 1e-9);
    const auto angstroms = catalogue::RangeOfLines(lines, view::Units::Angstroms);
    EXPECT_NEAR(angstroms.FullLeft, 5999.875, 1e-9);
    EXPECT_NEAR(angstroms.FullRight, 6000.125, 1e-9);
}

}  // namespace
