#include <gtest/gtest.h>

#include <QApplication>
#include <QAction>
#include <QMenu>
#include <QSet>
#include <QDir>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cstdio>

#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/help.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/main_window_menu.h"
#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/tool_bar.h"
#include "export/picture.h"
#include "ui/texts.h"
#include "shell_fixture.h"
#include "core/view/axis.h"

namespace {

using shell::MainWindow;
using shell_test::ProgramTest;

constexpr int BandRow = 54;        // inside the strip's spectrum band, rows 0..122
constexpr int SelectionRow = 123;  // the ruler's top line, where the selection shows
constexpr int H_Alpha = 436;       // 656.28 nm at 1.58 columns per nm from 380 nm
constexpr int H_Beta = 167;        // 486.133 nm

QColor Pixel(const MainWindow& main, int x, int y) { return main.strip().image().pixelColor(x, y); }

bool BandIsBlack(const MainWindow& main) {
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

// Delivers the key to its first receiver; true when some control or the window took it.
bool SendKey(MainWindow& main, int key) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &main;
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

// The key, then what it set going once delivered.
void PressKey(MainWindow& main, int key) {
    SendKey(main, key);
    QCoreApplication::processEvents();
}

void Wait(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class MainWindowTest : public ProgramTest {
protected:
    MainWindow& StartMain(int language = 0) {
        dialogs_.Answers.push_back(language == 0 ? shell::Answer::Ok : shell::Answer::Cancel);
        MainWindow& main = Start().mainWindow();
        dialogs_.Boxes.clear();
        return main;
    }
};

TEST_F(MainWindowTest, StartsOnHydrogenWithTheRainbowAndThePrompt) {
    MainWindow& main = StartMain();
    EXPECT_TRUE(main.isVisible());
    EXPECT_TRUE(main.isEnabled());
    // The menu bar sits above the client area, which keeps its size; the window grows by the bar.
    EXPECT_EQ(main.clientArea().size(), QSize(632, 446));
    EXPECT_GT(main.menuBar().height(), 0);
    EXPECT_EQ(main.clientArea().pos(), QPoint(0, main.menuBar().height()));
    EXPECT_EQ(main.size(), QSize(632, 446 + main.menuBar().height()));
    EXPECT_EQ(main.windowTitle(), "Iridane 1.0");
    EXPECT_EQ(main.lowerPanel().atomicNumberEdit()->text(), "1");
    EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), "Wodór");
    EXPECT_EQ(main.lowerPanel().symbolBox()->currentText(), "H");
    EXPECT_EQ(main.statusText(), "OK.");
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'");
    EXPECT_FALSE(main.state().SpectrumShown);
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 780.0);
    EXPECT_TRUE(main.lowerPanel().startButton()->isVisible());
    EXPECT_FALSE(main.toolBar().exposureSlider()->isVisible());
    EXPECT_TRUE(main.toolBar().visibleSpectrumButton()->isChecked());
    // 580 nm, outside the darkened borders, is pure yellow.
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
    EXPECT_EQ(main.strip().columns()[316].IntensitySum, 0);
}

TEST_F(MainWindowTest, StartWithoutLineTypeBeepsWarnsAndKeepsTheRainbow) {
    MainWindow& main = StartMain();
    main.lowerPanel().stageBoxes()[0]->setChecked(false);
    main.lowerPanel().startButton()->click();
    EXPECT_EQ(dialogs_.Beeps, 1);
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Uwaga!");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, shell::Icon::Warning);
    EXPECT_EQ(dialogs_.Boxes[0].Text.rfind("Należy wybrać co najmniej jeden", 0), 0u);
    EXPECT_TRUE(main.lowerPanel().startButton()->isVisible());
    EXPECT_FALSE(main.state().SpectrumShown);
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
}

