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
#include <QToolButton>
#include <functional>
#include <vector>

#include "options_fixture.h"
#include "shell/About.h"
#include "shell/Main.h"
#include "shell/Opcje.h"
#include "shell/splash.h"

namespace {

using shell::TGlownaForma;
using shell::TOpcjeForm;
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
        {"main caption", [](P& p) { return p.Main().windowTitle(); }, "Iridane 1.0", "Iridane 1.0"},
        {"GroupBox1", [](P& p) { return p.Main().GroupBox1->title(); }, "Rysuj linie pierwiastka",
         "Line type selection"},
        {"CheckBox1", [](P& p) { return p.Main().CheckBox1->text(); }, "niezjonizowanego", "neutral"},
        {"CheckBox2", [](P& p) { return p.Main().CheckBox2->text(); }, "zjonizowanego", "singly ionized"},
        {"CheckBox3", [](P& p) { return p.Main().CheckBox3->text(); }, "podwójnie zjonizowanego", "doubly ionized"},
        {"CheckBox4", [](P& p) { return p.Main().CheckBox4->text(); }, "potrójnie zjonizowanego", "triply ionized"},
        {"CheckBox5", [](P& p) { return p.Main().CheckBox5->text(); }, "poczwórnie zjonizowanego",
         "quadruply ionized"},
        {"Button1", [](P& p) { return p.Main().Button1->text(); }, "typ skali: liniowa", "scale type: linear"},
        {"ProSpeedButton1", [](P& p) { return p.Main().ProSpeedButton1->text(); }, "jednostki: nanometry",
         "units: nanometers"},
        {"GroupBox2", [](P& p) { return p.Main().GroupBox2->title(); }, "Wybór pierwiastka", "Element selection"},
        {"Label1", [](P& p) { return p.Main().Label1->text(); }, "Nazwa:", "Name:"},
        {"Label2", [](P& p) { return p.Main().Label2->text(); }, "Liczba atomowa:", "Atomic number:"},
        {"Label3", [](P& p) { return p.Main().Label3->text(); }, "Symbol:", "Symbol:"},
        {"GroupBox3", [](P& p) { return p.Main().GroupBox3->title(); }, "Opis linii spektralnych",
         "Spectral line description"},
        {"Label4", [](P& p) { return p.Main().Label4->text(); }, "Regulator jasności dostępny po wyświetleniu widma",
         "Intensity regulator available after displaying the spectrum"},
        {"ComboBox1", [](P& p) { return p.Main().ComboBox1->currentText(); }, "Wodór", "Hydrogen"},
        {"ScLeftButton tip", [](P& p) { return p.Main().ScLeftButton->toolTip(); }, "W lewo", "Left"},
        {"BitBtn1 tip", [](P& p) { return p.Main().BitBtn1->toolTip(); }, "Rysowanie widma wybranego pierwiastka",
         "Draw the spectrum of the chosen element"},
        {"ScRightButton tip", [](P& p) { return p.Main().ScRightButton->toolTip(); }, "W prawo", "Right"},
        {"RxSpeedButton1 tip", [](P& p) { return p.Main().RxSpeedButton1->toolTip(); }, "Spektrum widzialne",
         "Visible spectrum"},
        {"RxSwitch1 tip", [](P& p) { return p.Main().RxSwitch1->toolTip(); }, "Kolorowanie spektrum",
         "Spectrum coloring"},
        {"SpeedButton2 tip", [](P& p) { return p.Main().SpeedButton2->toolTip(); }, "O programie", "About..."},
        {"RxSpeedButton5 tip", [](P& p) { return p.Main().RxSpeedButton5->toolTip(); }, "Wyjście", "Exit"},
        {"TrackBar2 tip", [](P& p) { return p.Main().TrackBar2->toolTip(); }, "Natężenie widma",
         "Spectrum intensity"},
        {"about ProLabel1", [](P& p) { return p.About().ProLabel1->text(); },
         "Pytania? Sugestie? Uwagi?   Wyślij pocztę autorowi na adres:",
         "Questions? Suggestions?       Send the author an e-mail:"},
        {"about caption", [](P& p) { return p.About().windowTitle(); }, "O programie...", "About the program..."},
        {"splash Label1", [](P& p) { return p.Splash().Label1->text(); }, "Skanowanie pliku z danymi...",
         "Scanning data file..."},
        {"splash caption", [](P& p) { return p.Splash().windowTitle(); }, "Ładowanie programu...",
         "Loading program..."},
        {"options caption", [](P& p) { return p.Options().windowTitle(); }, "Opcje", "Options"},
        {"options CheckBox1", [](P& p) { return p.Options().CheckBox1->text(); },
         "Ciemniejsze kolory na granicach widzialności", "Darker colors on visibility borderline"},
        {"options CheckBox4", [](P& p) { return p.Options().CheckBox4->text(); },
         "Pokazuj zegarek w prawym dolnym rogu", "Show clock in lower right hand corner"},
        {"options Label1", [](P& p) { return p.Options().Label1->text(); }, "Kolor podziałki:", "Scale color:"},
        {"RadioGroup3", [](P& p) { return p.Options().RadioGroup3->title(); }, "Jednostki podziałki", "Scale units"},
        {"RadioGroup3 item 0", [](P& p) { return p.Options().RadioGroup3->ItemText(0); }, "nanometry", "nanometers"},
        {"RadioGroup3 item 1", [](P& p) { return p.Options().RadioGroup3->ItemText(1); }, "angstremy", "Angstroms"},
        {"options CheckBox2", [](P& p) { return p.Options().CheckBox2->text(); }, "Skala logarytmiczna",
         "Logarithmic scale"},
        {"RadioGroup1", [](P& p) { return p.Options().RadioGroup1->title(); }, "Typ logarytmu", "Logarithm type"},
        {"RadioGroup1 item 0", [](P& p) { return p.Options().RadioGroup1->ItemText(0); }, "dziesiętny (log10)",
         "common (log10)"},
        {"RadioGroup1 item 1", [](P& p) { return p.Options().RadioGroup1->ItemText(1); }, "naturalna (ln)",
         "natural (ln)"},
        {"BitBtn2", [](P& p) { return p.Options().BitBtn2->text(); }, "Anuluj", "Cancel"},
        {"options OK", [](P& p) { return p.Options().BitBtn1->text(); }, "OK", "OK"},
        {"tab 1", [](P& p) { return p.Options().PageControl1->tabText(0); }, "Rysowanie", "Drawing"},
        {"tab 2", [](P& p) { return p.Options().PageControl1->tabText(1); }, "Podziałka", "Scale"},
        {"tab 3", [](P& p) { return p.Options().PageControl1->tabText(2); }, "Skala", "Scale type"},
        {"tab 4", [](P& p) { return p.Options().PageControl1->tabText(3); }, "Język", "Language"},
        {"RadioGroup2", [](P& p) { return p.Options().RadioGroup2->title(); }, "Wybór języka programu",
         "Program language selection"},
        {"RadioGroup2 item 0", [](P& p) { return p.Options().RadioGroup2->ItemText(0); }, "Polski", "Polish"},
        {"RadioGroup2 item 1", [](P& p) { return p.Options().RadioGroup2->ItemText(1); }, "Angielski", "English"},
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
        TGlownaForma& main = program_->Main();
        EXPECT_EQ(main.RxSpeedButton6->isEnabled(), language == 0);
        EXPECT_EQ(main.RxSpeedButton7->isEnabled(), language != 0);
        EXPECT_EQ(main.RxSpeedButton6->toolTip(), language == 0 ? "Switch to English / Przełącz na angielski" : "");
        EXPECT_EQ(main.RxSpeedButton7->toolTip(), language == 0 ? "" : "Przelacz na polski / Switch to Polish");
    }
};

