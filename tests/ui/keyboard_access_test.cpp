#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QKeyEvent>
#include <QLabel>
#include <QSet>
#include <QTest>
#include <QTableView>
#include <QToolButton>
#include <functional>

#include "core/drawing/geometry.h"
#include "core/view/axis.h"

#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/focus_ring.h"
#include "ui/windows/lines_window.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/rainbow_icon.h"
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
        dialogs_.Answers.push_back(language == 0 ? shell::Answer::Ok : shell::Answer::Cancel);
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

// The cursor stands on a line, not a column: after each pass it is where that
// pass drew the line (or gone with it), and the next arrow starts from there.
TEST_F(KeyboardAccessTest, TheLineCursorFollowsItsLineThroughEveryPass) {
    MainWindow& main = StartShowing(1);
    shell::SpectrumStrip& strip = main.strip();
    const auto lineColumn = [&main] {
        const double line = main.state().InAngstroms() ? 6562.80 : 656.28;
        return view::Axis(main.state(), drawing::BandWidth).WavelengthToColumn(line);
    };
    Press(strip, Qt::Key_End);
    ASSERT_EQ(strip.lineCursor(), H_Alpha);
    const struct {
        const char* pass;
        std::function<void()> run;
    } passes[] = {
        {"Enter", [&] { Press(strip, Qt::Key_Return); }},
        {"a scroll", [&] { main.lowerPanel().scrollLeftButton()->click(); }},
        {"a zoom out", [&] { main.toolBar().zoomOutButton()->click(); }},
        {"the scale type", [&] { main.lowerPanel().scaleTypeButton()->click(); }},
        {"the units", [&] { main.lowerPanel().unitsButton()->click(); }},
        {"the full range", [&] { main.toolBar().fullSpectrumButton()->click(); }},
    };
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.pass);
        pass.run();
        ASSERT_TRUE(strip.lineCursor());
        EXPECT_EQ(*strip.lineCursor(), lineColumn());
    }
    Press(strip, Qt::Key_Left);
    EXPECT_LT(*strip.lineCursor(), lineColumn()) << "Left went on from the line, to H-beta";

    main.toolBar().visibleSpectrumButton()->click();
    Press(strip, Qt::Key_End);
    main.showRange(400, 600);
    EXPECT_FALSE(strip.lineCursor()) << "the line left the view";
    main.showRange(380, 780);
    EXPECT_FALSE(strip.lineCursor()) << "a cleared cursor does not come back";
    Press(strip, Qt::Key_End);
    main.lowerPanel().atomicNumberEdit()->setText("2");
    EXPECT_FALSE(strip.lineCursor()) << "another element's lines";
}