TEST_F(MainWindowTest, StartDrawsTheFixtureLinesInTheirColoursAboveTheRuler) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    EXPECT_TRUE(main.state().SpectrumShown);
    EXPECT_FALSE(main.lowerPanel().startButton()->isVisible());
    EXPECT_TRUE(main.toolBar().exposureSlider()->isVisible());
    EXPECT_EQ(main.statusText(), "OK.");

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
    EXPECT_EQ(Pixel(main, H_Alpha, 4), red) << "a line runs down the whole band";

    int rulerPixels = 0;
    for (int x = 0; x < main.width(); ++x) rulerPixels += Pixel(main, x, SelectionRow) == QColor(255, 255, 0);
    EXPECT_GT(rulerPixels, 600) << "the ruler's base line";

    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    lit = 0;
    for (int x = 0; x < main.width(); ++x) lit += Pixel(main, x, BandRow) != Qt::black;
    EXPECT_EQ(lit, 3) << "ticking a stage redraws at once";
}

TEST_F(MainWindowTest, ExposureZeroDrawsBlackButStillReportsLines) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.toolBar().exposureSlider()->setValue(0);
    EXPECT_TRUE(BandIsBlack(main));
    EXPECT_EQ(main.statusText(), "OK.");
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(),
              "Najedź na jedną z widocznych linii spektralnych w celu uzyskania dalszych informacji");
    MoveMouse(main.strip(), H_Alpha, BandRow);
    EXPECT_TRUE(main.lowerPanel().descriptionLabel()->text().startsWith("1 linia spektralna")) << "a black column is still described";
}

TEST_F(MainWindowTest, TheThreeSelectorsStayInStep) {
    MainWindow& main = StartMain();
    struct Case {
        const char* Name;
        std::function<void(MainWindow&)> Select;
        int Z;
        QString Field, Symbol, NameShown;
    };
    const std::vector<Case> cases = {
        {"typed number", [](MainWindow& m) { m.lowerPanel().atomicNumberEdit()->setText("26"); }, 26, "26", "Fe", "Żelazo"},
        {"number with a trailing letter", [](MainWindow& m) { m.lowerPanel().atomicNumberEdit()->setText("5x"); }, 5, "5x", "B", "Bor"},
        {"emptied field", [](MainWindow& m) { m.lowerPanel().atomicNumberEdit()->setText(""); }, 1, "1", "H", "Wodór"},
        {"minus sign", [](MainWindow& m) { m.lowerPanel().atomicNumberEdit()->setText("-"); }, 1, "1", "H", "Wodór"},
        {"symbol Es",
         [](MainWindow& m) {
             m.lowerPanel().symbolBox()->setCurrentIndex(m.lowerPanel().symbolBox()->findText("Es"));
             m.selectElementBySymbol();
         },
         99, "99", "Es", "Einstein "},
        {"name Lantan",
         [](MainWindow& m) {
             m.lowerPanel().nameBox()->setCurrentIndex(m.lowerPanel().nameBox()->findText("Lantan"));
             m.selectNamedElement();
         },
         57, "57", "La", "Lantan"},
        {"arrow up from 57", [](MainWindow& m) { m.lowerPanel().atomicNumberUp()->click(); }, 58, "58", "Ce", "Cer"},
        {"arrow down stops at 1",
         [](MainWindow& m) {
             m.lowerPanel().atomicNumberEdit()->setText("1");
             m.lowerPanel().atomicNumberDown()->click();
         },
         1, "1", "H", "Wodór"},
    };
    for (const Case& c : cases) {
        c.Select(main);
        EXPECT_EQ(main.state().CurrentZ, c.Z) << c.Name;
        EXPECT_EQ(main.lowerPanel().atomicNumberEdit()->text(), c.Field) << c.Name;
        EXPECT_EQ(main.lowerPanel().symbolBox()->currentText(), c.Symbol) << c.Name;
        EXPECT_EQ(main.lowerPanel().nameBox()->currentText(), c.NameShown) << c.Name;
    }
}

TEST_F(MainWindowTest, TheViewFollowsTheElementInEitherMode) {
    MainWindow& main = StartMain();
    main.toolBar().fullSpectrumButton()->click();
    main.lowerPanel().atomicNumberEdit()->setText("50");  // one line at 5500 Angstroms
    EXPECT_TRUE(main.toolBar().fullSpectrumButton()->isChecked());
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 549.875);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 550.125);
    main.toolBar().visibleSpectrumButton()->click();
    main.lowerPanel().atomicNumberEdit()->setText("51");
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 780.0);
}

