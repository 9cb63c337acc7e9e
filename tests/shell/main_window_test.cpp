#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>
#include <QToolButton>

#include "shell/Main.h"
#include "shell_fixture.h"
#include "view/axis.h"

namespace {

using shell::TGlownaForma;
using shell_test::ProgramTest;

constexpr int BandRow = 120;      // inside the spectrum band, rows 66..188
constexpr int SelectionRow = 189;  // the ruler's top line, where the selection shows
constexpr int H_Alpha = 436;       // 656.28 nm at 1.58 columns per nm from 380 nm
constexpr int H_Beta = 167;        // 486.133 nm

QColor Pixel(const TGlownaForma& main, int x, int y) { return main.BackingImage().pixelColor(x, y); }

bool BandIsBlack(const TGlownaForma& main) {
    for (int x = 0; x < main.width(); ++x)
        if (Pixel(main, x, BandRow) != Qt::black) return false;
    return true;
}

void SendMouse(QWidget& widget, QEvent::Type type, int x, int y, Qt::MouseButtons held) {
    const QPointF local(x, y);
    QMouseEvent event(type, local, widget.mapToGlobal(local), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      held, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

void MoveMouse(QWidget& widget, int x, int y) { SendMouse(widget, QEvent::MouseMove, x, y, Qt::NoButton); }

void Drag(QWidget& widget, int fromX, int toX, int y) {
    SendMouse(widget, QEvent::MouseButtonPress, fromX, y, Qt::LeftButton);
    for (int x = fromX + 10; x < toX; x += 10) SendMouse(widget, QEvent::MouseMove, x, y, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, toX, y, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, toX, y, Qt::NoButton);
}

void PressKey(TGlownaForma& main, int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &main;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class MainWindowTest : public ProgramTest {
protected:
    TGlownaForma& StartMain(int language = 0) {
        dialogs_.Answers.push_back(language == 0 ? platform::Answer::Ok : platform::Answer::Cancel);
        TGlownaForma& main = Start().Main();
        dialogs_.Boxes.clear();
        return main;
    }
};

TEST_F(MainWindowTest, StartsOnHydrogenWithTheRainbowAndThePrompt) {
    TGlownaForma& main = StartMain();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isEnabled());
    EXPECT_EQ(main.size(), QSize(632, 446));
    EXPECT_EQ(main.windowTitle(), "Iridane 1.0");
    EXPECT_EQ(main.Edit1->text(), "1");
    EXPECT_EQ(main.ComboBox1->currentText(), "Wodór");
    EXPECT_EQ(main.ComboBox2->currentText(), "H");
    EXPECT_EQ(main.StatusText(), "OK.");
    EXPECT_EQ(main.RxLabel1->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'");
    EXPECT_FALSE(main.State().SpectrumShown);
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 780.0);
    EXPECT_TRUE(main.BitBtn1->isVisible());
    EXPECT_FALSE(main.TrackBar2->isVisible());
    EXPECT_TRUE(main.RxSpeedButton1->isChecked());
    // 580 nm, outside the darkened borders, is pure yellow.
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
    EXPECT_EQ(main.Columns()[316].IntensitySum, 0);
}

TEST_F(MainWindowTest, StartWithoutLineTypeBeepsWarnsAndKeepsTheRainbow) {
    TGlownaForma& main = StartMain();
    main.CheckBox1->setChecked(false);
    main.BitBtn1->click();
    EXPECT_EQ(dialogs_.Beeps, 1);
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Uwaga!");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, platform::Icon::Warning);
    EXPECT_EQ(dialogs_.Boxes[0].Text.rfind("Należy wybrać co najmniej jeden", 0), 0u);
    EXPECT_TRUE(main.BitBtn1->isVisible());
    EXPECT_FALSE(main.State().SpectrumShown);
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
}

TEST_F(MainWindowTest, StartDrawsTheFixtureLinesInTheirColoursAboveTheRuler) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    EXPECT_TRUE(main.State().SpectrumShown);
    EXPECT_FALSE(main.BitBtn1->isVisible());
    EXPECT_TRUE(main.TrackBar2->isVisible());
    EXPECT_EQ(main.StatusText(), "OK.");

    const QColor red = Pixel(main, H_Alpha, BandRow);
    EXPECT_GT(red.red(), 0);
    EXPECT_GT(red.red(), red.green());
    EXPECT_GT(red.red(), red.blue());
    const QColor blueGreen = Pixel(main, H_Beta, BandRow);
    EXPECT_GT(blueGreen.blue() + blueGreen.green(), 0);
    EXPECT_GT(blueGreen.blue(), blueGreen.red());
    // The singly ionised line at 434 nm is not ticked; everything else is black.
    int lit = 0;
    for (int x = 0; x < main.width(); ++x) lit += Pixel(main, x, BandRow) != Qt::black;
    EXPECT_EQ(lit, 2);
    EXPECT_EQ(Pixel(main, H_Alpha, 70), red) << "a line runs down the whole band";

    int rulerPixels = 0;
    for (int x = 0; x < main.width(); ++x) rulerPixels += Pixel(main, x, SelectionRow) == QColor(255, 255, 0);
    EXPECT_GT(rulerPixels, 600) << "the ruler's base line";

    main.CheckBox2->setChecked(true);
    lit = 0;
    for (int x = 0; x < main.width(); ++x) lit += Pixel(main, x, BandRow) != Qt::black;
    EXPECT_EQ(lit, 3) << "ticking a stage redraws at once";
}

TEST_F(MainWindowTest, ExposureZeroDrawsBlackButStillReportsLines) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    main.TrackBar2->setValue(0);
    EXPECT_TRUE(BandIsBlack(main));
    EXPECT_EQ(main.StatusText(), "OK.");
    EXPECT_EQ(main.RxLabel1->text(),
              "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji");
    MoveMouse(main, H_Alpha, BandRow);
    EXPECT_TRUE(main.RxLabel1->text().startsWith("1 linia spektralna")) << "a black column is still described";
}

TEST_F(MainWindowTest, TheThreeSelectorsStayInStep) {
    TGlownaForma& main = StartMain();
    struct Case {
        const char* Name;
        std::function<void(TGlownaForma&)> Select;
        int Z;
        QString Field, Symbol, NameShown;
    };
    const std::vector<Case> cases = {
        {"typed number", [](TGlownaForma& m) { m.Edit1->setText("26"); }, 26, "26", "Fe", "Żelazo"},
        {"number with a trailing letter", [](TGlownaForma& m) { m.Edit1->setText("5x"); }, 5, "5x", "B", "Bor"},
        {"emptied field", [](TGlownaForma& m) { m.Edit1->setText(""); }, 1, "1", "H", "Wodór"},
        {"minus sign", [](TGlownaForma& m) { m.Edit1->setText("-"); }, 1, "1", "H", "Wodór"},
        {"symbol Es",
         [](TGlownaForma& m) {
             m.ComboBox2->setCurrentIndex(m.ComboBox2->findText("Es"));
             m.ComboBox2Change();
         },
         99, "99", "Es", "Einstein "},
        {"name Lantan",
         [](TGlownaForma& m) {
             m.ComboBox1->setCurrentIndex(m.ComboBox1->findText("Lantan"));
             m.ComboBox1Change();
         },
         57, "57", "La", "Lantan"},
        {"arrow up from 57", [](TGlownaForma& m) { m.UpDown1Up->click(); }, 58, "58", "Ce", "Cer"},
        {"arrow down stops at 1",
         [](TGlownaForma& m) {
             m.Edit1->setText("1");
             m.UpDown1Down->click();
         },
         1, "1", "H", "Wodór"},
    };
    for (const Case& c : cases) {
        c.Select(main);
        EXPECT_EQ(main.State().CurrentZ, c.Z) << c.Name;
        EXPECT_EQ(main.Edit1->text(), c.Field) << c.Name;
        EXPECT_EQ(main.ComboBox2->currentText(), c.Symbol) << c.Name;
        EXPECT_EQ(main.ComboBox1->currentText(), c.NameShown) << c.Name;
    }
}

TEST_F(MainWindowTest, TheViewFollowsTheElementInEitherMode) {
    TGlownaForma& main = StartMain();
    main.RxSpeedButton2->click();
    main.Edit1->setText("50");  // one line at 5500 Angstroms
    EXPECT_TRUE(main.RxSpeedButton2->isChecked());
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 549.875);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 550.125);
    main.RxSpeedButton1->click();
    main.Edit1->setText("51");
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 780.0);
}

