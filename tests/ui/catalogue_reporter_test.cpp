#include "session/catalogue_reporter.h"

#include <gtest/gtest.h>

#include <cerrno>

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
    reporter.SetPlacesLooked({"/home/pupil/catalog.dat", "/opt/iridane/share/iridane/catalog.dat"});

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
    EXPECT_EQ(dialogs.Boxes[2].Text, "Błąd odczytu danych z pliku 'catalog.dat'") << "only the open names places";
    EXPECT_EQ(statusTexts, (std::vector<std::string>{system, system}));
    EXPECT_EQ(exits, (std::vector<int>{1, 1, 1}));

    reporter.SetPlacesLooked({});
    reporter.Report(open);
    EXPECT_EQ(dialogs.Boxes[3].Text, system) << "a catalogue that was found fails with today's text alone";
}

}  // namespace