// The element's lines are read when it is chosen; drawing, hover and navigation
// work on them and never open the file again.
TEST_F(MainWindowTest, PassesWorkOnTheLoadedLinesAndOnlyAnElementChangeReadsTheFile) {
    MainWindow& main = StartMain(1);
    ASSERT_EQ(main.lines().size(), 5u) << "hydrogen's lines, loaded at start-up";
    EXPECT_DOUBLE_EQ(main.lines()[1].Wavelength, 6562.80);
    ASSERT_EQ(std::remove("catalog.dat"), 0);

    main.lowerPanel().startButton()->click();
    main.toolBar().exposureSlider()->setValue(80);
    main.lowerPanel().stageBoxes()[1]->setChecked(true);
    main.toolBar().zoomOutButton()->click();
    main.toolBar().fullSpectrumButton()->click();
    main.lowerPanel().unitsButton()->click();
    MoveMouse(main.strip(), main.strip().width() / 2, BandRow);
    EXPECT_TRUE(dialogs_.Boxes.empty());
    EXPECT_TRUE(exitCodes_.empty());
    int lit = 0;
    for (int x = 0; x < main.width(); ++x) lit += Pixel(main, x, BandRow) != Qt::black;
    EXPECT_EQ(lit, 5) << "the five lines of the full range, both stages ticked";

    main.lowerPanel().atomicNumberEdit()->setText("2");
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text,
              "No such file or directory\n\nFile: " + QDir::current().absoluteFilePath("catalog.dat").toStdString());
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Error reading file 'catalog.dat'");
    EXPECT_EQ(exitCodes_, std::vector<int>{1});
    EXPECT_TRUE(main.lines().empty());
}

TEST_F(MainWindowTest, TheRainbowButtonAfterASpectrumLeavesNothingToDescribe) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.lowerPanel().rainbowIcon()->clicked();
    EXPECT_FALSE(main.state().SpectrumShown);
    EXPECT_FALSE(main.toolBar().exposureSlider()->isVisible());
    EXPECT_TRUE(main.lowerPanel().startButton()->isVisible());
    EXPECT_TRUE(main.toolBar().visibleSpectrumButton()->isChecked());
    for (int x = 1; x < main.width(); ++x) {
        MoveMouse(main.strip(), x, BandRow);
        ASSERT_EQ(main.lowerPanel().descriptionLabel()->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'") << x;
    }
    EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 0));
}

class MonoRainbowNotice : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

// The notice is shown once per run, from whichever place comes first, with
// "the rainbow" from the icon and "a rainbow" from the switch.
TEST_P(MonoRainbowNotice, ShownOncePerRun) {
    MainWindow& main = StartMain(1);
    const bool spectrumFirst = GetParam();
    if (spectrumFirst) {
        main.lowerPanel().startButton()->click();
        main.toolBar().colouringSwitch()->click();
        EXPECT_TRUE(dialogs_.Boxes.empty()) << "no notice while a spectrum is shown";
        main.lowerPanel().rainbowIcon()->clicked();
        ASSERT_EQ(dialogs_.Boxes.size(), 1u);
        EXPECT_EQ(dialogs_.Boxes[0].Text, "Watching the rainbow in a black-and-white mode is slightly pointless...");
    } else {
        main.toolBar().colouringSwitch()->click();
        ASSERT_EQ(dialogs_.Boxes.size(), 1u);
        EXPECT_EQ(dialogs_.Boxes[0].Text, "Watching a rainbow in a black-and-white mode is slightly pointless...");
        EXPECT_EQ(Pixel(main, 316, BandRow), QColor(255, 255, 255)) << "a white strip without colouring";
        main.lowerPanel().rainbowIcon()->clicked();
    }
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Warning!");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, shell::Icon::Information);
    main.toolBar().colouringSwitch()->click();
    main.toolBar().colouringSwitch()->click();
    main.lowerPanel().rainbowIcon()->clicked();
    EXPECT_EQ(dialogs_.Boxes.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BothOrders, MonoRainbowNotice, ::testing::Bool());

TEST_F(MainWindowTest, HoverShowsTheWavelengthAndDescribesLines) {
    MainWindow& main = StartMain(1);
    main.lowerPanel().startButton()->click();
    MoveMouse(main.strip(), H_Alpha, BandRow);
    EXPECT_EQ(main.statusText(), "655.949 nm") << "the wavelength at the column's left edge";
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(),
              "1 spectral line of the neutral atom, with a relative intensity of 500\n"
              "The wavelength of this line in air is 656.28\u00A0nm\n"
              "Additional information:\n"
              "easily reversed\n");
    MoveMouse(main.strip(), 300, BandRow);
    EXPECT_TRUE(main.lowerPanel().descriptionLabel()->text().startsWith("1 spectral line")) << "an empty column keeps the description";
    EXPECT_EQ(main.statusText(), "569.873 nm");
    const QString before = main.statusText();
    MoveMouse(main.strip(), 0, BandRow);
    MoveMouse(main.strip(), main.width(), BandRow);
    EXPECT_EQ(main.statusText(), before) << "column 0 and the client width change nothing";
}