TEST_F(MainWindowTest, TheRainbowButtonAfterASpectrumLeavesNothingToDescribe) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    main.AnimatedImage1->clicked();
    EXPECT_FALSE(main.State().SpectrumShown);
    EXPECT_FALSE(main.TrackBar2->isVisible());
    EXPECT_TRUE(main.BitBtn1->isVisible());
    EXPECT_TRUE(main.RxSpeedButton1->isChecked());
    for (int x = 1; x < main.width(); ++x) {
        MoveMouse(main, x, BandRow);
        ASSERT_EQ(main.RxLabel1->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'") << x;
    }
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
}

class MonoRainbowNotice : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// The notice is shown once per run, from whichever place comes first, with
// "the rainbow" from the icon and "a rainbow" from the switch.
TEST_P(MonoRainbowNotice, ShownOncePerRun) {
    TGlownaForma& main = StartMain(1);
    const bool spectrumFirst = GetParam();
    if (spectrumFirst) {
        main.BitBtn1->click();
        main.RxSwitch1->click();
        EXPECT_TRUE(dialogs_.Boxes.empty()) << "no notice while a spectrum is shown";
        main.AnimatedImage1->clicked();
        ASSERT_EQ(dialogs_.Boxes.size(), 1u);
        EXPECT_EQ(dialogs_.Boxes[0].Text, "Watching the rainbow in a black-and-white mode is slightly pointless...");
    } else {
        main.RxSwitch1->click();
        ASSERT_EQ(dialogs_.Boxes.size(), 1u);
        EXPECT_EQ(dialogs_.Boxes[0].Text, "Watching a rainbow in a black-and-white mode is slightly pointless...");
        EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 255)) << "a white strip without colouring";
        main.AnimatedImage1->clicked();
    }
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Warning!");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, platform::Icon::Information);
    main.RxSwitch1->click();
    main.RxSwitch1->click();
    main.AnimatedImage1->clicked();
    EXPECT_EQ(dialogs_.Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, MonoRainbowNotice, ::testing::Bool());

