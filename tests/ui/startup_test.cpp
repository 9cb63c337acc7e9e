#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <cerrno>
#include <cstring>

#include "core/catalogue/failure.h"
#include "core/catalogue/scan.h"
#include "session/catalogue_reporter.h"
#include "ui/main_window/lower_panel.h"
#include "ui/windows/comparison_window.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/main_window/status_line.h"
#include "platform/artwork.h"
#include "shell_fixture.h"
#include "ui/language.h"

namespace {

using shell_test::ProgramTest;
using shell_test::ScriptedDialogs;

class StartupTest : public ProgramTest {};

TEST_F(StartupTest, FirstRunAsksTheLanguageThenScansBehindTheSplash) {
    shell::Program& program = Start();
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "") << "the system's default caption";
    EXPECT_EQ(dialogs_.Boxes[0].Buttons, shell::Buttons::OkCancel);
    EXPECT_TRUE(exitCodes_.empty());

    const std::uint64_t size = shell_test::FixtureCatalogue().size();
    ASSERT_EQ(size, 103u * 60u);
    // 104 reads, a step every sixth (6 x 60 bytes cover a twentieth), and one after the scan.
    EXPECT_EQ(program.splash().progressSteps(), 17 + 1);
    EXPECT_EQ(program.splash().progressBar()->value(), 90);
    EXPECT_EQ(program.splash().scanningLabel()->text(), "Skanowanie pliku z danymi...");
    EXPECT_EQ(program.splash().buildLabel()->text(), "Build 1.0.5.141");
    EXPECT_FALSE(program.splash().isVisible());

    shell::MainWindow& main = program.mainWindow();
    EXPECT_TRUE(main.isVisible());
    EXPECT_EQ(main.statusText(), "OK.");
    EXPECT_EQ(program.session().Index()[1], 5u) << "hydrogen's five records come first";
    EXPECT_EQ(program.session().Index()[99], size / 60);
    EXPECT_TRUE(main.statusLine().clock()->isVisible());
    EXPECT_EQ(main.statusLine().clock()->text().size(), 8) << "HH:MM:SS";
}

TEST_F(StartupTest, CancelOnTheFirstRunBringsTheWindowUpInEnglish) {
    dialogs_.Answers = {shell::Answer::Cancel};
    shell::Program& program = Start();
    shell::MainWindow& main = program.mainWindow();
    EXPECT_EQ(program.options().current().InterfaceLanguage, shell::Language::English);
    EXPECT_EQ(store_->Value("RadioGroup2_ItemIndex"), "1");
    EXPECT_EQ(program.splash().scanningLabel()->text(), "Scanning data file...");
    EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), "Hydrogen");
    EXPECT_FALSE(main.lowerPanel().englishButton()->isEnabled());
    EXPECT_TRUE(main.lowerPanel().polishButton()->isEnabled());
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), "Choose an element, line type(s), and click 'Start'");
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "scale type: linear");
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "units: nanometres");
}

// The question offers English with Cancel: its buttons speak the system's
// language, not the Polish the windows are built in.
TEST_F(StartupTest, TheFirstStartQuestionsButtonsFollowTheSystemsLanguage) {
    struct Case {
        shell::Language System;
        std::string Cancel;
    };
    for (const Case& c : {Case{shell::Language::English, "Cancel"}, Case{shell::Language::Polish, "Anuluj"}}) {
        program_.reset();
        QFile::remove(QString::fromStdString(platform::IniStore::StorePath()));
        store_ = std::make_unique<platform::IniStore>(platform::IniStore::StorePath());
        dialogs_.Boxes.clear();
        shell::Program& program = Start(24, c.System);
        ASSERT_EQ(dialogs_.Boxes.size(), 1u);
        EXPECT_EQ(dialogs_.Boxes[0].CancelText, c.Cancel);
        EXPECT_EQ(program.mainWindow().lowerPanel().nameBox()->currentText(), "Wodór") << "OK keeps Polish";
    }
}