// The Polish interface writes a decimal comma in the status line and on the ruler, the English one a point.
TEST_F(MainWindowTest, TheStatusLineAndTheRulerTakeTheLanguagesDecimalSeparator) {
    MainWindow& main = StartMain(0);
    main.lowerPanel().startButton()->click();
    MoveMouse(main.strip(), H_Alpha, BandRow);
    EXPECT_EQ(main.statusText(), "655,949 nm");
    EXPECT_EQ(main.session().Pass().Ruler.DecimalSeparator, ',');
    main.switchToEnglish();
    MoveMouse(main.strip(), H_Alpha, BandRow);
    EXPECT_EQ(main.statusText(), "655.949 nm");
    EXPECT_EQ(main.session().Pass().Ruler.DecimalSeparator, '.');
}

TEST_F(MainWindowTest, HintsGoToTheStatusLineAndThePanelsClearIt) {
    MainWindow& main = StartMain();
    EXPECT_EQ(main.toolBar().zoomInButton()->toolTip(), "Powiększ");
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(main.toolBar().zoomInButton(), &enter);
    EXPECT_EQ(main.statusText(), "Powiększenie spektrum x2 lub do wybranego zakresu");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(main.toolBar().zoomInButton(), &leave);
    EXPECT_EQ(main.statusText(), " ");
    QApplication::sendEvent(main.lowerPanel().atomicNumberEdit(), &enter);
    EXPECT_EQ(main.statusText(), " ") << "a control without a hint shows its panel's";
    QApplication::sendEvent(main.lowerPanel().scaleTypeButton(), &enter);
    EXPECT_EQ(main.statusText(), "Kliknij, by zmienić typ skali");
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->toolTip(), "Kliknij, by zmienić typ skali") << "a hint without a bar is both";
    EXPECT_TRUE(main.lowerPanel().rainbowIcon()->toolTip().isEmpty());
}

TEST_F(MainWindowTest, TheIconAnimatesUnderTheMouseAndStopsOnThePanel) {
    MainWindow& main = StartMain();
    MoveMouse(*main.lowerPanel().rainbowIcon(), 5, 5);
    EXPECT_TRUE(main.lowerPanel().rainbowIcon()->isActive());
    Wait(350);
    EXPECT_NE(main.lowerPanel().rainbowIcon()->frame(), 0);
    MoveMouse(*main.lowerPanel().stagesBox(), 5, 5);
    EXPECT_TRUE(main.lowerPanel().rainbowIcon()->isActive()) << "the line-type box has no such handler";
    MoveMouse(main.lowerPanel(), 2, 2);
    EXPECT_FALSE(main.lowerPanel().rainbowIcon()->isActive());
    EXPECT_EQ(main.lowerPanel().rainbowIcon()->frame(), 0);
}

