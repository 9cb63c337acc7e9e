#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>
#include <optional>
#include <vector>

#include "options_fixture.h"
#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/help.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/status_line.h"
#include "ui/main_window/tool_bar.h"

namespace {

using shell::MainWindow;
using shell::OptionsDialog;
using shell_test::Closing;
using shell_test::StoredSection;
using shell_test::StoredTexts;

constexpr int RulerRow = 123;  // the ruler's top line in the strip
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 0x00FF00;

std::string ClosingName(Closing closing) {
    return closing == Closing::Ok ? "Ok" : closing == Closing::Cancel ? "Cancel" : "CloseBox";
}

QColor RulerPixel(const MainWindow& main) { return main.strip().image().pixelColor(300, RulerRow); }

void PressKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

class OptionsTest : public shell_test::OptionsProgramTest {};

TEST_F(OptionsTest, OkWithNoChangeKeepsTheViewAndCaptionsAndRepaints) {
    MainWindow& main = StartMain();
    main.lowerPanel().descriptionLabel()->setText("stale");
    RunOptions([](OptionsDialog&) {}, Closing::Ok);
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 780.0);
    EXPECT_EQ(main.state().ScaleType, view::Scale::Linear);
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "typ skali: liniowa");
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "jednostki: nanometry");
    EXPECT_EQ(main.lowerPanel().descriptionLabel()->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'")
        << "the rainbow's repaint sets the prompt again";
    EXPECT_EQ(StoredSection(), StoredTexts());
    EXPECT_TRUE(dialogs_.Boxes.empty());
}

TEST_F(OptionsTest, TheDialogsLayoutAndDesignTimeTexts) {
    StartMain();
    OptionsDialog& options = Options();
    EXPECT_EQ(options.size(), QSize(265, 166));
    EXPECT_EQ(options.windowTitle(), "Opcje");
    ASSERT_EQ(options.pages()->count(), 4);
    EXPECT_EQ(options.pages()->currentIndex(), 0);
    const std::vector<QString> tabs{"Rysowanie", "Podziałka", "Skala", "Język"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(options.pages()->tabText(i), tabs[static_cast<std::size_t>(i)]);
    EXPECT_EQ(options.logTypeGroup()->choiceText(1), "naturalny (ln)");
    EXPECT_EQ(options.cancelButton()->text(), "Anuluj");
    EXPECT_FALSE(options.okButton()->isDefault() || options.okButton()->autoDefault());
    EXPECT_FALSE(options.cancelButton()->isDefault() || options.cancelButton()->autoDefault());
    EXPECT_EQ(options.colourDialogPreset(), shell::Yellow);
}

// The drawing page's third box keeps clear of the box above it and of the
// buttons below, as the first two keep clear of each other.
TEST_F(OptionsTest, TheAbsorptionBoxHasRoomAboveTheButtons) {
    StartMain();
    OptionsDialog& options = Options();
    options.show();
    QCoreApplication::processEvents();
    const auto inDialog = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&options, QPoint(0, 0)), widget->size());
    };
    const QRect absorption = inDialog(options.absorptionBox());
    const QRect clock = inDialog(options.clockBox());
    const QRect ok = inDialog(options.okButton());
    EXPECT_GE(ok.top() - absorption.bottom(), 8) << "box ends at " << absorption.bottom() << ", OK starts at "
                                                 << ok.top();
    EXPECT_GE(absorption.top() - clock.bottom(), 4);
    options.hide();
}

TEST_F(OptionsTest, AngstromsWithOkConvertTheViewAndTheFullRange) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    const double fullLeftNm = main.state().FullLeft;
    const double fullRightNm = main.state().FullRight;
    RunOptions([](OptionsDialog& options) { options.unitsGroup()->setCheckedIndex(1); }, Closing::Ok);
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 7800.0);
    EXPECT_EQ(main.state().WavelengthUnits, view::Units::Angstroms);
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "jednostki: angstremy");
    EXPECT_NEAR(main.state().FullLeft, fullLeftNm * 10, 1e-6);
    EXPECT_NEAR(main.state().FullRight, fullRightNm * 10, 1e-6);
    for (int i = 0; i < 6; ++i) main.toolBar().zoomOutButton()->click();
    EXPECT_NEAR(main.state().ViewLeft, main.state().FullLeft, 1e-6) << "zooming out stops at the full range";
    EXPECT_NEAR(main.state().ViewRight, main.state().FullRight, 1e-6);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup3_ItemIndex", "1"}}));
}

