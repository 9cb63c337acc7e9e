#include "platform/data_paths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A home folder to start in, an installed tree <prefix>/bin + <prefix>/share/iridane,
// and what each may hold.
class DataPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        for (const char* folder : {"home", "prefix/bin", "prefix/share/iridane"})
            ASSERT_TRUE(QDir(root_.path()).mkpath(QString::fromLatin1(folder)));
    }
    QString Path(const QString& relative) const { return root_.path() + '/' + relative; }
    void Touch(const QString& relative) const {
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    const QString home_ = QStringLiteral("home");
    const QString bin_ = QStringLiteral("prefix/bin");
    QTemporaryDir root_;
};

TEST_F(DataPathsTest, TheCatalogueOfTheWorkingFolderWinsThenTheInstalledOneThenTheOneBesideTheProgram) {
    const struct {
        std::vector<const char*> Present;
        const char* Found;
    } cases[] = {
        {{"home/catalog.dat", "prefix/share/iridane/catalog.dat", "prefix/bin/catalog.dat"}, "home/catalog.dat"},
        {{"prefix/share/iridane/catalog.dat", "prefix/bin/catalog.dat"}, "prefix/share/iridane/catalog.dat"},
        {{"prefix/bin/catalog.dat"}, "prefix/bin/catalog.dat"},
    };
    for (const auto& c : cases) {
        for (const char* file : {"home/catalog.dat", "prefix/share/iridane/catalog.dat", "prefix/bin/catalog.dat"})
            QFile::remove(Path(QString::fromLatin1(file)));
        for (const char* file : c.Present) Touch(QString::fromLatin1(file));
        const platform::CatalogueLocation location = platform::FindCatalogue(Path(home_), Path(bin_));
        EXPECT_EQ(location.Path, Path(QString::fromLatin1(c.Found)).toStdString());
        EXPECT_TRUE(location.PlacesLooked.empty()) << "found, so nothing to name";
    }
}

TEST_F(DataPathsTest, WithNoCatalogueAnywhereTheWorkingFoldersIsOpenedAndEveryPlaceIsNamedOnce) {
    const platform::CatalogueLocation location = platform::FindCatalogue(Path(home_), Path(bin_));
    const std::vector<std::string> places{Path("home/catalog.dat").toStdString(),
                                          Path("prefix/share/iridane/catalog.dat").toStdString(),
                                          Path("prefix/bin/catalog.dat").toStdString()};
    EXPECT_EQ(location.PlacesLooked, places) << "absolute and without '..', in the order looked";
    EXPECT_EQ(location.Path, places.front());

    // Started in the program's own folder, that folder is looked in once.
    const auto own = platform::FindCatalogue(Path(bin_), Path(bin_));
    EXPECT_EQ(own.PlacesLooked, (std::vector<std::string>{places[2], places[1]}));
}

TEST_F(DataPathsTest, AnythingNamedCatalogDatInTheWorkingFolderIsTakenSoThatItsOpenSaysWhatIsWrong) {
    Touch("prefix/share/iridane/catalog.dat");
    ASSERT_TRUE(QDir(Path(home_)).mkdir("catalog.dat"));
    EXPECT_EQ(platform::FindCatalogue(Path(home_), Path(bin_)).Path, Path("home/catalog.dat").toStdString());
}

// A menu launch starts in the home folder: a catalog.dat there is passed over
// for the user's own ($XDG_DATA_HOME/iridane) and then the installed one; a run
// started by hand in any other folder takes that folder's first.
TEST_F(DataPathsTest, TheWorkingFolderCountsOnlyForARunStartedThereByHand) {
    ASSERT_TRUE(QDir(root_.path()).mkpath("data/iridane") && QDir(root_.path()).mkpath("home/project"));
    const struct {
        const char* working;
        std::vector<const char*> present;
        const char* found;
    } cases[] = {
        {"home", {"home/catalog.dat", "data/iridane/catalog.dat", "prefix/share/iridane/catalog.dat"},
         "data/iridane/catalog.dat"},
        {"home", {"home/catalog.dat", "prefix/share/iridane/catalog.dat"}, "prefix/share/iridane/catalog.dat"},
        {"home/project", {"home/project/catalog.dat", "data/iridane/catalog.dat"}, "home/project/catalog.dat"},
        {"home/project", {"data/iridane/catalog.dat", "prefix/share/iridane/catalog.dat"}, "data/iridane/catalog.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.found);
        for (const char* file : {"home/catalog.dat", "home/project/catalog.dat", "data/iridane/catalog.dat",
                                 "prefix/share/iridane/catalog.dat"})
            QFile::remove(Path(QString::fromLatin1(file)));
        for (const char* file : c.present) Touch(QString::fromLatin1(file));
        const auto location = platform::FindCatalogue(Path(QString::fromLatin1(c.working)), Path(bin_), Path(home_),
                                                      Path("data/iridane"));
        EXPECT_EQ(location.Path, Path(QString::fromLatin1(c.found)).toStdString());
    }
    QFile::remove(Path("data/iridane/catalog.dat"));
    QFile::remove(Path("prefix/share/iridane/catalog.dat"));
    const auto fromRoot = platform::FindCatalogue("/", Path(bin_), Path(home_), Path("data/iridane"));
    ASSERT_FALSE(fromRoot.PlacesLooked.empty());
    EXPECT_EQ(fromRoot.PlacesLooked.front(), Path("data/iridane/catalog.dat").toStdString()) << "nor the root";
}

TEST_F(DataPathsTest, ResourcesBesideTheProgramElseInstalledElseBesideAsTheNamedPlace) {
    EXPECT_EQ(platform::ResourceDir(Path(bin_)), Path("prefix/share/iridane"));
    ASSERT_TRUE(QDir(Path(bin_)).mkdir("resources"));
    EXPECT_EQ(platform::ResourceDir(Path(bin_)), Path("prefix/bin/resources"));
    ASSERT_TRUE(QDir(Path("prefix/share")).removeRecursively());
    ASSERT_TRUE(QDir(Path(bin_)).rmdir("resources"));
    EXPECT_EQ(platform::ResourceDir(Path(bin_)), Path("prefix/bin/resources"));
}

}  // namespace
