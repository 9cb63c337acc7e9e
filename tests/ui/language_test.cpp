#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QAction>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <functional>
#include <vector>

#include "options_fixture.h"
#include "ui/dialogs/about_box.h"
#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/help.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/language.h"
#include "ui/windows/comparison_window.h"
#include "ui/main_window/tool_bar.h"

namespace {

using shell::MainWindow;
using shell::OptionsDialog;
using shell_test::Closing;
using shell_test::StoredSection;
using shell_test::StoredTexts;

constexpr char PolishPrompt[] = "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'";
constexpr char EnglishPrompt[] = "Choose an element, line type(s), and click 'Start'";

// Runs a function when the watched widget is hidden, while it is still there.
class HideWatcher : public QObject {
public:
    HideWatcher(QWidget& widget, std::function<void()> onHide) : onHide_(std::move(onHide)) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) onHide_();
        return false;
    }

private:
    std::function<void()> onHide_;
};

struct SwitchedText {
    const char* Control;
    std::function<QString(shell::Program&)> Read;
    QString Polish;
    QString English;
};

// Every text and tooltip that a switch sets, in the four windows.
std::vector<SwitchedText> SwitchedTexts() {
    using P = shell::Program;
    return {
        {"main caption", [](P& p) { return p.mainWindow().windowTitle(); }, "Iridane 1.0", "Iridane 1.0"},
        {"stages box", [](P& p) { return p.mainWindow().lowerPanel().stagesBox()->title(); }, "Rysuj linie pierwiastka",
         "Line type selection"},
        {"neutral stage", [](P& p) { return p.mainWindow().lowerPanel().stageBoxes()[0]->text(); }, "niezjonizowanego", "neutral"},
        {"singly ionised stage", [](P& p) { return p.mainWindow().lowerPanel().stageBoxes()[1]->text(); }, "zjonizowanego", "singly ionised"},
        {"doubly ionised stage", [](P& p) { return p.mainWindow().lowerPanel().stageBoxes()[2]->text(); }, "podwójnie zjonizowanego", "doubly ionised"},
        {"triply ionised stage", [](P& p) { return p.mainWindow().lowerPanel().stageBoxes()[3]->text(); }, "potrójnie zjonizowanego", "triply ionised"},
        {"quadruply ionised stage", [](P& p) { return p.mainWindow().lowerPanel().stageBoxes()[4]->text(); }, "poczwórnie zjonizowanego",
         "quadruply ionised"},
        {"scale type button", [](P& p) { return p.mainWindow().lowerPanel().scaleTypeButton()->text(); }, "typ skali: liniowa", "scale type: linear"},
        {"units button", [](P& p) { return p.mainWindow().lowerPanel().unitsButton()->text(); }, "jednostki: nanometry",
         "units: nanometres"},
        {"element box", [](P& p) { return p.mainWindow().lowerPanel().elementBox()->title(); }, "Wybór pierwiastka", "Element selection"},
        {"name label", [](P& p) { return p.mainWindow().lowerPanel().nameLabel()->text(); }, "Nazwa:", "Name:"},
        {"atomic number label", [](P& p) { return p.mainWindow().lowerPanel().atomicNumberLabel()->text(); }, "Liczba atomowa:", "Atomic number:"},
        {"symbol label", [](P& p) { return p.mainWindow().lowerPanel().symbolLabel()->text(); }, "Symbol:", "Symbol:"},
        {"description box", [](P& p) { return p.mainWindow().lowerPanel().descriptionBox()->title(); }, "Opis linii spektralnych",
         "Spectral line description"},
        {"exposure note", [](P& p) { return p.mainWindow().toolBar().exposureNote()->text(); }, "Naświetlenie: dostępne po narysowaniu widma",
         "Exposure control available once the spectrum is drawn"},
        {"name box", [](P& p) { return p.mainWindow().lowerPanel().nameBox()->currentText(); }, "Wodór", "Hydrogen"},
        {"scroll left tip", [](P& p) { return p.mainWindow().lowerPanel().scrollLeftButton()->toolTip(); }, "W lewo", "Left"},
        {"start tip", [](P& p) { return p.mainWindow().lowerPanel().startButton()->toolTip(); }, "Rysowanie widma wybranego pierwiastka",
         "Draw the spectrum of the chosen element"},
        {"scroll right tip", [](P& p) { return p.mainWindow().lowerPanel().scrollRightButton()->toolTip(); }, "W prawo", "Right"},
        {"visible spectrum tip", [](P& p) { return p.mainWindow().toolBar().visibleSpectrumButton()->toolTip(); }, "Spektrum widzialne",
         "Visible spectrum"},
        {"colouring tip", [](P& p) { return p.mainWindow().toolBar().colouringSwitch()->toolTip(); }, "Kolorowanie spektrum",
         "Spectrum colouring"},
        {"about tip", [](P& p) { return p.mainWindow().toolBar().aboutButton()->toolTip(); }, "O programie", "About..."},
        {"exit tip", [](P& p) { return p.mainWindow().toolBar().exitButton()->toolTip(); }, "Wyjście", "Exit"},
        {"exposure tip", [](P& p) { return p.mainWindow().toolBar().exposureSlider()->toolTip(); }, "Naświetlenie",
         "Exposure"},
        {"about invitation", [](P& p) { return p.aboutBox().invitationLabel()->text(); },
         "Pytania? Sugestie? Uwagi?   Wyślij pocztę autorowi na adres:",
         "Questions? Suggestions?       Send the author an e-mail:"},
        {"about caption", [](P& p) { return p.aboutBox().windowTitle(); }, "O programie...", "About the program..."},
        {"splash scanning note", [](P& p) { return p.splash().scanningLabel()->text(); }, "Skanowanie pliku z danymi...",
         "Scanning data file..."},
        {"splash caption", [](P& p) { return p.splash().windowTitle(); }, "Ładowanie programu...",
         "Loading program..."},
        {"options caption", [](P& p) { return p.options().windowTitle(); }, "Opcje", "Options"},
        {"options darker borders", [](P& p) { return p.options().darkerBordersBox()->text(); },
         "Ciemniejsze kolory u granic widzialności", "Darker colours at the edges of visibility"},
        {"options clock", [](P& p) { return p.options().clockBox()->text(); },
         "Pokazuj zegarek w prawym dolnym rogu", "Show clock in lower right hand corner"},
        {"options ruler colour", [](P& p) { return p.options().rulerColourLabel()->text(); }, "Kolor podziałki:", "Scale colour:"},
        {"units group", [](P& p) { return p.options().unitsGroup()->title(); }, "Jednostki podziałki", "Scale units"},
        {"units item 0", [](P& p) { return p.options().unitsGroup()->choiceText(0); }, "nanometry", "nanometres"},
        {"units item 1", [](P& p) { return p.options().unitsGroup()->choiceText(1); }, "angstremy", "Angstroms"},
        {"options log scale", [](P& p) { return p.options().logScaleBox()->text(); }, "Skala logarytmiczna",
         "Logarithmic scale"},
        {"log type group", [](P& p) { return p.options().logTypeGroup()->title(); }, "Typ logarytmu", "Logarithm type"},
        {"log type item 0", [](P& p) { return p.options().logTypeGroup()->choiceText(0); }, "dziesiętny (log10)",
         "common (log10)"},
        {"log type item 1", [](P& p) { return p.options().logTypeGroup()->choiceText(1); }, "naturalny (ln)",
         "natural (ln)"},
        {"options cancel", [](P& p) { return p.options().cancelButton()->text(); }, "Anuluj", "Cancel"},
        {"options OK", [](P& p) { return p.options().okButton()->text(); }, "OK", "OK"},
        {"tab 1", [](P& p) { return p.options().pages()->tabText(0); }, "Rysowanie", "Drawing"},
        {"tab 2", [](P& p) { return p.options().pages()->tabText(1); }, "Podziałka", "Scale"},
        {"tab 3", [](P& p) { return p.options().pages()->tabText(2); }, "Skala", "Scale type"},
        {"tab 4", [](P& p) { return p.options().pages()->tabText(3); }, "Język", "Language"},
        {"language group", [](P& p) { return p.options().languageGroup()->title(); }, "Wybór języka programu",
         "Program language selection"},
        {"language item 0", [](P& p) { return p.options().languageGroup()->choiceText(0); }, "Polski", "Polski"},
        {"language item 1", [](P& p) { return p.options().languageGroup()->choiceText(1); }, "English", "English"},
        {"application title", [](P&) { return QApplication::applicationName(); }, "Iridane", "Iridane"},
    };
}