TEST_F(MainWindowTest, ExitAsksAndQuitsOnlyOnOk) {
    MainWindow& main = StartMain();
    dialogs_.Answers = {shell::Answer::Cancel, shell::Answer::Ok};
    main.toolBar().exitButton()->click();
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, "Czy naprawdę zakończyć program?");
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Nie uciekaj, drogi użytkowniku...");
    EXPECT_EQ(dialogs_.Boxes[0].Icon, shell::Icon::Question);
    EXPECT_EQ(dialogs_.Boxes[0].Buttons, shell::Buttons::OkCancel);
    EXPECT_TRUE(main.isVisible());
    main.toolBar().exitButton()->click();
    EXPECT_FALSE(main.isVisible());
}

TEST_F(MainWindowTest, EscapePressesExitAndF1OpensHelpOfTheLanguage) {
    MainWindow& main = StartMain(1);
    std::vector<QString> helpPages;
    main.setHelpOpener([&](QWidget*) { helpPages.push_back(shell::HelpFileName()); });
    dialogs_.Answers = {shell::Answer::Cancel};
    PressKey(main, Qt::Key_Escape);
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, "Really quit the program?");
    EXPECT_TRUE(main.isVisible());
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpPages, std::vector<QString>{"irid_eng.html"});
    main.lowerPanel().polishButton()->click();
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpPages, (std::vector<QString>{"irid_eng.html", "iridane.html"}));
}

// A modal box run from inside the event filter, while the key was still being
// delivered, cleared the focus and let the same Esc ask a second time.
TEST_F(MainWindowTest, EscapeAsksOnceAndOnlyAfterItsKeyIsDelivered) {
    MainWindow& main = StartMain();
    main.lowerPanel().nameBox()->setFocus();
    dialogs_.Answers = {shell::Answer::Cancel};
    EXPECT_TRUE(SendKey(main, Qt::Key_Escape)) << "the window takes its key";
    EXPECT_TRUE(dialogs_.Boxes.empty()) << "no box while the key is delivered";
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.Boxes.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_TRUE(main.isVisible());
}

TEST_F(MainWindowTest, KeysStillReachTheFocusedControl) {
    MainWindow& main = StartMain();
    main.lowerPanel().atomicNumberEdit()->setFocus();
    main.lowerPanel().atomicNumberEdit()->selectAll();
    int helpOpenings = 0;
    main.setHelpOpener([&](QWidget*) { ++helpOpenings; });
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7");
    QApplication::sendEvent(main.lowerPanel().atomicNumberEdit(), &digit);
    EXPECT_EQ(main.lowerPanel().atomicNumberEdit()->text(), "7");
    PressKey(main, Qt::Key_F1);
    EXPECT_EQ(helpOpenings, 1) << "the key is handled once, not again as it bubbles up";
}

