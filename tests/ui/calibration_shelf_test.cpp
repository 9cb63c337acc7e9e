#include "session/qt_calibration_shelf.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace {

TEST(FolderShelf, WritesIntoAFolderItMakesAndListsOnlyCalibrationFilesInOrder) {
    QTemporaryDir dir;
    session::FolderShelf shelf(dir.filePath("config/Iridane/calibrations"));
    EXPECT_TRUE(shelf.Files().empty());
    EXPECT_EQ(shelf.Write("b.calibration", "format=1\n"), "");
    EXPECT_EQ(shelf.Write("a.calibration", "format=1\nname=a\n"), "");
    QFile other(dir.filePath("config/Iridane/calibrations/notes.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    EXPECT_EQ(shelf.Files(), (std::vector<std::string>{"a.calibration", "b.calibration"}));
    std::string error;
    EXPECT_EQ(shelf.Read("a.calibration", error), "format=1\nname=a\n");
    // The write replaces the file whole.
    EXPECT_EQ(shelf.Write("a.calibration", "format=1\n"), "");
    EXPECT_EQ(shelf.Read("a.calibration", error), "format=1\n");
    EXPECT_FALSE(shelf.Read("absent.calibration", error));
    EXPECT_NE(error.find("No such file"), std::string::npos) << error;
}

TEST(FolderShelf, AFileTooLargeOrAPipeIsNoCalibrationAndAFolderThatCannotBeMadeIsAFailedWrite) {
    QTemporaryDir dir;
    session::FolderShelf shelf(dir.path());
    QFile large(dir.filePath("large.calibration"));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    large.write(QByteArray(static_cast<qsizetype>(measured::MaxSavedCalibrationBytes) + 100, '#'));
    large.close();
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath("pipe.calibration")).constData(), 0600), 0);
    // The pipe is not offered; the large file is, as too large (read no further than a byte past the bound).
    const session::ShelfContents contents = session::ListSavedCalibrations(shelf);
    EXPECT_TRUE(contents.Calibrations.empty());
    ASSERT_EQ(contents.Unreadable.size(), 1u);
    EXPECT_EQ(contents.Unreadable[0].File, "large.calibration");
    ASSERT_TRUE(contents.Unreadable[0].Failure.has_value());
    EXPECT_EQ(contents.Unreadable[0].Failure->Why, measured::SavedCalibrationFailure::Reason::TooLarge);
    std::string error;
    EXPECT_FALSE(shelf.Read("pipe.calibration", error));  // would wait for a writer if it were opened
    EXPECT_EQ(error, "not a regular file");

    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    session::FolderShelf blocked(dir.filePath("file/calibrations"));
    EXPECT_NE(blocked.Write("a.calibration", "format=1\n"), "");
}

}  // namespace