class LanguageTest : public shell_test::OptionsProgramTest {
protected:
    void ExpectTexts(int language) {
        for (const SwitchedText& text : SwitchedTexts())
            EXPECT_EQ(text.Read(*program_), language == 0 ? text.Polish : text.English) << text.Control;
    }

    void ExpectLanguageButtons(int language) {
        MainWindow& main = program_->mainWindow();
        EXPECT_EQ(main.lowerPanel().englishButton()->isEnabled(), language == 0);
        EXPECT_EQ(main.lowerPanel().polishButton()->isEnabled(), language != 0);
        EXPECT_EQ(main.lowerPanel().englishButton()->toolTip(), language == 0 ? "Switch to English / Przełącz na angielski" : "");
        EXPECT_EQ(main.lowerPanel().polishButton()->toolTip(), language == 0 ? "" : "Przelacz na polski / Switch to Polish");
    }
};

TEST_F(LanguageTest, AStoredEnglishStartsTheWholeInterfaceInEnglish) {
    ASSERT_EQ(store_->Write({{"FormVersion", "0"}, {"RadioGroup2_ItemIndex", "1"}}), "");
    MainWindow& main = Start().mainWindow();
    EXPECT_TRUE(dialogs_.Boxes.empty());
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), EnglishPrompt);
    EXPECT_EQ(main.lowerPanel().atomicNumberEdit()->text(), "1");
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));
}