TEST_F(OptionsTest, UnitsChangedAndCancelledLeaveTheView) {
    MainWindow& main = StartMain();
    RunOptions([](OptionsDialog& options) { options.unitsGroup()->setCheckedIndex(1); }, Closing::Cancel);
    EXPECT_DOUBLE_EQ(main.state().ViewRight, 780.0);
    EXPECT_EQ(main.lowerPanel().unitsButton()->text(), "jednostki: nanometry");
    EXPECT_EQ(Options().unitsGroup()->checkedIndex(), 0);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

TEST_F(OptionsTest, TheNaturalLogarithmAndThenLinearKeepTheLogType) {
    MainWindow& main = StartMain();
    RunOptions(
        [](OptionsDialog& options) {
            options.logScaleBox()->setChecked(true);
            options.logTypeGroup()->setCheckedIndex(1);
        },
        Closing::Ok);
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "typ skali: ln");
    EXPECT_EQ(main.state().ScaleType, view::Scale::Ln);
    EXPECT_DOUBLE_EQ(main.state().ViewLeft, 380.0);
    EXPECT_EQ(StoredSection(), StoredTexts({{"CheckBox2_Checked", "True"}, {"RadioGroup1_ItemIndex", "1"}}));

    RunOptions([](OptionsDialog& options) { options.logScaleBox()->setChecked(false); }, Closing::Ok);
    EXPECT_EQ(main.lowerPanel().scaleTypeButton()->text(), "typ skali: liniowa");
    EXPECT_EQ(main.state().ScaleType, view::Scale::Linear);
    EXPECT_EQ(Options().current().LogBase, view::LogBase::Ln);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup1_ItemIndex", "1"}}));
}

TEST_F(OptionsTest, TheLogTypeGroupIsGreyedWhileTheLogScaleIsUnticked) {
    MainWindow& main = StartMain();
    RunOptions(
        [](OptionsDialog& options) {
            EXPECT_FALSE(options.logTypeGroup()->isEnabled());
            options.logScaleBox()->setChecked(true);
            EXPECT_TRUE(options.logTypeGroup()->isEnabled());
            options.logScaleBox()->setChecked(false);
            EXPECT_FALSE(options.logTypeGroup()->isEnabled());
        },
        Closing::Cancel);

    // Restored from the store at the next showing.
    ASSERT_EQ(store_->Write({{"CheckBox2_Checked", "True"}}), "");
    RunOptions([](OptionsDialog& options) { EXPECT_TRUE(options.logTypeGroup()->isEnabled()); }, Closing::Ok);
    ASSERT_EQ(store_->Write({{"CheckBox2_Checked", "false"}}), "");
    RunOptions([](OptionsDialog& options) { EXPECT_FALSE(options.logTypeGroup()->isEnabled()); }, Closing::Ok);

    // The scale button ticks and unticks the box while the dialog is hidden.
    main.lowerPanel().scaleTypeButton()->click();
    EXPECT_TRUE(Options().logTypeGroup()->isEnabledTo(&Options()));
    main.lowerPanel().scaleTypeButton()->click();
    main.lowerPanel().scaleTypeButton()->click();
    EXPECT_FALSE(Options().logTypeGroup()->isEnabledTo(&Options()));
}

TEST_F(OptionsTest, AStoredRedRulerStaysRedAfterCancelAndBecomesThePickersPreset) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"}, {"Panel1_Color", "255"}}), "");
    MainWindow& main = StartMain();
    EXPECT_EQ(RulerPixel(main), QColor(255, 0, 0));
    EXPECT_EQ(Options().colourDialogPreset(), shell::Yellow) << "the picker starts yellow whatever is stored";
    RunOptions([](OptionsDialog&) {}, Closing::Cancel);
    EXPECT_EQ(RulerPixel(main), QColor(255, 0, 0));
    EXPECT_EQ(Options().rulerColourField()->colour(), Red);
    EXPECT_EQ(Options().colourDialogPreset(), Red);
    EXPECT_EQ(StoredSection(), StoredTexts({{"Panel1_Color", "255"}}));
}

// The top bit names a system colour (15: button face); it is drawn in the
// palette's colour and written back as stored until a colour is picked.
TEST_F(OptionsTest, AStoredSystemColourIsDrawnFromThePaletteAndKeptAsStored) {
    constexpr std::int32_t ButtonFace = -16777201;
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"}, {"Panel1_Color", std::to_string(ButtonFace)}}), "");
    MainWindow& main = StartMain();
    const QColor face = QApplication::palette().color(QPalette::Active, QPalette::Button);
    ASSERT_NE(face, QColor(15, 0, 0));
    EXPECT_EQ(RulerPixel(main), face);
    RunOptions(
        [&](OptionsDialog& options) {
            EXPECT_EQ(options.rulerColourField()->palette().color(QPalette::Window), face);
        },
        Closing::Ok);
    EXPECT_EQ(Options().rulerColourField()->colour(), ButtonFace);
    EXPECT_EQ(RulerPixel(main), face);
    EXPECT_EQ(StoredSection(), StoredTexts({{"Panel1_Color", std::to_string(ButtonFace)}}));
}