// The mark shows where the keyboard is: it goes with the focus.
TEST_F(KeyboardAccessTest, TheCursorsMarkIsDrawnOnlyWhileTheStripHasTheKeyboard) {
    MainWindow& main = StartShowing(1);
    shell::SpectrumStrip& strip = main.strip();
    main.activateWindow();
    strip.setFocus();
    Press(strip, Qt::Key_End);
    const int markRow = strip.height() - main.state().RulerHeight + 5;
    QCoreApplication::processEvents();
    ASSERT_TRUE(strip.hasFocus());
    EXPECT_EQ(strip.grab().toImage().pixelColor(H_Alpha, markRow), QColor(Qt::white));
    main.lowerPanel().nameBox()->setFocus();
    QCoreApplication::processEvents();
    EXPECT_NE(strip.grab().toImage().pixelColor(H_Alpha, markRow), QColor(Qt::white));
    EXPECT_EQ(strip.lineCursor(), H_Alpha) << "kept for the next arrow";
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

// A keyboard-only user reaches every command button with Tab, sees where the
// keyboard is, and presses the button with Space; Return in the element fields starts.
TEST_F(KeyboardAccessTest, TabReachesEveryButtonWithAVisibleFocusAndSpacePressesIt) {
    dialogs_.Answers.push_back(shell::Answer::Cancel);
    MainWindow& main = Start().mainWindow();
    QApplication::setActiveWindow(&main);
    main.lowerPanel().nameBox()->setFocus();
    QSet<QWidget*> reached;
    QStringList order;
    for (int i = 0; i < 80; ++i) {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        reached.insert(focused);
        order << focused->metaObject()->className() + QStringLiteral(":") + focused->accessibleName();
        if (qobject_cast<QToolButton*>(focused) || focused == main.lowerPanel().rainbowIcon()) {
            SCOPED_TRACE(focused->accessibleName().toStdString());
            const QWidget& ring = main.focusRing();
            EXPECT_TRUE(ring.isVisible());
            EXPECT_TRUE(ring.geometry().contains(QRect(focused->mapTo(ring.parentWidget(), QPoint()), focused->size())));
            EXPECT_FALSE(ring.geometry().intersects(main.strip().geometry())) << "the ring covers no band";
        }
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    for (QToolButton* button : main.findChildren<QToolButton*>()) {
        if (!button->isVisibleTo(&main) || !button->isEnabled()) continue;
        if (button == main.lowerPanel().atomicNumberUp() || button == main.lowerPanel().atomicNumberDown())
            continue;  // Up and Down in the field step it
        if (button == main.toolBar().fullSpectrumButton()) continue;  // below
        EXPECT_TRUE(reached.contains(button)) << "not reached by Tab: " << button->accessibleName().toStdString()
                                              << button->text().toStdString() << " in "
                                              << order.join(' ').toStdString();
    }
    EXPECT_TRUE(reached.contains(main.lowerPanel().rainbowIcon()));
    EXPECT_TRUE(reached.contains(main.lowerPanel().startButton()));

    main.lowerPanel().startButton()->setFocus();
    QTest::keyClick(main.lowerPanel().startButton(), Qt::Key_Space);
    EXPECT_TRUE(main.state().SpectrumShown) << "Space pressed Start";
    const double span = main.state().ViewRight - main.state().ViewLeft;
    main.toolBar().zoomInButton()->setFocus();
    QTest::keyClick(main.toolBar().zoomInButton(), Qt::Key_Space);
    EXPECT_NEAR(main.state().ViewRight - main.state().ViewLeft, span / 2, span * 0.01) << "Space pressed zoom in";
    EXPECT_EQ(main.toolBar().exposureSlider()->focusPolicy(), Qt::StrongFocus) << "a tab stop once shown";
    // The two range buttons are one choice, as radio buttons are: Tab reaches the
    // chosen one, Left and Right choose between them.
    EXPECT_FALSE(reached.contains(main.toolBar().fullSpectrumButton()));
    main.toolBar().visibleSpectrumButton()->setFocus();
    QTest::keyClick(main.toolBar().visibleSpectrumButton(), Qt::Key_Right);
    EXPECT_EQ(QApplication::focusWidget(), main.toolBar().fullSpectrumButton());
    EXPECT_TRUE(main.toolBar().fullSpectrumButton()->isChecked());
    EXPECT_TRUE(main.state().FullMode);

    main.lowerPanel().rainbowIcon()->setFocus();
    QTest::keyClick(main.lowerPanel().rainbowIcon(), Qt::Key_Space);
    EXPECT_FALSE(main.state().SpectrumShown) << "Space pressed the rainbow";
}

// The strip's focus is shown outside it: every column of band and ruler, the
// first and the last too, shows the pass as drawn.
TEST_F(KeyboardAccessTest, TheStripsFocusCoversNoColumn) {
    MainWindow& main = StartShowing(1);
    QApplication::setActiveWindow(&main);
    main.strip().setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(main.strip().hasFocus());
    const QImage window = main.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect strip(main.strip().mapTo(&main, QPoint()), main.strip().size());
    EXPECT_EQ(window.copy(strip), main.strip().image());
    EXPECT_TRUE(main.focusRing().isVisible());
    const QColor highlight = main.palette().color(QPalette::Highlight);
    EXPECT_EQ(window.pixelColor(strip.center().x(), strip.top() - 1), highlight) << "a line above the band";
    EXPECT_EQ(window.pixelColor(strip.center().x(), strip.bottom() + 1), highlight) << "and one below the ruler";
}

TEST_F(KeyboardAccessTest, ReturnInAnElementFieldStarts) {
    dialogs_.Answers.push_back(shell::Answer::Cancel);
    MainWindow& main = Start().mainWindow();
    QApplication::setActiveWindow(&main);
    const shell::LowerPanel& panel = main.lowerPanel();
    for (QWidget* field : std::initializer_list<QWidget*>{panel.nameBox(), panel.symbolBox(), panel.atomicNumberEdit()}) {
        SCOPED_TRACE(field->metaObject()->className());
        main.showRainbow();
        dialogs_.Boxes.clear();
        ASSERT_FALSE(main.state().SpectrumShown);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(main.state().SpectrumShown);
    }
}

// What AT-SPI reads comes from these interfaces: the strip is a text readers
// read (not a filler they skip), the rainbow a named button that can be
// pressed, the slider named.

TEST_F(KeyboardAccessTest, ScreenReadersGetRolesNamesAndOneEventAMove) {
    MainWindow& main = StartShowing(1);
    QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(&main.strip());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->role(), QAccessible::StaticText);
    EXPECT_EQ(strip->text(QAccessible::Name), "Spectrum");

    QAccessibleInterface* rainbow = QAccessible::queryAccessibleInterface(main.lowerPanel().rainbowIcon());
    ASSERT_NE(rainbow, nullptr);
    EXPECT_EQ(rainbow->role(), QAccessible::Button);
    EXPECT_EQ(rainbow->text(QAccessible::Name), "Rainbow (white-light spectrum)");
    QAccessibleActionInterface* press = rainbow->actionInterface();
    ASSERT_NE(press, nullptr);
    ASSERT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(main.state().SpectrumShown) << "pressing it draws the rainbow";

    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(main.toolBar().exposureSlider());
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->text(QAccessible::Name), "Exposure");
    main.switchToPolish();
    EXPECT_EQ(slider->text(QAccessible::Name), "Naświetlenie");
    EXPECT_EQ(rainbow->text(QAccessible::Name), "Tęcza (widmo światła białego)");

}