TEST_F(LanguageTest, AStoredEnglishStartsTheWholeInterfaceInEnglish) {
    ASSERT_EQ(store_->Write({{"FormVersion", "0"}, {"RadioGroup2_ItemIndex", "1"}}), "");
    TGlownaForma& main = Start().Main();
    EXPECT_TRUE(dialogs_.Boxes.empty());
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(main.RxLabel1->text(), EnglishPrompt);
    EXPECT_EQ(main.Edit1->text(), "1");
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));
}

TEST_F(LanguageTest, APolishStartShowsTheDesignTimeTextsUntilTheFirstSwitch) {
    TGlownaForma& main = StartMain();
    ExpectLanguageButtons(0);
    EXPECT_EQ(Options().RadioGroup1->ItemText(1), "naturalny (ln)");
    EXPECT_EQ(program_->About().ProLabel1->text(), "Pytania? Sugestie? Uwagi?  Wyślij pocztę autorowi na adres:");
    EXPECT_EQ(main.BitBtn1->toolTip(), "") << "the design-time hint starts with its bar";
}

TEST_F(LanguageTest, SwitchingToEnglishAndBackSetsEveryTextOfTheFourWindows) {
    TGlownaForma& main = StartMain();
    main.RxSpeedButton6->click();
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(main.RxLabel1->text(), EnglishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));

    main.RxSpeedButton7->click();
    ExpectLanguageButtons(0);
    ExpectTexts(0);  // with the three texts that differ from the design-time ones
    EXPECT_EQ(main.RxLabel1->text(), PolishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

TEST_F(LanguageTest, CaptionsFollowTheScaleTheUnitsAndTheElement) {
    TGlownaForma& main = StartMain();
    main.Button1->click();
    main.ProSpeedButton1->click();
    main.Edit1->setText("57");
    main.RxSpeedButton6->click();
    EXPECT_EQ(main.Button1->text(), "scale type: log10");
    EXPECT_EQ(main.ProSpeedButton1->text(), "units: Angstroms");
    EXPECT_EQ(main.ComboBox1->currentText(), "Lanthanum");
    main.RxSpeedButton7->click();
    EXPECT_EQ(main.ComboBox1->currentText(), "Lantan");
    EXPECT_EQ(main.ComboBox2->currentText(), "La");
    EXPECT_EQ(main.State().CurrentZ, 57);
    EXPECT_EQ(main.Edit1->text(), "57");
}

TEST_F(LanguageTest, ASwitchWhileASpectrumIsShownRedrawsItWithTheRenderersPrompt) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    EXPECT_EQ(main.RxLabel1->text(),
              "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji");
    main.RxSpeedButton6->click();
    EXPECT_TRUE(main.State().SpectrumShown);
    EXPECT_EQ(main.RxLabel1->text(), "Move mouse over one of the visible spectral lines to get further information");
    EXPECT_NE(main.BackingImage().pixelColor(436, 120), QColor(Qt::black)) << "H-alpha drawn again";
    EXPECT_EQ(main.BackingImage().pixelColor(300, 120), QColor(Qt::black));
}