struct RulerCase {
    Closing closing;
    std::int32_t kept;  // the ruler colour afterwards
    QColor drawn;
};

class RulerColourTest : public OptionsTest, public ::testing::WithParamInterface<RulerCase> {};

TEST_P(RulerColourTest, APickedColourStaysOnlyWithOk) {
    const RulerCase& c = GetParam();
    MainWindow& main = StartMain();
    std::vector<std::int32_t> presets;
    Options().setColourPicker([&](std::int32_t preset, QWidget*) -> std::optional<std::int32_t> {
        presets.push_back(preset);
        return Green;
    });
    RunOptions(
        [](OptionsDialog& options) {
            options.pickRulerColour();
            EXPECT_EQ(options.rulerColourField()->colour(), Green);
        },
        c.closing);
    EXPECT_EQ(presets, std::vector<std::int32_t>{shell::Yellow});
    EXPECT_EQ(Options().rulerColourField()->colour(), c.kept);
    EXPECT_EQ(Options().colourDialogPreset(), c.kept);
    EXPECT_EQ(RulerPixel(main), c.drawn);
    EXPECT_EQ(StoredSection(), StoredTexts({{"Panel1_Color", std::to_string(c.kept)}}));
}

INSTANTIATE_TEST_SUITE_P(BothButtons, RulerColourTest,
                         ::testing::Values(RulerCase{Closing::Ok, Green, QColor(0, 255, 0)},
                                           RulerCase{Closing::Cancel, shell::Yellow, QColor(255, 255, 0)},
                                           RulerCase{Closing::CloseBox, shell::Yellow, QColor(255, 255, 0)}),
                         [](const auto& test) { return ClosingName(test.param.closing); });

TEST_F(OptionsTest, ACancelledPickerChangesNothing) {
    StartMain();
    Options().setColourPicker([](std::int32_t, QWidget*) { return std::optional<std::int32_t>(); });
    RunOptions([](OptionsDialog& options) { options.pickRulerColour(); }, Closing::Ok);
    EXPECT_EQ(Options().rulerColourField()->colour(), shell::Yellow);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

// A keyboard user reaches the colour field with Tab from the units and opens the picker with Space or Enter.
TEST_F(OptionsTest, TheRulerColourFieldIsATabStopThatOpensThePicker) {
    StartMain();
    int pickings = 0;
    Options().setColourPicker([&](std::int32_t, QWidget*) {
        ++pickings;
        return std::optional<std::int32_t>(Red);
    });
    RunOptions(
        [&](OptionsDialog& options) {
            shell::ColourField* field = options.rulerColourField();
            EXPECT_TRUE(field->focusPolicy() & Qt::TabFocus);
            EXPECT_EQ(options.rulerColourLabel()->buddy(), field);
            EXPECT_EQ(field->accessibleName(), "Kolor podziałki");
            options.pages()->setCurrentIndex(1);
            QApplication::setActiveWindow(&options);
            QRadioButton* lastUnit = options.unitsGroup()->findChildren<QRadioButton*>().last();
            lastUnit->setFocus();
            QTest::keyClick(lastUnit, Qt::Key_Tab);
            EXPECT_EQ(QApplication::focusWidget(), field) << "Tab goes on from the units to the colour";
            for (int key : {Qt::Key_Space, Qt::Key_Return}) PressKey(*field, key);
        },
        Closing::Ok);
    EXPECT_EQ(pickings, 2);
    EXPECT_EQ(Options().rulerColourField()->colour(), Red);
}

struct ClockCase {
    Closing closing;
    bool visible;
};

class ClockTest : public OptionsTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, UntickedClockGoesOnlyWithOk) {
    const ClockCase& c = GetParam();
    MainWindow& main = StartMain();
    ASSERT_TRUE(main.statusLine().clock()->isVisible());
    RunOptions([](OptionsDialog& options) { options.clockBox()->setChecked(false); }, c.closing);
    EXPECT_EQ(main.statusLine().clock()->isVisible(), c.visible);
    EXPECT_EQ(Options().clockBox()->isChecked(), c.visible);
    EXPECT_EQ(StoredSection(), StoredTexts({{"CheckBox4_Checked", c.visible ? "True" : "False"}}));
}

INSTANTIATE_TEST_SUITE_P(BothButtons, ClockTest,
                         ::testing::Values(ClockCase{Closing::Ok, false}, ClockCase{Closing::Cancel, true},
                                           ClockCase{Closing::CloseBox, true}),
                         [](const auto& test) { return ClosingName(test.param.closing); });