TEST_F(MainWindowTest, HoverShowsTheWavelengthAndDescribesLines) {
    TGlownaForma& main = StartMain(1);
    main.BitBtn1->click();
    MoveMouse(main, H_Alpha, BandRow);
    EXPECT_EQ(main.StatusText(), "655.949 nm") << "the wavelength at the column's left edge";
    EXPECT_EQ(main.RxLabel1->text(),
              "1 spectral line of neutral element, with a relative intensity of 500\n"
              "The wavelength of this line in air is 656.28 nm\n"
              "Additional information:\n"
              "easily reversed\n");
    MoveMouse(main, 300, BandRow);
    EXPECT_TRUE(main.RxLabel1->text().startsWith("1 spectral line")) << "an empty column keeps the description";
    EXPECT_EQ(main.StatusText(), "569.873 nm");
    const QString before = main.StatusText();
    MoveMouse(main, 0, BandRow);
    MoveMouse(main, main.width(), BandRow);
    EXPECT_EQ(main.StatusText(), before) << "column 0 and the client width change nothing";
}

TEST_F(MainWindowTest, HintsGoToTheStatusLineAndThePanelsClearIt) {
    TGlownaForma& main = StartMain();
    EXPECT_EQ(main.RxSpeedButton3->toolTip(), "Powiększ");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(main.RxSpeedButton3, &enter);
    EXPECT_EQ(main.StatusText(), "Powiększenie spektrum x2 lub do wybranego zakresu");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(main.RxSpeedButton3, &leave);
    EXPECT_EQ(main.StatusText(), " ");
    QApplication::sendEvent(main.Edit1, &enter);
    EXPECT_EQ(main.StatusText(), " ") << "a control without a hint shows its panel's";
    QApplication::sendEvent(main.Button1, &enter);
    EXPECT_EQ(main.StatusText(), "Kliknij by zmnienić typ skali");
    EXPECT_EQ(main.Button1->toolTip(), "Kliknij by zmnienić typ skali") << "a hint without a bar is both";
    EXPECT_TRUE(main.AnimatedImage1->toolTip().isEmpty());
}

TEST_F(MainWindowTest, TheIconAnimatesUnderTheMouseAndStopsOnThePanel) {
    TGlownaForma& main = StartMain();
    MoveMouse(*main.AnimatedImage1, 5, 5);
    EXPECT_TRUE(main.AnimatedImage1->Active());
    Wait(350);
    EXPECT_NE(main.AnimatedImage1->Frame(), 0);
    MoveMouse(*main.GroupBox1, 5, 5);
    EXPECT_TRUE(main.AnimatedImage1->Active()) << "the line-type box has no such handler";
    MoveMouse(*main.Panel1, 2, 2);
    EXPECT_FALSE(main.AnimatedImage1->Active());
    EXPECT_EQ(main.AnimatedImage1->Frame(), 0);
}

TEST_F(MainWindowTest, ExitAsksAndQuitsOnlyOnOk) {
    TGlownaForma& main = StartMain();
    dialogs_.Answers = {platform::Answer::Cancel, platform::Answer::Ok};
    main.RxSpeedButton5->click();
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, "Czy naprawdę zakończyć program?");
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Nie uciekaj, drogi użytkowniku...");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, platform::Icon::Question);
    EXPECT_EQ(dialogs_.Boxes[0].Buttons, platform::Buttons::OkCancel);
    EXPECT_TRUE(main.isVisible());
    main.RxSpeedButton5->click();
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, EscapePressesExitAndF1OpensHelpOfTheLanguage) {
    TGlownaForma& main = StartMain(1);
    std::vector<int> helpLanguages;
    main.SetHelpOpener([&](int language, QWidget*) { helpLanguages.push_back(language); });
    dialogs_.Answers = {platform::Answer::Cancel};
    PressKey(main, Qt::Key_Escape);
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, "Really quit the program?");
    EXPECT_TRUE(main.isVisible());
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpLanguages, std::vector<int>{1});
    main.RxSpeedButton7->click();
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpLanguages, (std::vector<int>{1, 0}));
}