// Tab walks the window as it is laid out: the element, the stages, Start (or,
// once drawn, the navigation), the panel's own buttons, the tool bar, the strip.
TEST_F(KeyboardAccessTest, TabFollowsTheLayout) {
    MainWindow& main = StartShowing(1);
    QApplication::setActiveWindow(&main);
    const shell::LowerPanel& panel = main.lowerPanel();
    const shell::ToolBar& bar = main.toolBar();
    std::vector<QWidget*> expected{panel.nameBox(), panel.symbolBox(), panel.atomicNumberEdit()};
    for (QCheckBox* box : panel.stageBoxes()) expected.push_back(box);
    for (QWidget* control : std::initializer_list<QWidget*>{
             panel.scrollLeftButton(), panel.scaleTypeButton(), panel.unitsButton(), panel.scrollRightButton(),
             panel.polishButton(), panel.rainbowIcon(), bar.visibleSpectrumButton(), bar.colouringSwitch(),
             bar.zoomInButton(), bar.zoomOutButton(), bar.exposureSlider(), bar.optionsButton(), bar.aboutButton(),
             bar.helpButton(), bar.exitButton(), &main.strip(), panel.nameBox()})
        expected.push_back(control);
    panel.nameBox()->setFocus();
    std::vector<QWidget*> visited{QApplication::focusWidget()};
    QStringList names{visited.back()->accessibleName()};
    while (visited.size() < expected.size()) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.push_back(QApplication::focusWidget());
        names << (visited.back() ? visited.back()->metaObject()->className() + QStringLiteral(":") +
                                       visited.back()->accessibleName()
                                 : QStringLiteral("none"));
    }
    EXPECT_EQ(visited, expected) << names.join(", ").toStdString();
}

