#include "session/catalogue_reporter.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "shell_fixture.h"
#include "ui/language.h"

namespace {

// When start-up found no catalogue, the box of the failed open names the places
// looked after today's system text; the status line keeps the system text alone.
TEST(CatalogueReporterPlaces, TheOpenFailureNamesThePlacesLookedInTheLanguageOfTheMoment) {
    shell_test::ScriptedDialogs dialogs;
    std::vector<std::string> statusTexts;
    std::vector<int> exits;
    shell::CatalogueReporter reporter(
        dialogs, [&](const std::string& text) { statusTexts.push_back(text); }, [&](int code) { exits.push_back(code); });
    shell::SetInterfaceLanguage(shell::Language::English);
    reporter.SetCatalogue("/home/pupil/catalog.dat",
                          {"/home/pupil/catalog.dat", "/opt/iridane/share/iridane/catalog.dat"});

    catalogue::Failure open;
    open.Kind = catalogue::FailureKind::System;
    open.Errno = ENOENT;
    const std::string system = catalogue::SystemErrorText(ENOENT);
    reporter.Report(open);
    shell::SetInterfaceLanguage(shell::Language::Polish);
    reporter.Report(open);
    catalogue::Failure badRecord;
    badRecord.Kind = catalogue::FailureKind::BadRecord;
    reporter.Report(badRecord);

    ASSERT_EQ(dialogs.Boxes.size(), 3u);
    EXPECT_EQ(dialogs.Boxes[0].Text, system +
                                         "\n\nLooked for 'catalog.dat' in:\n/home/pupil/catalog.dat\n"
                                         "/opt/iridane/share/iridane/catalog.dat");
    EXPECT_EQ(dialogs.Boxes[0].Caption, "Error reading file 'catalog.dat'");
    EXPECT_EQ(dialogs.Boxes[1].Text, system +
                                         "\n\nSzukano pliku 'catalog.dat' w:\n/home/pupil/catalog.dat\n"
                                         "/opt/iridane/share/iridane/catalog.dat");
    EXPECT_EQ(dialogs.Boxes[2].Text, "Błąd odczytu danych z pliku 'catalog.dat'\n\nPlik: /home/pupil/catalog.dat")
        << "only the open names places";
    EXPECT_EQ(statusTexts, (std::vector<std::string>{system, system}));
    EXPECT_EQ(exits, (std::vector<int>{1, 1, 1}));

    reporter.SetCatalogue("/home/pupil/catalog.dat", {});
    reporter.Report(open);
    EXPECT_EQ(dialogs.Boxes[3].Text, system + "\n\nPlik: /home/pupil/catalog.dat")
        << "a catalogue that was found fails with today's text and its path";
}

// A broken catalogue in the working folder wins over the installed one: whatever
// is wrong with it, its message says which file, in full, in either language.
TEST(CatalogueReporterPlaces, EveryFailureNamesTheFileInFull) {
    using catalogue::FailureKind;
    const struct {
        FailureKind kind;
        int errnum;
    } cases[] = {{FailureKind::System, EACCES},  {FailureKind::NotRegularFile, EISDIR},
                 {FailureKind::BadRecord, 0},    {FailureKind::Empty, 0},
                 {FailureKind::Other, 0}};
    const std::string path = "/home/pupil/lesson/catalog.dat";
    for (const auto& c : cases) {
        for (const shell::Language language : {shell::Language::Polish, shell::Language::English}) {
            SCOPED_TRACE(static_cast<int>(c.kind) * 10 + static_cast<int>(language));
            shell::SetInterfaceLanguage(language);
            catalogue::Failure failure;
            failure.Kind = c.kind;
            failure.Errno = c.errnum;
            const QString named =
                QString::fromStdString((language == shell::Language::Polish ? "\n\nPlik: " : "\n\nFile: ") + path);
            const QString box = shell::CatalogueFailureText(failure, path, {});
            EXPECT_TRUE(box.endsWith(named)) << box.toStdString();
            const QString line = shell::CatalogueFailureLine(failure, path, {});
            EXPECT_TRUE(line.startsWith(QString::fromStdString(path + ": "))) << line.toStdString();
            EXPECT_FALSE(line.contains('\n')) << "one line of standard error";
        }
    }
    catalogue::Failure empty;
    empty.Kind = FailureKind::Empty;
    EXPECT_TRUE(shell::CatalogueFailureLine(empty, "lesson/../catalog.dat", {})
                    .startsWith(QString::fromStdString(std::filesystem::current_path().string() + "/catalog.dat: ")))
        << "a relative path is named in full";
}

}  // namespace