TEST_F(LanguageTest, APolishStartShowsTheDesignTimeTextsUntilTheFirstSwitch) {
    MainWindow& main = StartMain();
    ExpectLanguageButtons(0);
    EXPECT_EQ(Options().logTypeGroup()->choiceText(1), "naturalny (ln)");
    EXPECT_EQ(program_->aboutBox().invitationLabel()->text(), "Pytania? Sugestie? Uwagi?  Wyślij pocztę autorowi na adres:");
    EXPECT_EQ(main.lowerPanel().startButton()->toolTip(), "") << "the design-time hint starts with its bar";
}

TEST_F(LanguageTest, SwitchingToEnglishAndBackSetsEveryTextOfTheFourWindows) {
    MainWindow& main = StartMain();
    main.lowerPanel().englishButton()->click();
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), EnglishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));

    main.lowerPanel().polishButton()->click();
    ExpectLanguageButtons(0);
    ExpectTexts(0);  // with the three texts that differ from the design-time ones
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), PolishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

// The options dialog and the about box are made when first shown: made after
// a switch, they show the switched texts, not the design-time ones.
TEST_F(LanguageTest, WindowsFirstShownAfterASwitchShowTheSwitchedTexts) {
    MainWindow& main = StartMain();
    main.lowerPanel().englishButton()->click();
    main.lowerPanel().polishButton()->click();
    ExpectTexts(0);
}

TEST_F(LanguageTest, CaptionsFollowTheScaleTheUnitsAndTheElement) {
    MainWindow& main = StartMain();
    main.lowerPanel().scaleTypeButton()->click();
    main.lowerPanel().unitsButton()->click();
    main.lowerPanel().atomicNumberEdit()->setText("57");
    main.lowerPanel().englishButton()->click();
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "scale type: log10");
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "units: Angstroms");
    EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), "Lanthanum");
    main.lowerPanel().polishButton()->click();
    EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), "Lantan");
    EXPECT_EQ(main.lowerPanel().symbolBox()->currentText(), "La");
    EXPECT_EQ(main.state().CurrentZ, 57);
    EXPECT_EQ(main.lowerPanel().atomicNumberEdit()->text(), "57");
}

TEST_F(LanguageTest, ASwitchWhileASpectrumIsShownRedrawsItWithTheRenderersPrompt) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(),
              "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji");
    main.lowerPanel().englishButton()->click();
    EXPECT_TRUE(main.state().SpectrumShown);
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), "Move mouse over one of the visible spectral lines to get further information");
    EXPECT_NE(main.strip().image().pixelColor(436, 54), QColor(Qt::black)) << "H-alpha drawn again";
    EXPECT_EQ(main.strip().image().pixelColor(300, 54), QColor(Qt::black));
}