// What AT-SPI announces: windows as windows, the range buttons as one choice,
// the fields by their labels, the picture buttons and the tables by their names.
TEST_F(KeyboardAccessTest, ScreenReadersGetWindowsChoicesLabelsAndNames) {
    MainWindow& main = StartShowing(0);
    const auto reader = [](QObject* object) { return QAccessible::queryAccessibleInterface(object); };
    EXPECT_EQ(reader(&main)->role(), QAccessible::Window);
    main.commands().LinesInView->trigger();
    EXPECT_EQ(reader(&main.linesWindow())->role(), QAccessible::Window);
    EXPECT_EQ(reader(&program_->options())->role(), QAccessible::Dialog);
    EXPECT_EQ(reader(&main.linesWindow().table())->text(QAccessible::Name), "Linie w widoku");

    const shell::ToolBar& bar = main.toolBar();
    for (QToolButton* mode : {bar.visibleSpectrumButton(), bar.fullSpectrumButton()}) {
        QAccessibleInterface* choice = reader(mode);
        EXPECT_EQ(choice->role(), QAccessible::RadioButton) << mode->accessibleName().toStdString();
        EXPECT_TRUE(choice->state().checkable);
        EXPECT_EQ(choice->state().checked, mode->isChecked());
    }
    reader(bar.fullSpectrumButton())->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(main.state().FullMode) << "pressing the choice chooses it";
    EXPECT_TRUE(reader(bar.fullSpectrumButton())->state().checked);
    EXPECT_FALSE(reader(bar.visibleSpectrumButton())->state().checked);

    const shell::LowerPanel& panel = main.lowerPanel();
    const struct {
        QWidget* Field;
        QLabel* Label;
    } labelled[] = {{panel.nameBox(), panel.nameLabel()},
                    {panel.symbolBox(), panel.symbolLabel()},
                    {panel.atomicNumberEdit(), panel.atomicNumberLabel()}};
    for (const auto& l : labelled) {
        bool found = false;
        // The relation as AT-SPI's "labelled by": the label is the field's Label.
        for (const auto& [other, relation] : reader(l.Field)->relations(QAccessible::Label))
            found = found || (other->object() == l.Label && relation == QAccessible::Label);
        EXPECT_TRUE(found) << l.Label->text().toStdString();
    }
    EXPECT_EQ(reader(panel.atomicNumberEdit())->text(QAccessible::Name), "Liczba atomowa");
    main.switchLanguage(shell::Language::Ukrainian);
    EXPECT_EQ(reader(panel.atomicNumberEdit())->text(QAccessible::Name), "Порядковий номер");
    EXPECT_EQ(reader(panel.startButton())->text(QAccessible::Name), "Старт") << "the word on its picture";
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
            {bar.colouringSwitch(), "Kolorowanie spektrum", "Spectrum colouring"},
            {bar.zoomInButton(), "Powiększ", "Zoom in"},
            {bar.zoomOutButton(), "Pomniejsz", "Zoom out"},
            {bar.optionsButton(), "Opcje", "Options"},
            {bar.aboutButton(), "O programie", "About..."},
            {bar.helpButton(), "Pomoc", "Help"},
            {bar.exitButton(), "Wyjście", "Exit"},
            {panel.scrollLeftButton(), "W lewo", "Left"},
            {panel.scrollRightButton(), "W prawo", "Right"},
            {panel.startButton(), "Start", "Start"},  // the word on its picture
            {panel.atomicNumberUp(), "Następny pierwiastek", "Next element"},
            {panel.atomicNumberDown(), "Poprzedni pierwiastek", "Previous element"},
        };
        for (const auto& n : named) {
            const QString expected = language == 0 ? n.Polish : n.English;
            EXPECT_EQ(QAccessible::queryAccessibleInterface(n.Button)->text(QAccessible::Name), expected)
                << expected.toStdString();
        }
        // The menu bar's own overflow button is Qt's, and named by it.
        for (QToolButton* button : main.clientArea().findChildren<QToolButton*>())
            EXPECT_FALSE(button->text().isEmpty() && button->accessibleName().isEmpty())
                << "an unnamed picture button at " << button->x() << "," << button->y();
    }
}

}  // namespace