TEST_F(StartupTest, StoredSettingsShapeTheFirstView) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"},
                             {"RadioGroup3_ItemIndex", "1"},
                             {"CheckBox2_Checked", "True"},
                             {"RadioGroup1_ItemIndex", "1"},
                             {"CheckBox4_Checked", "False"}}),
              "");
    shell::MainWindow& main = Start().mainWindow();
    EXPECT_TRUE(dialogs_.Boxes.empty()) << "a valid stored language asks nothing";
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "jednostki: angstremy");
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "typ skali: ln");
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 7800.0);
    EXPECT_FALSE(main.statusLine().clock()->isVisible());
}

TEST_F(StartupTest, APaletteDisplayAsksAfterTheLanguageAndNoEndsTheRun) {
    dialogs_.Answers = {shell::Answer::Ok, shell::Answer::No};
    shell::Program& program = Start(8);
    ASSERT_EQ(dialogs_.Boxes.size(), 2u);
    EXPECT_EQ(dialogs_.Boxes[1].Buttons, shell::Buttons::YesNo);
    EXPECT_EQ(dialogs_.Boxes[1].Caption, "Uwaga!");
    EXPECT_EQ(dialogs_.Boxes[1].Text.rfind("Twój komputer pracuje w trybie 256 lub 16 kolorów.", 0), 0u);
    EXPECT_EQ(exitCodes_, std::vector<int>{1});
    EXPECT_FALSE(program.mainWindow().isVisible());
    EXPECT_FALSE(program.splash().isVisible());
}

// The first start cannot keep the language: its message, then the run ends, the window never shown.
TEST_F(StartupTest, AStoreThatCannotBeWrittenEndsTheFirstStartWithOne) {
    store_ = std::make_unique<platform::IniStore>(dir_.filePath("not-a-folder/Iridane/Iridane.ini").toStdString());
    std::ofstream(dir_.filePath("not-a-folder").toStdString()) << "a file where the settings' folder would be";
    shell::Program& program = Start();
    ASSERT_EQ(dialogs_.Boxes.size(), 2u) << "the question, then the message";
    EXPECT_EQ(dialogs_.Boxes[1].Caption, "Error writing to HKEY_CURRENT_USER/Software/Iridane/");
    EXPECT_EQ(exitCodes_, std::vector<int>{1});
    EXPECT_FALSE(program.mainWindow().isVisible());
}

TEST_F(StartupTest, APaletteDisplayAnsweredYesStartsAsUsual) {
    dialogs_.Answers = {shell::Answer::Ok, shell::Answer::Yes};
    shell::Program& program = Start(8);
    EXPECT_TRUE(exitCodes_.empty());
    EXPECT_TRUE(program.mainWindow().isVisible());
    EXPECT_EQ(Start(16).mainWindow().isVisible(), true) << "16 bits are no palette mode";
}

// Window lists that do not match the desktop entry show the window's own icon.
TEST_F(StartupTest, EveryWindowCarriesTheProgramsIcon) {
    QApplication::setWindowIcon(QIcon());
    shell::Program& program = Start();
    const QImage expected = platform::ApplicationIcon(32).convertToFormat(QImage::Format_ARGB32);
    for (QWidget* window : std::initializer_list<QWidget*>{&program.mainWindow(), &program.comparison(),
                                                           &program.mainWindow().linesWindow()}) {
        SCOPED_TRACE(window->metaObject()->className());
        ASSERT_FALSE(window->windowIcon().isNull());
        EXPECT_EQ(window->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), expected);
    }
}

TEST_F(StartupTest, AMissingCatalogueReportsTheSystemTextAndExitsWithOne) {
    std::remove("catalog.dat");
    dialogs_.Answers = {shell::Answer::Cancel};
    Start();
    ASSERT_GE(dialogs_.Boxes.size(), 2u);
    EXPECT_EQ(dialogs_.Boxes[1].Caption, "Error reading file 'catalog.dat'");
    const std::string path = QDir::current().absoluteFilePath("catalog.dat").toStdString();
    EXPECT_EQ(dialogs_.Boxes[1].Text, catalogue::SystemErrorText(ENOENT) + "\n\nFile: " + path);
    EXPECT_EQ(dialogs_.Boxes[1].Icon, shell::Icon::Warning);
    ASSERT_FALSE(exitCodes_.empty());
    EXPECT_EQ(exitCodes_.front(), 1);
}

