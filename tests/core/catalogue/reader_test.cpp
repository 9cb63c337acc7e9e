#include <cerrno>
#include <cstdio>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/catalogue/reader.h"
#include "core/catalogue/scan.h"
#include "catalogue_fixture.h"

namespace {

using catalogue::FailureKind;
using catalogue::ReaderKind;

std::string ThreeRecords() {
    return fixture::Record(1, '1', "10", "", "1000") + fixture::Record(1, '1', "20", "", "2000") +
           fixture::Record(2, '1', "30", "", "3000");
}

std::vector<double> Wavelengths(const std::string& path, std::uint64_t first, std::uint64_t limit,
                                fixture::RecordingReporter& reporter) {
    std::vector<double> seen;
    catalogue::ReadRecords(path, first, limit, ReaderKind::Range, reporter,
                           [&](const catalogue::CatalogRecord& r) { seen.push_back(r.Wavelength()); });
    return seen;
}

TEST(ReaderProtocol, ReadsFromTheFirstRecordWithinTheByteLimit) {
    const auto path = fixture::WriteFile(fixture::TempDir("c"), ThreeRecords());
    fixture::RecordingReporter reporter;
    EXPECT_EQ(Wavelengths(path, 0, 120, reporter), (std::vector<double>{1000, 2000}));
    EXPECT_EQ(Wavelengths(path, 1, 60, reporter), (std::vector<double>{2000}));
    EXPECT_EQ(Wavelengths(path, 2, 0, reporter), (std::vector<double>{}));
    EXPECT_TRUE(reporter.Failures.empty());
}

TEST(ReaderProtocol, NeverReadsPastTheEndOfTheFile) {
    const auto path = fixture::WriteFile(fixture::TempDir("c"), ThreeRecords() + "12345");
    fixture::RecordingReporter reporter;
    // A limit far beyond the file, a start beyond its end, and a trailing fragment.
    EXPECT_EQ(Wavelengths(path, 1, UINT64_MAX, reporter), (std::vector<double>{2000, 3000}));
    EXPECT_EQ(Wavelengths(path, 1000, UINT64_MAX, reporter), (std::vector<double>{}));
    EXPECT_TRUE(reporter.Failures.empty());
}

TEST(ReaderProtocol, AShortLineStopsThePassAtThatRecord) {
    std::string content = ThreeRecords();
    content.erase(60 + 57, 1);  // record 1 loses a byte: its byte 58 is now the LF
    const auto path = fixture::WriteFile(fixture::TempDir("c"), content);
    fixture::RecordingReporter reporter;
    EXPECT_EQ(Wavelengths(path, 0, UINT64_MAX, reporter), (std::vector<double>{1000}));
    ASSERT_EQ(reporter.Failures.size(), 1u);
    EXPECT_EQ(reporter.Failures[0].Kind, FailureKind::BadRecord);
    EXPECT_EQ(reporter.Failures[0].RecordNumber, 1u);
}

TEST(ReaderProtocol, AMissingFileIsASystemFailureWithItsErrno) {
    fixture::RecordingReporter reporter;
    EXPECT_TRUE(Wavelengths(fixture::TempDir("c") + "/catalog.dat", 0, 60, reporter).empty());
    ASSERT_EQ(reporter.Failures.size(), 1u);
    EXPECT_EQ(reporter.Failures[0].Kind, FailureKind::System);
    EXPECT_EQ(reporter.Failures[0].Errno, ENOENT);
}

std::string Fifo(const std::string& dir) {
    const std::string path = dir + "/catalog.dat";
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    return path;
}

// A FIFO held the open for ever, a directory or a device read as an empty
// catalogue: each is an open failure, for every reader.
TEST(ReaderProtocol, ANameThatIsNoRegularFileIsAnOpenFailure) {
    alarm(20);  // a reader blocked in the open ends the run instead of hanging it
    const std::string folder = fixture::TempDir("c") + "/catalog.dat";
    ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
    const struct {
        std::string Path;
        int Errno;
    } cases[] = {{folder, EISDIR}, {Fifo(fixture::TempDir("f")), 0}, {"/dev/null", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        fixture::RecordingReporter scan;
        catalogue::ScanCatalog(c.Path, scan, [] {});
        fixture::RecordingReporter range;
        EXPECT_TRUE(Wavelengths(c.Path, 0, UINT64_MAX, range).empty());
        for (const auto* reporter : {&scan, &range}) {
            ASSERT_EQ(reporter->Failures.size(), 1u);
            EXPECT_EQ(reporter->Failures[0].Kind, FailureKind::NotRegularFile);
            EXPECT_EQ(reporter->Failures[0].Errno, c.Errno);
        }
        EXPECT_EQ(scan.Failures[0].Reader, ReaderKind::Scan);
        EXPECT_EQ(range.Failures[0].Reader, ReaderKind::Range);
    }
    alarm(0);
}

using catalogue::FailureCaption;
using catalogue::FailureText;

struct MessageCase {
    catalogue::Failure Failure;
    FailureText Text;
    FailureCaption Caption;
    bool Fatal;
};

// The texts themselves are the application's (tests/ui/texts_test.cpp).
TEST(FailureMessages, EachFailureHasItsTextAndCaption) {
    const MessageCase cases[] = {
        {{FailureKind::BadRecord, ReaderKind::Scan}, FailureText::BadRecord, FailureCaption::FileError, true},
        {{FailureKind::Empty, ReaderKind::Scan}, FailureText::Empty, FailureCaption::FileError, true},
        {{FailureKind::Other, ReaderKind::Range}, FailureText::PassFailed, FailureCaption::PassFailed, false},
        {{FailureKind::Other, ReaderKind::Scan}, FailureText::PassFailed, FailureCaption::PassFailed, false},
        {{FailureKind::Other, ReaderKind::Draw}, FailureText::DrawFailed, FailureCaption::DrawFailed, true},
        {{FailureKind::System, ReaderKind::Scan, ENOENT}, FailureText::SystemError, FailureCaption::OpenFailed, true},
        {{FailureKind::NotRegularFile, ReaderKind::Scan, EISDIR}, FailureText::IsDirectory, FailureCaption::OpenFailed,
         true},
        {{FailureKind::NotRegularFile, ReaderKind::Range}, FailureText::NotRegularFile, FailureCaption::OpenFailed, true},
    };
    for (const auto& c : cases) {
        const auto m = catalogue::DescribeFailure(c.Failure);
        const int kind = static_cast<int>(c.Failure.Kind);
        EXPECT_EQ(m.Text, c.Text) << kind;
        EXPECT_EQ(m.Caption, c.Caption) << kind;
        EXPECT_EQ(m.Fatal, c.Fatal) << kind;
        EXPECT_EQ(m.Errno, c.Failure.Kind == FailureKind::System ? c.Failure.Errno : 0) << kind;
        EXPECT_EQ(m.OkCancel, c.Failure.Kind == FailureKind::Other && c.Failure.Reader == ReaderKind::Draw) << kind;
        // An open failure is the system's kind of box: no owner, and its text stays in the status line.
        const bool openFailure = c.Failure.Kind == FailureKind::System || c.Failure.Kind == FailureKind::NotRegularFile;
        EXPECT_EQ(m.ToStatusLine, openFailure) << kind;
        EXPECT_EQ(m.OwnedByApp, !openFailure) << kind;
    }
    EXPECT_EQ(catalogue::SystemErrorText(EACCES), "Permission denied");
}

}  // namespace