TEST_F(LanguageTest, EnglishChosenWithOkSwitchesEverythingBeforeTheDialogDisappears) {
    StartMain();
    std::vector<QString> seenAtHide;
    HideWatcher watcher(Options(), [&] {
        seenAtHide = {program_->mainWindow().lowerPanel().stagesBox()->title(), program_->aboutBox().windowTitle(),
                      program_->splash().scanningLabel()->text(), Options().windowTitle()};
    });
    RunOptions([](OptionsDialog& options) { options.languageGroup()->setCheckedIndex(1); }, Closing::Ok);
    EXPECT_EQ(seenAtHide, (std::vector<QString>{"Line type selection", "About the program...",
                                                 "Scanning data file...", "Options"}));
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));
    RunOptions([](OptionsDialog& options) { EXPECT_EQ(options.pages()->tabText(0), "Drawing"); }, Closing::Ok);
}

class LanguageCancelTest : public LanguageTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(LanguageCancelTest, ALanguageChangeThatIsCancelledSwitchesNothing) {
    MainWindow& main = StartMain();
    RunOptions([](OptionsDialog& options) { options.languageGroup()->setCheckedIndex(1); }, GetParam());
    ExpectLanguageButtons(0);
    EXPECT_EQ(main.lowerPanel().stagesBox()->title(), "Rysuj linie pierwiastka");
    EXPECT_EQ(Options().current().InterfaceLanguage, shell::Language::Polish);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

INSTANTIATE_TEST_SUITE_P(CancelAndCloseBox, LanguageCancelTest, ::testing::Values(Closing::Cancel, Closing::CloseBox));

TEST_F(LanguageTest, BackToPolishFromTheDialog) {
    MainWindow& main = StartMain(1);
    RunOptions([](OptionsDialog& options) { options.languageGroup()->setCheckedIndex(0); }, Closing::Ok);
    ExpectLanguageButtons(0);
    ExpectTexts(0);
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), PolishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

TEST_F(LanguageTest, HelpOpensTheFileOfTheLanguageInForce) {
    MainWindow& main = StartMain();
    std::vector<QString> opened;
    main.setHelpOpener([&](QWidget*) { opened.push_back(shell::HelpFileName()); });
    main.toolBar().helpButton()->click();
    main.lowerPanel().englishButton()->click();
    main.toolBar().helpButton()->click();
    main.lowerPanel().polishButton()->click();
    main.toolBar().helpButton()->click();
    EXPECT_EQ(opened, (std::vector<QString>{"iridane.html", "irid_eng.html", "iridane.html"}));
}

TEST_F(LanguageTest, SwitchingToTheLanguageInForceSetsTheTextsAgainAndSaves) {
    MainWindow& main = StartMain();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(platform::IniStore::StorePath())));
    main.switchToPolish();
    ExpectLanguageButtons(0);
    EXPECT_EQ(main.lowerPanel().startButton()->toolTip(), "Rysowanie widma wybranego pierwiastka");
    EXPECT_EQ(StoredSection(), StoredTexts());
}

// A first start where the system speaks German or Ukrainian asks nothing and
// comes up in that language; any other locale gets the question.
TEST_F(LanguageTest, AFirstStartInAGermanOrUkrainianLocaleComesUpInItWithoutAsking) {
    const struct {
        shell::Language System;
        const char* StagesTitle;
        const char* Name;
    } cases[] = {{shell::Language::German, "Ionisationsstufen", "Wasserstoff"},
                 {shell::Language::Ukrainian, "Кратність іонізації", "Гідроген"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shell::LanguageCode(c.System)));
        program_.reset();  // which saves the settings as the run ends
        ASSERT_TRUE(!QFile::exists(QString::fromStdString(platform::IniStore::StorePath())) ||
                    QFile::remove(QString::fromStdString(platform::IniStore::StorePath())));
        MainWindow& main = Start(24, c.System).mainWindow();
        EXPECT_TRUE(dialogs_.Boxes.empty()) << "no question";
        EXPECT_EQ(main.lowerPanel().stagesBox()->title(), c.StagesTitle);
        EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), c.Name);
        EXPECT_TRUE(main.lowerPanel().englishButton()->isEnabled());
        EXPECT_TRUE(main.lowerPanel().polishButton()->isEnabled());
        EXPECT_EQ(Options().current().InterfaceLanguage, c.System);
        EXPECT_EQ(store_->Value("InterfaceLanguageCode"), std::string(shell::LanguageCode(c.System)));
        EXPECT_EQ(store_->Value("RadioGroup2_ItemIndex"), "1") << "what an older build reads: English";
    }
}

