#include <gtest/gtest.h>

#include <QMenu>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>

#include "ui/windows/comparison_window.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/tool_bar.h"
#include "shell_fixture.h"

namespace {

using shell::ComparisonWindow;
using shell::MainWindow;
using shell_test::Record;

constexpr int H_Beta = 167;   // 486.133 nm at 1.58 columns per nm from 380 nm
constexpr int H_Alpha = 436;  // 656.28 nm
constexpr int HeliumGreen = 192;  // 501.568 nm

// Hydrogen as in the shared fixture; helium with a line in hydrogen's H-alpha
// column and one of its own; every other element one line at 4000 + 30 Z Angstroms.
std::string ComparisonCatalogue() {
    std::string text = Record(1, '1', 100, " ", 4861.33, 'A') + Record(1, '1', 500, " R", 6562.80, 'A') +
                       Record(1, '2', 50, " ", 4340.47, 'V') + Record(1, '1', 10, " ", 3500.0, 'V') +
                       Record(1, '1', 10, " ", 8500.0, 'A');
    text += Record(2, '1', 200, " ", 5015.68, 'A') + Record(2, '1', 100, " ", 6562.90, 'A');
    for (int z = 3; z <= 99; ++z) text += Record(z, '1', 100, " ", 4000.0 + 30.0 * z, 'A');
    return text;
}

std::vector<int> LitColumns(const shell::SpectrumStrip& strip) {
    std::vector<int> lit;
    for (int x = 0; x < strip.width(); ++x)
        if (strip.columns()[static_cast<std::size_t>(x)].IntensitySum != 0) lit.push_back(x);
    return lit;
}

void MoveMouse(QWidget& widget, int x, int y) {
    const QPointF local(x, y);
    QMouseEvent event(QEvent::MouseMove, local, widget.mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class ComparisonWindowTest : public shell_test::ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        WriteCatalogue(ComparisonCatalogue());
    }

    // The main window showing hydrogen's spectrum, and the comparison window opened from its menu command.
    ComparisonWindow& Open(int language = 1) {
        dialogs_.Answers.push_back(language == 0 ? shell::Answer::Ok : shell::Answer::Cancel);
        shell::Program& program = Start();
        program.mainWindow().lowerPanel().startButton()->click();
        program.mainWindow().compareAction()->trigger();
        dialogs_.Boxes.clear();
        return program.comparison();
    }
    MainWindow& Main() { return program_->mainWindow(); }
};

TEST_F(ComparisonWindowTest, TheStripsMenuCommandHasItsShortcutAndTextsInBothLanguages) {
    Open(0);
    QAction* command = Main().compareAction();
    QMenu menu;
    Main().fillStripMenu(menu);
    EXPECT_TRUE(menu.actions().contains(command)) << "in the strip's context menu";
    EXPECT_EQ(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
    EXPECT_EQ(command->text(), "Porównaj wi&dma...");
    Main().switchToEnglish();
    EXPECT_EQ(command->text(), "Co&mpare spectra...");
    emit command->hovered();
    EXPECT_EQ(Main().statusText(), "The spectra of several elements on one axis (Ctrl+K)");
}

TEST_F(ComparisonWindowTest, RowsDrawTheirElementsOnTheMainAxisAndMarkTheSharedLines) {
    ComparisonWindow& window = Open();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Compare spectra");
    ASSERT_EQ(window.rowCount(), 2) << "hydrogen and helium by default";
    EXPECT_EQ(window.row(0).ElementBox->currentText(), "Hydrogen (H)");
    EXPECT_EQ(window.row(1).ElementBox->currentText(), "Helium (He)");
    EXPECT_EQ(LitColumns(*window.row(0).Strip), (std::vector<int>{H_Beta, H_Alpha}));
    EXPECT_EQ(LitColumns(*window.row(1).Strip), (std::vector<int>{HeliumGreen, H_Alpha}));
    EXPECT_EQ(window.coincidenceBar().columns(), std::vector<int>{H_Alpha});

    // Unticking helium's neutral stage leaves nothing shared.
    window.row(1).StageBoxes[0]->setChecked(false);
    EXPECT_TRUE(LitColumns(*window.row(1).Strip).empty());
    EXPECT_TRUE(window.coincidenceBar().columns().empty());
    window.row(1).StageBoxes[0]->setChecked(true);

    window.addRowButton()->click();
    ASSERT_EQ(window.rowCount(), 3);
    EXPECT_TRUE(window.row(2).Strip->isVisible());
    window.addRowButton()->click();
    EXPECT_EQ(window.rowCount(), 4);
    EXPECT_FALSE(window.addRowButton()->isEnabled()) << "four rows at most";
    for (int i = 0; i < 3; ++i) window.removeRowButton()->click();
    EXPECT_EQ(window.rowCount(), 2) << "two rows at least";
    EXPECT_FALSE(window.removeRowButton()->isEnabled());
    EXPECT_FALSE(window.row(2).Strip->isVisible());
}

// Row 0 shows what the main window shows (hydrogen, neutral lines), so its
// columns stay equal to the main strip's through every change of the view.
TEST_F(ComparisonWindowTest, RowsFollowTheMainWindowsViewUnitsScaleAndExposure) {
    ComparisonWindow& window = Open();
    MainWindow& main = Main();
    const auto same = [&](const char* step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(LitColumns(*window.row(0).Strip), LitColumns(main.strip()));
        for (int x = 0; x < main.strip().width(); ++x)
            ASSERT_EQ(window.row(0).Strip->columns()[static_cast<std::size_t>(x)].Level,
                      main.strip().columns()[static_cast<std::size_t>(x)].Level)
                << "column " << x;
    };
    main.toolBar().zoomInButton()->click();
    same("zoom in");
    main.lowerPanel().scrollLeftButton()->click();
    same("scroll");
    main.lowerPanel().unitsButton()->click();
    same("units");
    main.lowerPanel().scaleTypeButton()->click();
    same("scale type");
    main.toolBar().exposureSlider()->setValue(90);
    same("exposure");
    main.toolBar().fullSpectrumButton()->click();
    same("full range");
    EXPECT_NE(LitColumns(main.strip()), (std::vector<int>{H_Beta, H_Alpha})) << "the view did change";
}

TEST_F(ComparisonWindowTest, HoverShowsTheWavelengthAndTheRowsDescription) {
    ComparisonWindow& window = Open();
    MoveMouse(*window.row(1).Strip, HeliumGreen, 20);
    EXPECT_EQ(window.statusLabel()->text().toStdString(), "501.519 nm");
    EXPECT_TRUE(window.descriptionLabel()->text().contains("501.568")) << window.descriptionLabel()->text().toStdString();
    EXPECT_EQ(window.row(1).Strip->accessibleDescription(), window.descriptionLabel()->text());
    MoveMouse(*window.row(0).Strip, H_Beta, 20);
    EXPECT_TRUE(window.descriptionLabel()->text().contains("486.13"));
    EXPECT_EQ(Main().lowerPanel().descriptionLabel()->text().contains("486.13"), false)
        << "the main window's panel is its own";
}

TEST_F(ComparisonWindowTest, TheSwatchGivesTheLampColourOrSaysThereIsNoVisibleLine) {
    ComparisonWindow& window = Open(0);
    EXPECT_EQ(window.windowTitle(), "Porównanie widm");
    EXPECT_EQ(window.row(0).ElementBox->currentText(), "Wodór (H)");
    const QString hydrogen = window.row(0).ColourText->text();
    ASSERT_TRUE(hydrogen.startsWith('#')) << hydrogen.toStdString();
    EXPECT_EQ(window.row(0).Swatch->palette().color(QPalette::Window).name(QColor::HexRgb).toUpper(), hydrogen);
    for (QCheckBox* box : window.row(0).StageBoxes) box->setChecked(false);
    EXPECT_EQ(window.row(0).ColourText->text(), "brak linii widzialnych");
    Main().switchToEnglish();
    EXPECT_EQ(window.windowTitle(), "Compare spectra");
    EXPECT_EQ(window.row(0).ColourText->text(), "no visible line");
    EXPECT_EQ(window.row(0).ElementBox->currentText(), "Hydrogen (H)");
    EXPECT_EQ(window.addRowButton()->text(), "Add row");
}

TEST_F(ComparisonWindowTest, ChosenElementsStagesAndRowsAreKeptBetweenRuns) {
    {
        ComparisonWindow& window = Open();
        window.selectElement(1, 11);
        window.row(1).StageBoxes[1]->setChecked(true);
        window.addRowButton()->click();
        window.selectElement(2, 3);
        EXPECT_EQ(window.row(1).ElementBox->currentText(), "Sodium (Na)");
        program_.reset();
    }
    EXPECT_EQ(store_->Value("Compare_Rows"), "3");
    EXPECT_EQ(store_->Value("Compare2_Element"), "11");
    EXPECT_EQ(store_->Value("Compare2_Stages"), "11000");
    dialogs_.Boxes.clear();
    ComparisonWindow& again = Start().comparison();
    EXPECT_EQ(again.rowCount(), 3);
    EXPECT_EQ(again.row(1).ElementBox->currentData().toInt(), 11);
    EXPECT_TRUE(again.row(1).StageBoxes[1]->isChecked());
    EXPECT_EQ(again.row(2).ElementBox->currentData().toInt(), 3);
    EXPECT_TRUE(dialogs_.Boxes.empty());
}

// Each row reads its element's lines once, when it is chosen; redraws work on them.
TEST_F(ComparisonWindowTest, RowsReadTheFileOnlyWhenTheirElementChanges) {
    ComparisonWindow& window = Open();
    ASSERT_EQ(std::remove("catalog.dat"), 0);
    Main().toolBar().zoomOutButton()->click();
    window.row(1).StageBoxes[1]->setChecked(true);
    EXPECT_TRUE(dialogs_.Boxes.empty());
    EXPECT_TRUE(exitCodes_.empty());
    window.selectElement(1, 5);
    ASSERT_EQ(dialogs_.Boxes.size(), 1u) << "a failure reported as the main window reports it";
    EXPECT_EQ(dialogs_.Boxes[0].Caption, "Error reading file 'catalog.dat'");
    EXPECT_EQ(exitCodes_, std::vector<int>{1});
}

// Closing the main window ends the program: the exit question answered OK and
// a close request alike leave none of the windows that view it on screen.
TEST_F(ComparisonWindowTest, ClosingTheMainWindowClosesEveryOtherWindow) {
    for (const bool confirmed : {true, false}) {
        SCOPED_TRACE(confirmed ? "the exit question" : "a close request");
        ComparisonWindow& window = Open();
        Main().commands().LinesInView->trigger();
        ASSERT_TRUE(window.isVisible());
        ASSERT_TRUE(Main().linesWindow().isVisible());
        if (confirmed) {
            dialogs_.Answers.push_back(shell::Answer::Ok);
            Main().confirmExit();
        } else {
            Main().close();
        }
        EXPECT_FALSE(Main().isVisible());
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(Main().linesWindow().isVisible());
        program_.reset();
    }
}

// The status line's hint follows the language switch at once, not at the next mouse move.
TEST_F(ComparisonWindowTest, TheStatusHintFollowsTheLanguageSwitch) {
    ComparisonWindow& window = Open(1);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(window.addRowButton(), &enter);
    EXPECT_EQ(window.statusLabel()->text(), "Adds a row for another element (at most 4)");
    Main().lowerPanel().polishButton()->click();
    EXPECT_EQ(window.statusLabel()->text(), "Dodaje wiersz z kolejnym pierwiastkiem (najwyżej 4)");
}

}  // namespace