// The menu bar holds the strip's commands (the same actions, shortcuts shown)
// and the tool bar's (each presses its button), with mnemonics in every menu.
TEST_F(MainWindowTest, TheMenuBarReachesEveryCommand) {
    MainWindow& main = StartMain();
    int helpOpenings = 0;
    main.setHelpOpener([&](QWidget*) { ++helpOpenings; });
    const shell::MainMenuBar& bar = main.menuBar();
    QStringList titles;
    for (QAction* menu : bar.actions()) titles << menu->text();
    EXPECT_EQ(titles, (QStringList{"&Plik", "&Widok", "&Język", "Pomo&c"}));
    EXPECT_EQ(bar.actions()[2]->menu(), main.commands().Language) << "the strip's language menu itself";

    const MainWindow::Commands& c = main.commands();
    const QList<QAction*> file = bar.fileMenu()->actions();
    for (QAction* command : {c.OpenMeasured, c.Live, c.MeasuredLight, c.SavePicture, c.SaveWorksheet, c.CopyPicture, c.SaveLinesCsv})
        EXPECT_TRUE(file.contains(command)) << command->text().toStdString();
    for (QAction* command : {c.LinesInView, c.Absorption, c.FraunhoferLetters, c.Compare})
        EXPECT_TRUE(bar.viewMenu()->actions().contains(command)) << command->text().toStdString();
    EXPECT_EQ(c.SaveWorksheet->shortcut(), QKeySequence("Ctrl+Shift+S"));
    // In every language, within a menu (the bar's, its menus, the strip's) no two items share a mnemonic.
    for (const shell::Language language : shell::Languages) {
        main.switchLanguage(language);
        QMenu strip;
        main.fillStripMenu(strip);
        for (const QWidget* menu : std::initializer_list<const QWidget*>{&bar, bar.fileMenu(), bar.viewMenu(),
                                                                         bar.helpMenu(), &strip}) {
            QSet<QChar> keys;
            for (const QAction* item : menu->actions()) {
                if (item->isSeparator()) continue;
                const qsizetype amp = item->text().indexOf('&');
                ASSERT_GE(amp, 0) << item->text().toStdString();
                const QChar key = item->text().at(amp + 1).toLower();
                EXPECT_FALSE(keys.contains(key)) << item->text().toStdString() << " in " << shell::LanguageCode(language);
                keys.insert(key);
            }
        }
    }
    main.switchLanguage(shell::Language::Polish);

    const shell::ToolBar& tools = main.toolBar();
    QAction* quit = bar.itemOf(tools.exitButton());
    ASSERT_NE(quit, nullptr);
    EXPECT_TRUE(file.contains(quit));
    EXPECT_TRUE(quit->text().endsWith("\tEsc")) << "the key the window takes, shown";
    dialogs_.Answers.push_back(shell::Answer::Cancel);
    quit->trigger();
    ASSERT_EQ(dialogs_.Boxes.size(), 1u);
    EXPECT_EQ(dialogs_.Boxes[0].Text, "Czy naprawdę zakończyć program?");
    EXPECT_TRUE(main.isVisible());

    bar.itemOf(tools.helpButton())->trigger();
    EXPECT_EQ(helpOpenings, 1);
    main.lowerPanel().startButton()->click();
    bar.itemOf(tools.fullSpectrumButton())->trigger();
    EXPECT_TRUE(main.state().FullMode);
    EXPECT_TRUE(tools.fullSpectrumButton()->isChecked()) << "the tool bar shows the mode chosen from the menu";
    emit bar.viewMenu()->aboutToShow();
    EXPECT_TRUE(bar.itemOf(tools.fullSpectrumButton())->isChecked());
    EXPECT_FALSE(bar.itemOf(tools.visibleSpectrumButton())->isChecked());
    const double span = main.state().ViewRight - main.state().ViewLeft;
    bar.itemOf(tools.zoomInButton())->trigger();
    EXPECT_NEAR(main.state().ViewRight - main.state().ViewLeft, span / 2, span * 0.01);
    bar.itemOf(tools.zoomOutButton())->trigger();
    EXPECT_NEAR(main.state().ViewRight - main.state().ViewLeft, span, span * 0.01);

    emit bar.itemOf(tools.zoomInButton())->hovered();
    EXPECT_EQ(main.statusText(), "Powiększenie spektrum x2 lub do wybranego zakresu") << "the button's own hint";
    main.switchToEnglish();
    EXPECT_EQ(bar.fileMenu()->title(), "&File");
    EXPECT_EQ(bar.itemOf(tools.zoomInButton())->text(), "&Zoom in");
}