TEST_F(StartupTest, AShiftedRecordReportsABadRecordAndExitsWithOne) {
    std::string catalogue = shell_test::FixtureCatalogue();
    catalogue.erase(70, 1);  // the second record is one byte short
    WriteCatalogue(catalogue);
    dialogs_.Answers = {shell::Answer::Cancel};
    Start();
    ASSERT_GE(dialogs_.Boxes.size(), 2u);
    EXPECT_EQ(dialogs_.Boxes[1].Text, "Error reading data from file 'catalog.dat'\n\nFile: " +
                                          QDir::current().absoluteFilePath("catalog.dat").toStdString());
    EXPECT_EQ(dialogs_.Boxes[1].Caption, "File error!");
    ASSERT_FALSE(exitCodes_.empty());
    EXPECT_EQ(exitCodes_.front(), 1);
}

TEST_F(StartupTest, TheOptionsDialogSavesTheSettingsWhenTheRunEnds) {
    dialogs_.Answers = {shell::Answer::Ok};
    shell::Settings settings = Start().session().Settings();
    settings.ScaleUnits = view::Units::Angstroms;
    program_->session().SetSettings(settings);
    program_.reset();
    EXPECT_EQ(platform::IniStore(platform::IniStore::StorePath()).Value("RadioGroup3_ItemIndex"), "1");
    EXPECT_EQ(platform::IniStore(platform::IniStore::StorePath()).Value("FormVersion"), "0");
}

TEST(CatalogueReporter, ShowsTheMessageThenTheStatusTextThenEndsFatalOnes) {
    ScriptedDialogs dialogs;
    std::vector<std::string> statusTexts;
    std::vector<int> exits;
    shell::CatalogueReporter reporter(
        dialogs, [&](const std::string& text) { statusTexts.push_back(text); }, [&](int code) { exits.push_back(code); });

    catalogue::Failure open;
    open.Kind = catalogue::FailureKind::System;
    open.Errno = ENOENT;
    reporter.Report(open);
    ASSERT_EQ(dialogs.Boxes.size(), 1u);
    EXPECT_EQ(dialogs.Boxes[0].Caption, "Błąd Pliku 'catalog.dat'");
    EXPECT_EQ(statusTexts, std::vector<std::string>{catalogue::SystemErrorText(ENOENT)});
    EXPECT_EQ(exits, std::vector<int>{1});

    shell::SetInterfaceLanguage(shell::Language::English);
    catalogue::Failure other;
    other.Kind = catalogue::FailureKind::Other;
    other.Reader = catalogue::ReaderKind::Range;
    reporter.Report(other);
    ASSERT_EQ(dialogs.Boxes.size(), 2u);
    EXPECT_EQ(dialogs.Boxes[1].Caption, "File Error");
    EXPECT_EQ(dialogs.Boxes[1].Icon, shell::Icon::Information);
    EXPECT_EQ(exits.size(), 1u) << "the range computation goes on after its message";

    other.Reader = catalogue::ReaderKind::Draw;
    reporter.Report(other);
    EXPECT_EQ(dialogs.Boxes[2].Buttons, shell::Buttons::OkCancel);
    EXPECT_EQ(exits.size(), 2u);
}

TEST(MissingDisplayMessage, OnlyWhenNothingNamesADisplay) {
    struct Case {
        const char *Platform, *Display, *Wayland;
        bool Missing;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, true}, {"", "", "", true},          {"offscreen", nullptr, nullptr, false},
        {nullptr, ":1", nullptr, false},   {nullptr, "", "wayland-0", false},
    };
    for (const Case& c : cases) {
        const auto message = shell::MissingDisplayMessage(c.Platform, c.Display, c.Wayland, "/opt/bin/iridane");
        EXPECT_EQ(message.has_value(), c.Missing);
        if (message) {
            EXPECT_EQ(*message, "No display: run under X11, or try: xvfb-run -a /opt/bin/iridane");
        }
    }
}

}  // namespace