TEST_F(MainWindowTest, KeysStillReachTheFocusedControl) {
    TGlownaForma& main = StartMain();
    main.Edit1->setFocus();
    main.Edit1->selectAll();
    std::vector<int> helpLanguages;
    main.SetHelpOpener([&](int language, QWidget*) { helpLanguages.push_back(language); });
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(main.Edit1, &digit);
    EXPECT_EQ(main.Edit1->text(), "7");
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpLanguages.size(), 1u) << "the key is handled once, not again as it bubbles up";
}

TEST_F(MainWindowTest, DragSelectsInvertedAndZoomInTakesTheRange) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    const QColor ruler = Pixel(main, 150, SelectionRow);
    Drag(main, 200, 100, BandRow);  // right to left: the same selection
    EXPECT_EQ(Pixel(main, 150, SelectionRow), QColor(255 - ruler.red(), 255 - ruler.green(), 255 - ruler.blue()));
    EXPECT_EQ(Pixel(main, 250, SelectionRow), ruler);
    EXPECT_TRUE(main.State().SelectionMade);

    const view::Axis axis(main.State(), main.width());
    const double left = axis.ColumnToWavelength(100), right = axis.ColumnToWavelength(200);
    main.RxSpeedButton3->click();
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, left);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, right);
    EXPECT_FALSE(main.State().SelectionMade);
    EXPECT_EQ(Pixel(main, 150, SelectionRow), ruler) << "the redraw wiped the mark";
    // 486.13 nm now lies at (486.13 - left) / (right - left) of the width.
    const int column = static_cast<int>((486.133 - left) * main.width() / (right - left));
    EXPECT_NE(Pixel(main, column, BandRow), Qt::black);
}

TEST_F(MainWindowTest, ZoomRefusalsWarnThroughTheDialogs) {
    TGlownaForma& main = StartMain(1);
    main.BitBtn1->click();
    Drag(main, 300, 300, BandRow);
    for (int i = 0; i < 20; ++i) main.RxSpeedButton3->click();
    ASSERT_FALSE(dialogs_.Boxes.empty());
    EXPECT_EQ(dialogs_.Boxes.back().Caption, "Warning!");
    EXPECT_EQ(dialogs_.Boxes.back().Text.rfind("Further zooming in is pointless", 0), 0u);
    EXPECT_LT(main.State().ViewRight - main.State().ViewLeft, 0.001);
}

TEST_F(MainWindowTest, AHeldScrollButtonRepeatsToTheBoundThenBeepsAndDisables) {
    TGlownaForma& main = StartMain();
    main.RxSpeedButton3->click();  // 480..680 nm over the rainbow
    ASSERT_DOUBLE_EQ(main.State().ViewRight, 680.0);
    EXPECT_TRUE(main.ScRightButton->isEnabled());
    SendMouse(*main.ScRightButton, QEvent::MouseButtonPress, 10, 20, Qt::LeftButton);
    Wait(1500);
    SendMouse(*main.ScRightButton, QEvent::MouseButtonRelease, 10, 20, Qt::NoButton);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 780.0);
    EXPECT_NEAR(main.State().ViewLeft, 580.0, 1e-9);
    EXPECT_EQ(dialogs_.Beeps, 1);
    EXPECT_FALSE(main.ScRightButton->isEnabled());
    EXPECT_TRUE(main.ScLeftButton->isEnabled());
}

TEST_F(MainWindowTest, ScaleAndUnitButtonsSaveAtOnce) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    main.Button1->click();
    EXPECT_EQ(main.Button1->text(), "typ skali: log10");
    EXPECT_EQ(store_->Value("CheckBox2_Checked"), "True");
    EXPECT_EQ(store_->Value("RadioGroup1_ItemIndex"), "0");
    main.ProSpeedButton1->click();
    EXPECT_EQ(main.ProSpeedButton1->text(), "jednostki: angstremy");
    EXPECT_EQ(store_->Value("RadioGroup3_ItemIndex"), "1");
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 7800.0);
    MoveMouse(main, 316, BandRow);
    EXPECT_TRUE(main.StatusText().endsWith(" \u00C5"));
}

}  // namespace