// A worksheet picture: the band as drawn, the ruler in dark ink on light paper,
// a caption in the interface language, at twice the size; proposed in the
// pictures folder, or the home folder where there is none.
TEST_F(MainWindowTest, TheWorksheetPictureIsLightAndTwiceTheSize) {
    const QString home = dir_.path() + "/home";
    ASSERT_TRUE(QDir().mkpath(home));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.toLocal8Bit());
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    QString proposed;
    main.setFileChooser([&](QWidget*, const QString&, const QString& name, const QString&) {
        proposed = name;
        return dir_.path() + "/sheet.png";
    });
    main.commands().SaveWorksheet->trigger();
    EXPECT_EQ(proposed, home + "/H-380-780nm-worksheet.png") << "no pictures folder: the home folder";
    ASSERT_TRUE(QDir().mkpath(home + "/Pictures"));
    main.commands().SaveWorksheet->trigger();
    EXPECT_EQ(proposed, home + "/Pictures/H-380-780nm-worksheet.png");
    qputenv("HOME", oldHome);

    const QImage sheet = QImage(dir_.path() + "/sheet.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    const QImage strip = main.strip().image();
    EXPECT_GT(sheet.width(), 2 * strip.width());
    EXPECT_EQ(sheet.pixelColor(1, 1), QColor(Qt::white)) << "light paper";
    // The band at twice its size: H-alpha's column is lit over two columns of the sheet.
    const int margin = (sheet.width() - 2 * strip.width()) / 2;
    const int bandRow = sheet.height() - margin - 2 * (strip.height() - BandRow);
    ASSERT_NE(strip.pixelColor(H_Alpha, BandRow), QColor(Qt::black));
    EXPECT_EQ(sheet.pixelColor(margin + 2 * H_Alpha, bandRow), strip.pixelColor(H_Alpha, BandRow));
    EXPECT_EQ(sheet.pixelColor(margin + 2 * H_Alpha + 1, bandRow + 1), strip.pixelColor(H_Alpha, BandRow));
    EXPECT_EQ(sheet.pixelColor(margin + 2 * 300, bandRow), QColor(Qt::black));
    // The ruler's base line in dark ink where the screen draws it yellow on black.
    const int baseRow = sheet.height() - margin - 2 * 32;
    EXPECT_LT(sheet.pixelColor(margin + 2 * 300, baseRow).lightness(), 100);
    EXPECT_EQ(sheet.pixelColor(margin + 2 * 300, baseRow + 40), QColor(Qt::white)) << "paper under the ruler";
    EXPECT_EQ(exporting::WorksheetCaption(main.session(), "Wodór"),
              (QStringList{"Widmo emisyjne: Wodór", "Stopnie jonizacji: I", "Zakres: od 380 do 780 nm, skala liniowa",
                           "Dane: " + shell::NistCitation}));
}

// A window manager that ignores the size hints made the window wider than the
// 640 column accumulators; the mouse past the last one read beyond them.
TEST_F(MainWindowTest, NoColumnPastTheAccumulatorsIsDescribed) {
    MainWindow& main = StartMain(1);
    main.lowerPanel().startButton()->click();
    main.resize(956, main.height());
    main.strip().resize(956, main.strip().height());
    EXPECT_EQ(main.width(), 632);
    EXPECT_EQ(main.strip().width(), 632) << "the strip keeps its size, and its passes their columns";
    main.setStatusText("before");
    main.describeColumn(900);
    main.describeColumn(static_cast<int>(main.strip().columns().size()));
    MoveMouse(main.strip(), 900, BandRow);
    EXPECT_EQ(main.statusText(), "before");
}

// A tab stop, and a click gives it the keys too, which step it by 5.
TEST_F(MainWindowTest, TheExposureSliderTakesTheArrowKeysOnceClicked) {
    MainWindow& main = StartMain();
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    main.lowerPanel().startButton()->click();
    QSlider* slider = main.toolBar().exposureSlider();
    EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
    QTest::mouseClick(slider, Qt::LeftButton, Qt::NoModifier, QPoint(slider->width() / 2, slider->height() / 2));
    ASSERT_EQ(QApplication::focusWidget(), slider);
    const int before = slider->value();
    PressKey(main, Qt::Key_Right);
    EXPECT_EQ(slider->value(), before + 5);
    PressKey(main, Qt::Key_Left);
    PressKey(main, Qt::Key_Left);
    EXPECT_EQ(slider->value(), before - 5);
}

// Up and Down step the atomic number exactly as the arrow buttons beside it.
TEST_F(MainWindowTest, UpAndDownStepTheAtomicNumberWithinItsBounds) {
    MainWindow& main = StartMain();
    main.show();
    main.activateWindow();
    QCoreApplication::processEvents();
    QLineEdit* edit = main.lowerPanel().atomicNumberEdit();
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    struct Step {
        const char* from;
        int key;
        const char* to;
    };
    for (const Step& step : {Step{"1", Qt::Key_Up, "2"}, Step{"2", Qt::Key_Down, "1"}, Step{"1", Qt::Key_Down, "1"},
                             Step{"98", Qt::Key_Up, "99"}, Step{"99", Qt::Key_Up, "99"}}) {
        edit->setText(step.from);
        PressKey(main, step.key);
        EXPECT_EQ(edit->text(), step.to) << step.from << " " << step.key;
    }
    EXPECT_EQ(main.state().CurrentZ, 99);
    EXPECT_EQ(main.lowerPanel().symbolBox()->currentText(), "Es") << "the same handlers select the element";
}