TEST_F(OptionsTest, AClockSwitchedOnInTheDialogRunsFromThen) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"}, {"CheckBox4_Checked", "False"}}), "");
    MainWindow& main = StartMain();
    ASSERT_FALSE(main.statusLine().clock()->isVisible());
    RunOptions([](OptionsDialog& options) { options.clockBox()->setChecked(true); }, Closing::Ok);
    EXPECT_TRUE(main.statusLine().clock()->isVisible());
    EXPECT_EQ(main.statusLine().clock()->text().size(), 8) << "HH:MM:SS";
}

TEST_F(OptionsTest, CancelAfterSeveralChangesLeavesTheStoreAsAtActivation) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "1"}, {"CheckBox2_Checked", "True"}}), "");
    StartMain();
    const QString path = QString::fromStdString(platform::IniStore::StorePath());
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    Options().setColourPicker([](std::int32_t, QWidget*) { return std::optional<std::int32_t>(Red); });
    RunOptions(
        [](OptionsDialog& options) {
            options.darkerBordersBox()->setChecked(false);
            options.logScaleBox()->setChecked(false);
            options.clockBox()->setChecked(false);
            options.logTypeGroup()->setCheckedIndex(1);
            options.languageGroup()->setCheckedIndex(0);
            options.unitsGroup()->setCheckedIndex(1);
            options.pickRulerColour();
        },
        Closing::Cancel);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}, {"CheckBox2_Checked", "True"}}));
    EXPECT_EQ(Options().current().InterfaceLanguage, shell::Language::English);
    EXPECT_TRUE(Options().logTypeGroup()->isEnabledTo(&Options()));
}

TEST_F(OptionsTest, EscapeAndEnterCloseNothingUnlessAButtonHasTheFocus) {
    StartMain();
    RunOptions(
        [](OptionsDialog& options) {
            PressKey(options, Qt::Key_Escape);
            EXPECT_TRUE(options.isVisible());
            options.darkerBordersBox()->setFocus();
            PressKey(*options.darkerBordersBox(), Qt::Key_Return);
            EXPECT_TRUE(options.isVisible());
            options.darkerBordersBox()->setChecked(false);
            options.cancelButton()->setFocus();
            PressKey(*options.cancelButton(), Qt::Key_Return);
            EXPECT_FALSE(options.isVisible()) << "Enter pressed the focused Cancel";
            EXPECT_TRUE(options.darkerBordersBox()->isChecked());
        },
        Closing::Cancel);
}

TEST_F(OptionsTest, F1OpensTheOptionsTopicInTheLanguageInForce) {
    MainWindow& main = StartMain();
    std::vector<std::pair<QString, int>> opened;
    Options().setHelpOpener([&](int topic, QWidget*) { opened.emplace_back(shell::HelpFileName(), topic); });
    main.lowerPanel().englishButton()->click();
    RunOptions(
        [](OptionsDialog& options) {
            options.languageGroup()->setCheckedIndex(0);  // not yet confirmed
            PressKey(options, Qt::Key_F1);
        },
        Closing::Cancel);
    EXPECT_EQ(opened, (std::vector<std::pair<QString, int>>{{"irid_eng.html", 7}}));
}

TEST_F(OptionsTest, TheColouringSwitchDisablesTheDarkerBordersBoxKeepingItsTick) {
    MainWindow& main = StartMain();
    main.lowerPanel().startButton()->click();
    main.toolBar().colouringSwitch()->click();
    EXPECT_FALSE(Options().darkerBordersEnabled());
    EXPECT_TRUE(Options().darkerBordersBox()->isChecked());
    RunOptions([](OptionsDialog& options) { EXPECT_FALSE(options.darkerBordersBox()->isEnabled()); }, Closing::Ok);
    EXPECT_FALSE(Options().darkerBordersEnabled()) << "the dialog leaves the enabled state alone";
    main.toolBar().colouringSwitch()->click();
    EXPECT_TRUE(Options().darkerBordersEnabled());
    EXPECT_TRUE(Options().darkerBordersBox()->isChecked());
}

TEST_F(OptionsTest, TheLastSelectedTabStaysForTheNextShowing) {
    StartMain();
    RunOptions([](OptionsDialog& options) { options.pages()->setCurrentIndex(2); }, Closing::Ok);
    RunOptions([](OptionsDialog& options) { EXPECT_EQ(options.pages()->currentIndex(), 2); }, Closing::Ok);
}

TEST_F(OptionsTest, TheEndOfTheRunSavesTheSessionsSettings) {
    StartMain();
    shell::Settings settings = program_->session().Settings();
    settings.LogBase = view::LogBase::Ln;
    program_->session().SetSettings(settings);  // no save of its own
    program_.reset();
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup1_ItemIndex", "1"}}));
}

}  // namespace