// Ukrainian writes the nanometre "нм": on the ruler, in the status line and in the table's heading.
TEST_F(LanguageTest, TheUnitsSymbolFollowsTheLanguage) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.commands().LinesInView->trigger();
    const struct {
        shell::Language Language;
        const char* Suffix;
        QString Heading;
    } cases[] = {{shell::Language::Ukrainian, " нм", "Довжина хвилі (нм)"},
                 {shell::Language::German, " nm", "Wellenlänge (nm)"},
                 {shell::Language::Polish, " nm", "Długość fali (nm)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shell::LanguageCode(c.Language)));
        main.switchLanguage(c.Language);
        EXPECT_EQ(main.session().Pass().Ruler.UnitSuffix, c.Suffix) << "the ruler";
        main.describeColumn(300);
        EXPECT_TRUE(main.statusText().endsWith(QString::fromUtf8(c.Suffix))) << main.statusText().toStdString();
        EXPECT_EQ(main.linesWindow().model().headerData(1, Qt::Horizontal).toString(), c.Heading);
    }
    main.toggleUnits();
    main.switchLanguage(shell::Language::Ukrainian);
    EXPECT_EQ(main.session().Pass().Ruler.UnitSuffix, view::SuffixAngstrom) << "Å in every language";
}

// Every window follows a switch at once, those on screen and those hidden.
TEST_F(LanguageTest, ASwitchFromTheStripsMenuOrTheOptionsUpdatesEveryOpenWindow) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.commands().LinesInView->trigger();
    main.compareAction()->trigger();
    shell::HelpContents(&main);
    const auto choose = [&](shell::Language language) {
        for (QAction* choice : main.commands().Language->actions())
            if (choice->data().toInt() == static_cast<int>(language)) choice->trigger();
    };
    const struct {
        shell::Language Language;
        std::function<void()> Switch;
        std::vector<QString> Texts;
    } cases[] = {
        {shell::Language::German, [&] { choose(shell::Language::German); },
         {"Ionisationsstufen", "Zeige mit der Maus auf eine der sichtbaren Spektrallinien, um mehr über sie zu erfahren",
          "Wasserstoff", "Linien im Ausschnitt (2)", "Spektren vergleichen", "Iridane-Hilfe", "Optionen",
          "Über das Programm...", "Datendatei wird eingelesen...", "&Sprache"}},
        {shell::Language::Ukrainian,
         [&] { RunOptions([](OptionsDialog& options) { options.languageGroup()->setCheckedIndex(3); }, Closing::Ok); },
         {"Кратність іонізації", "Наведіть мишу на одну з видимих спектральних ліній, щоб дізнатися більше", "Гідроген",
          "Лінії на екрані (2)", "Порівняння спектрів", "Довідка Iridane", "Параметри", "Про програму...",
          "Сканування файлу даних...", "&Мова"}},
        {shell::Language::Polish, [&] { choose(shell::Language::Polish); },
         {"Rysuj linie pierwiastka", "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji",
          "Wodór", "Linie w widoku (2)", "Porównanie widm", "Pomoc programu Iridane", "Opcje", "O programie...",
          "Skanowanie pliku z danymi...", "&Język"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shell::LanguageCode(c.Language)));
        c.Switch();
        ASSERT_EQ(shell::InterfaceLanguage(), c.Language);
        EXPECT_TRUE(main.linesWindow().isVisible() && program_->comparison().isVisible() && shell::HelpBrowser()->isVisible());
        const std::vector<QString> shown{main.lowerPanel().stagesBox()->title(),
                                         main.lowerPanel().descriptionLabel()->text(),
                                         main.lowerPanel().nameBox()->currentText(),
                                         main.linesWindow().windowTitle(),
                                         program_->comparison().windowTitle(),
                                         shell::HelpBrowser()->windowTitle(),
                                         Options().windowTitle(),
                                         program_->aboutBox().windowTitle(),
                                         program_->splash().scanningLabel()->text(),
                                         main.commands().Language->title()};
        EXPECT_EQ(shown, c.Texts);
        EXPECT_EQ(store_->Value("InterfaceLanguageCode"), std::string(shell::LanguageCode(c.Language)));
    }
    shell::HelpBrowser()->close();
}

}  // namespace
