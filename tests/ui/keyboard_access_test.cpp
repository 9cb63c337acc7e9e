#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/texts.h"
#include "ui/main_window/tool_bar.h"
#include "shell_fixture.h"

namespace {

using shell::MainWindow;

constexpr int H_Beta = 167;   // 486.133 nm at 1.58 columns per nm from 380 nm
constexpr int H_Alpha = 436;  // 656.28 nm

void Press(QWidget& widget, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

class KeyboardAccessTest : public shell_test::ProgramTest {
protected:
    MainWindow& StartShowing(int language) {
        dialogs_.Answers.push_back(language == 0 ? platform::Answer::Ok : platform::Answer::Cancel);
        MainWindow& main = Start().mainWindow();
        main.lowerPanel().startButton()->click();
        dialogs_.Boxes.clear();
        return main;
    }
};

TEST_F(KeyboardAccessTest, ArrowsHomeAndEndWalkTheLinesAndDescribeEachAsTheMouseWould) {
    MainWindow& main = StartShowing(1);
    shell::SpectrumStrip& strip = main.strip();
    EXPECT_EQ(strip.focusPolicy(), Qt::StrongFocus) << "Tab and a click give the strip the keyboard";
    const QLabel& description = *main.lowerPanel().descriptionLabel();

    struct Step {
        int Key;
        int Column;
        const char* Status;
        const char* Wavelength;  // in the description
    };
    const Step steps[] = {
        {Qt::Key_Right, H_Beta, "485.696 nm", "486.13"},  // from the left edge
        {Qt::Key_Right, H_Alpha, "655.949 nm", "656.28"},
        {Qt::Key_Right, H_Alpha, "655.949 nm", "656.28"},  // nothing further right: the cursor stays
        {Qt::Key_Left, H_Beta, "485.696 nm", "486.13"},
        {Qt::Key_End, H_Alpha, "655.949 nm", "656.28"},
        {Qt::Key_Home, H_Beta, "485.696 nm", "486.13"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Column);
        Press(strip, step.Key);
        ASSERT_TRUE(strip.lineCursor());
        EXPECT_EQ(*strip.lineCursor(), step.Column);
        EXPECT_EQ(main.statusText().toStdString(), step.Status);
        EXPECT_TRUE(description.text().contains(step.Wavelength)) << description.text().toStdString();
        EXPECT_EQ(strip.accessibleDescription(), description.text());
    }
}

TEST_F(KeyboardAccessTest, LeftFromNoCursorStartsAtTheRightEdgeAndTheRainbowDropsTheCursor) {
    MainWindow& main = StartShowing(0);
    Press(main.strip(), Qt::Key_Left);
    ASSERT_TRUE(main.strip().lineCursor());
    EXPECT_EQ(*main.strip().lineCursor(), H_Alpha);
    main.showRainbow();
    EXPECT_FALSE(main.strip().lineCursor());
    Press(main.strip(), Qt::Key_Right);
    EXPECT_FALSE(main.strip().lineCursor()) << "a rainbow has no lines to walk";
}

TEST_F(KeyboardAccessTest, EnterZoomsInAboutTheCursor) {
    MainWindow& main = StartShowing(0);
    const double spanBefore = main.state().ViewRight - main.state().ViewLeft;
    Press(main.strip(), Qt::Key_End);
    Press(main.strip(), Qt::Key_Return);
    const view::ViewState& state = main.state();
    EXPECT_NEAR(state.ViewRight - state.ViewLeft, spanBefore / 2, spanBefore * 0.01) << "a zoom-in x2";
    EXPECT_LT(state.ViewLeft, 656.28);
    EXPECT_GT(state.ViewRight, 656.28);
    EXPECT_GT((state.ViewLeft + state.ViewRight) / 2, 640.0) << "about the cursor's line, not the centre (580 nm)";
    EXPECT_FALSE(state.SelectionMade);
}

TEST_F(KeyboardAccessTest, TheStripTellsScreenReadersItsNameAndTheDescription) {
    MainWindow& main = StartShowing(1);
    Press(main.strip(), Qt::Key_Home);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&main.strip());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), "Spectrum");
    EXPECT_EQ(reader->text(QAccessible::Description), main.lowerPanel().descriptionLabel()->text());
    EXPECT_TRUE(reader->text(QAccessible::Description).contains("486.13"));
    main.switchToPolish();
    EXPECT_EQ(reader->text(QAccessible::Name), "Widmo");
    EXPECT_EQ(reader->text(QAccessible::Description), main.lowerPanel().descriptionLabel()->text());
    EXPECT_TRUE(reader->text(QAccessible::Description).startsWith("Najedź")) << "the redrawn strip's prompt, in Polish";
}

// Every button that shows only a picture (or an arrow) has a name in the language in force.
TEST_F(KeyboardAccessTest, PictureButtonsHaveAccessibleNamesInBothLanguages) {
    MainWindow& main = StartShowing(0);
    for (int language : {0, 1}) {
        language == 0 ? main.switchToPolish() : main.switchToEnglish();
        const shell::ToolBar& bar = main.toolBar();
        const shell::LowerPanel& panel = main.lowerPanel();
        const struct {
            QToolButton* Button;
            QString Polish;
            QString English;
        } named[] = {
            {bar.visibleSpectrumButton(), "Spektrum widzialne", "Visible spectrum"},
            {bar.fullSpectrumButton(), "Pełne spektrum", "Full spectrum"},
            {bar.colouringSwitch(), "Kolorowanie spektrum", "Spectrum coloring"},
            {bar.zoomInButton(), "Powiększ", "Zoom in"},
            {bar.zoomOutButton(), "Pomniejsz", "Zoom out"},
            {bar.optionsButton(), "Opcje", "Options"},
            {bar.aboutButton(), "O programie", "About..."},
            {bar.helpButton(), "Pomoc", "Help"},
            {bar.exitButton(), "Wyjście", "Exit"},
            {panel.scrollLeftButton(), "W lewo", "Left"},
            {panel.scrollRightButton(), "W prawo", "Right"},
            {panel.startButton(), "Rysowanie widma wybranego pierwiastka", "Draw the spectrum of the chosen element"},
            {panel.atomicNumberUp(), "Następny pierwiastek", "Next element"},
            {panel.atomicNumberDown(), "Poprzedni pierwiastek", "Previous element"},
        };
        for (const auto& n : named) {
            const QString expected = language == 0 ? n.Polish : n.English;
            EXPECT_EQ(n.Button->accessibleName(), expected) << expected.toStdString();
        }
        for (QToolButton* button : main.findChildren<QToolButton*>())
            EXPECT_FALSE(button->text().isEmpty() && button->accessibleName().isEmpty())
                << "an unnamed picture button at " << button->x() << "," << button->y();
    }
}

}  // namespace