TEST_F(MainWindowTest, DragSelectsInvertedAndZoomInTakesTheRange) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    const QColor ruler = Pixel(main, 150, SelectionRow);
    Drag(main.strip(), 200, 100, BandRow);  // right to left: the same selection
    EXPECT_EQ(Pixel(main, 150, SelectionRow), QColor(255 - ruler.red(), 255 - ruler.green(), 255 - ruler.blue()));
    EXPECT_EQ(Pixel(main, 250, SelectionRow), ruler);
    EXPECT_TRUE(main.state().SelectionMade);

    const view::Axis axis(main.state(), main.width());
    const double left = axis.ColumnToWavelength(100), right = axis.ColumnToWavelength(200);
    main.toolBar().zoomInButton()->click();
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, left);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, right);
    EXPECT_FALSE(main.state().SelectionMade);
    EXPECT_EQ(Pixel(main, 150, SelectionRow), ruler) << "the redraw wiped the mark";
    // 486.13 nm now lies at (486.13 - left) / (right - left) of the width.
    const int column = static_cast<int>((486.133 - left) * main.width() / (right - left));
    EXPECT_NE(Pixel(main, column, BandRow), Qt::black);
}

TEST_F(MainWindowTest, ZoomRefusalsWarnThroughTheDialogs) {
    MainWindow& main = StartMain(1);
    main.lowerPanel().startButton()->click();
    Drag(main.strip(), 300, 300, BandRow);
    for (int i = 0; i < 20; ++i) main.toolBar().zoomInButton()->click();
    ASSERT_FALSE(dialogs_.Boxes.empty());
    EXPECT_EQ(dialogs_.Boxes.back().Caption, "Warning!");
    EXPECT_EQ(dialogs_.Boxes.back().Text.rfind("Further zooming in is pointless", 0), 0u);
    EXPECT_LT(main.state().ViewRight - main.state().ViewLeft, 0.001);
}

TEST_F(MainWindowTest, AHeldScrollButtonRepeatsToTheBoundThenBeepsAndDisables) {
    MainWindow& main = StartMain();
    main.toolBar().zoomInButton()->click();  // 480..680 nm over the rainbow
    ASSERT_DOUBLE_EQ(main.state().ViewRight, 680.0);
    EXPECT_TRUE(main.lowerPanel().scrollRightButton()->isEnabled());
    SendMouse(*main.lowerPanel().scrollRightButton(), QEvent::MouseButtonPress, 10, 20, Qt::LeftButton);
    Wait(1500);
    SendMouse(*main.lowerPanel().scrollRightButton(), QEvent::MouseButtonRelease, 10, 20, Qt::NoButton);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 780.0);
    EXPECT_NEAR(main.state().ViewLeft, 580.0, 1e-9);
    EXPECT_EQ(dialogs_.Beeps, 1);
    EXPECT_FALSE(main.lowerPanel().scrollRightButton()->isEnabled());
    EXPECT_TRUE(main.lowerPanel().scrollLeftButton()->isEnabled());
}

TEST_F(MainWindowTest, ScaleAndUnitButtonsSaveAtOnce) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.lowerPanel().scaleTypeButton()->click();
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "typ skali: log10");
    EXPECT_EQ(store_->Value("CheckBox2_Checked"), "True");
    EXPECT_EQ(store_->Value("RadioGroup1_ItemIndex"), "0");
    main.lowerPanel().unitsButton()->click();
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "jednostki: angstremy");
    EXPECT_EQ(store_->Value("RadioGroup3_ItemIndex"), "1");
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 7800.0);
    MoveMouse(main.strip(), 316, BandRow);
    EXPECT_TRUE(main.statusText().endsWith(" \u00C5"));
}

}  // namespace