TEST_F(LanguageTest, EnglishChosenWithOkSwitchesEverythingBeforeTheDialogDisappears) {
    StartMain();
    std::vector<QString> seenAtHide;
    HideWatcher watcher(Options(), [&] {
        seenAtHide = {program_->Main().GroupBox1->title(), program_->About().windowTitle(),
                      program_->Splash().Label1->text(), Options().windowTitle()};
    });
    RunOptions([](TOpcjeForm& options) { options.RadioGroup2->SetItemIndex(1); }, Closing::Ok);
    EXPECT_EQ(seenAtHide, (std::vector<QString>{"Line type selection", "About the program...",
                                                 "Scanning data file...", "Options"}));
    ExpectLanguageButtons(1);
    ExpectTexts(1);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}}));
    RunOptions([](TOpcjeForm& options) { EXPECT_EQ(options.PageControl1->tabText(0), "Drawing"); }, Closing::Ok);
}

class LanguageCancelTest : public LanguageTest, public ::testing::WithParamInterface<Closing> {};

TEST_P(LanguageCancelTest, ALanguageChangeThatIsCancelledSwitchesNothing) {
    TGlownaForma& main = StartMain();
    RunOptions([](TOpcjeForm& options) { options.RadioGroup2->SetItemIndex(1); }, GetParam());
    ExpectLanguageButtons(0);
    EXPECT_EQ(main.GroupBox1->title(), "Rysuj linie pierwiastka");
    EXPECT_EQ(Options().Current().InterfaceLanguage, 0);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

INSTANTIATE_TEST_SUITE_P(CancelAndCloseBox, LanguageCancelTest, ::testing::Values(Closing::Cancel, Closing::CloseBox));

TEST_F(LanguageTest, BackToPolishFromTheDialog) {
    TGlownaForma& main = StartMain(1);
    RunOptions([](TOpcjeForm& options) { options.RadioGroup2->SetItemIndex(0); }, Closing::Ok);
    ExpectLanguageButtons(0);
    ExpectTexts(0);
    EXPECT_EQ(main.RxLabel1->text(), PolishPrompt);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

TEST_F(LanguageTest, HelpOpensTheFileOfTheLanguageInForce) {
    TGlownaForma& main = StartMain();
    std::vector<int> opened;
    main.SetHelpOpener([&](int language, QWidget*) { opened.push_back(language); });
    main.SpeedButton1->click();
    main.RxSpeedButton6->click();
    main.SpeedButton1->click();
    main.RxSpeedButton7->click();
    main.SpeedButton1->click();
    EXPECT_EQ(opened, (std::vector<int>{0, 1, 0}));
}

TEST_F(LanguageTest, SwitchingToTheLanguageInForceSetsTheTextsAgainAndSaves) {
    TGlownaForma& main = StartMain();
    ASSERT_TRUE(QFile::remove(QString::fromStdString(platform::IniStore::StorePath())));
    main.RxSpeedButton7Click();
    ExpectLanguageButtons(0);
    EXPECT_EQ(main.BitBtn1->toolTip(), "Rysowanie widma wybranego pierwiastka");
    EXPECT_EQ(StoredSection(), StoredTexts());
}

}  // namespace
