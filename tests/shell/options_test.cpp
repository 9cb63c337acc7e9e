#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <optional>
#include <vector>

#include "options_fixture.h"
#include "shell/Main.h"
#include "shell/Opcje.h"

namespace {

using shell::TGlownaForma;
using shell::TOpcjeForm;
using shell_test::Closing;
using shell_test::StoredSection;
using shell_test::StoredTexts;

constexpr int RulerRow = 189;  // the ruler's top line
constexpr std::int32_t Red = 255;
constexpr std::int32_t Green = 0x00FF00;

std::string ClosingName(Closing closing) {
    return closing == Closing::Ok ? "Ok" : closing == Closing::Cancel ? "Cancel" : "CloseBox";
}

QColor RulerPixel(const TGlownaForma& main) { return main.BackingImage().pixelColor(300, RulerRow); }

void PressKey(QWidget& target, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&target, &press);
}

class OptionsTest : public shell_test::OptionsProgramTest {};

TEST_F(OptionsTest, OkWithNoChangeKeepsTheViewAndCaptionsAndRepaints) {
    TGlownaForma& main = StartMain();
    main.RxLabel1->setText("stale");
    RunOptions([](TOpcjeForm&) {}, Closing::Ok);
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 380.0);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 780.0);
    EXPECT_EQ(main.State().ScaleType(), 0);
    EXPECT_EQ(main.Button1->text(), "typ skali: liniowa");
    EXPECT_EQ(main.ProSpeedButton1->text(), "jednostki: nanometry");
    EXPECT_EQ(main.RxLabel1->text(), "Wybierz pierwiastek, typ linii pierwiastka, i kliknij 'Start'")
        << "the rainbow's repaint sets the prompt again";
    EXPECT_EQ(StoredSection(), StoredTexts());
    EXPECT_TRUE(dialogs_.Boxes.empty());
}

TEST_F(OptionsTest, TheDialogsLayoutAndDesignTimeTexts) {
    StartMain();
    TOpcjeForm& options = Options();
    EXPECT_EQ(options.size(), QSize(265, 166));
    EXPECT_EQ(options.windowTitle(), "Opcje");
    ASSERT_EQ(options.PageControl1->count(), 4);
    EXPECT_EQ(options.PageControl1->currentIndex(), 0);
    const std::vector<QString> tabs{"Rysowanie", "Podziałka", "Skala", "Język"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(options.PageControl1->tabText(i), tabs[static_cast<std::size_t>(i)]);
    EXPECT_EQ(options.RadioGroup1->ItemText(1), "naturalny (ln)");
    EXPECT_EQ(options.BitBtn2->text(), "Anuluj");
    EXPECT_FALSE(options.BitBtn1->isDefault() || options.BitBtn1->autoDefault());
    EXPECT_FALSE(options.BitBtn2->isDefault() || options.BitBtn2->autoDefault());
    EXPECT_EQ(options.ColorDialogPreset(), shell::Yellow);
}

TEST_F(OptionsTest, AngstromsWithOkConvertTheViewAndTheFullRange) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    const double fullLeftNm = main.State().FullLeft;
    const double fullRightNm = main.State().FullRight;
    RunOptions([](TOpcjeForm& options) { options.RadioGroup3->SetItemIndex(1); }, Closing::Ok);
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 3800.0);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 7800.0);
    EXPECT_EQ(main.State().UnitSuffix, " \u00C5");
    EXPECT_EQ(main.ProSpeedButton1->text(), "jednostki: angstremy");
    EXPECT_NEAR(main.State().FullLeft, fullLeftNm * 10, 1e-6);
    EXPECT_NEAR(main.State().FullRight, fullRightNm * 10, 1e-6);
    for (int i = 0; i < 6; ++i) main.RxSpeedButton4->click();
    EXPECT_NEAR(main.State().ViewLeft, main.State().FullLeft, 1e-6) << "zooming out stops at the full range";
    EXPECT_NEAR(main.State().ViewRight, main.State().FullRight, 1e-6);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup3_ItemIndex", "1"}}));
}

TEST_F(OptionsTest, UnitsChangedAndCancelledLeaveTheView) {
    TGlownaForma& main = StartMain();
    RunOptions([](TOpcjeForm& options) { options.RadioGroup3->SetItemIndex(1); }, Closing::Cancel);
    EXPECT_DOUBLE_EQ(main.State().ViewRight, 780.0);
    EXPECT_EQ(main.ProSpeedButton1->text(), "jednostki: nanometry");
    EXPECT_EQ(Options().RadioGroup3->ItemIndex(), 0);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

TEST_F(OptionsTest, TheNaturalLogarithmAndThenLinearKeepTheLogType) {
    TGlownaForma& main = StartMain();
    RunOptions(
        [](TOpcjeForm& options) {
            options.CheckBox2->setChecked(true);
            options.RadioGroup1->SetItemIndex(1);
        },
        Closing::Ok);
    EXPECT_EQ(main.Button1->text(), "typ skali: ln");
    EXPECT_EQ(main.State().ScaleType(), 2);
    EXPECT_DOUBLE_EQ(main.State().ViewLeft, 380.0);
    EXPECT_EQ(StoredSection(), StoredTexts({{"CheckBox2_Checked", "True"}, {"RadioGroup1_ItemIndex", "1"}}));

    RunOptions([](TOpcjeForm& options) { options.CheckBox2->setChecked(false); }, Closing::Ok);
    EXPECT_EQ(main.Button1->text(), "typ skali: liniowa");
    EXPECT_EQ(main.State().ScaleType(), 0);
    EXPECT_EQ(Options().Current().LogType, 1);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup1_ItemIndex", "1"}}));
}

TEST_F(OptionsTest, TheLogTypeGroupIsGreyedWhileTheLogScaleIsUnticked) {
    TGlownaForma& main = StartMain();
    RunOptions(
        [](TOpcjeForm& options) {
            EXPECT_FALSE(options.RadioGroup1->isEnabled());
            options.CheckBox2->setChecked(true);
            EXPECT_TRUE(options.RadioGroup1->isEnabled());
            options.CheckBox2->setChecked(false);
            EXPECT_FALSE(options.RadioGroup1->isEnabled());
        },
        Closing::Cancel);

    // Restored from the store at the next showing.
    ASSERT_EQ(store_->Write({{"CheckBox2_Checked", "True"}}), "");
    RunOptions([](TOpcjeForm& options) { EXPECT_TRUE(options.RadioGroup1->isEnabled()); }, Closing::Ok);
    ASSERT_EQ(store_->Write({{"CheckBox2_Checked", "false"}}), "");
    RunOptions([](TOpcjeForm& options) { EXPECT_FALSE(options.RadioGroup1->isEnabled()); }, Closing::Ok);

    // The scale button ticks and unticks the box while the dialog is hidden.
    main.Button1->click();
    EXPECT_TRUE(Options().RadioGroup1->isEnabledTo(&Options()));
    main.Button1->click();
    main.Button1->click();
    EXPECT_FALSE(Options().RadioGroup1->isEnabledTo(&Options()));
}

TEST_F(OptionsTest, AStoredRedRulerStaysRedAfterCancelAndBecomesThePickersPreset) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"}, {"Panel1_Color", "255"}}), "");
    TGlownaForma& main = StartMain();
    EXPECT_EQ(RulerPixel(main), QColor(255, 0, 0));
    EXPECT_EQ(Options().ColorDialogPreset(), shell::Yellow) << "the picker starts yellow whatever is stored";
    RunOptions([](TOpcjeForm&) {}, Closing::Cancel);
    EXPECT_EQ(RulerPixel(main), QColor(255, 0, 0));
    EXPECT_EQ(Options().Panel1->Color(), Red);
    EXPECT_EQ(Options().ColorDialogPreset(), Red);
    EXPECT_EQ(StoredSection(), StoredTexts({{"Panel1_Color", "255"}}));
}

struct RulerCase {
    Closing closing;
    std::int32_t kept;  // the ruler colour afterwards
    QColor drawn;
};

class RulerColourTest : public OptionsTest, public ::testing::WithParamInterface<RulerCase> {};

TEST_P(RulerColourTest, APickedColourStaysOnlyWithOk) {
    const RulerCase& c = GetParam();
    TGlownaForma& main = StartMain();
    std::vector<std::int32_t> presets;
    Options().SetColourPicker([&](std::int32_t preset, QWidget*) -> std::optional<std::int32_t> {
        presets.push_back(preset);
        return Green;
    });
    RunOptions(
        [](TOpcjeForm& options) {
            options.Panel1Click();
            EXPECT_EQ(options.Panel1->Color(), Green);
        },
        c.closing);
    EXPECT_EQ(presets, std::vector<std::int32_t>{shell::Yellow});
    EXPECT_EQ(Options().Panel1->Color(), c.kept);
    EXPECT_EQ(Options().ColorDialogPreset(), c.kept);
    EXPECT_EQ(RulerPixel(main), c.drawn);
    EXPECT_EQ(StoredSection(), StoredTexts({{"Panel1_Color", std::to_string(c.kept)}}));
}

INSTANTIATE_TEST_SUITE_P(BothButtons, RulerColourTest,
                         ::testing::Values(RulerCase{Closing::Ok, Green, QColor(0, 255, 0)},
                                           RulerCase{Closing::Cancel, shell::Yellow, QColor(255, 255, 0)},
                                           RulerCase{Closing::CloseBox, shell::Yellow, QColor(255, 255, 0)}),
                         [](const auto& info) { return ClosingName(info.param.closing); });

TEST_F(OptionsTest, ACancelledPickerChangesNothing) {
    StartMain();
    Options().SetColourPicker([](std::int32_t, QWidget*) { return std::optional<std::int32_t>(); });
    RunOptions([](TOpcjeForm& options) { options.Panel1Click(); }, Closing::Ok);
    EXPECT_EQ(Options().Panel1->Color(), shell::Yellow);
    EXPECT_EQ(StoredSection(), StoredTexts());
}

struct ClockCase {
    Closing closing;
    bool visible;
};

class ClockTest : public OptionsTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, UntickedClockGoesOnlyWithOk) {
    const ClockCase& c = GetParam();
    TGlownaForma& main = StartMain();
    ASSERT_TRUE(main.RxClock1->isVisible());
    RunOptions([](TOpcjeForm& options) { options.CheckBox4->setChecked(false); }, c.closing);
    EXPECT_EQ(main.RxClock1->isVisible(), c.visible);
    EXPECT_EQ(Options().CheckBox4->isChecked(), c.visible);
    EXPECT_EQ(StoredSection(), StoredTexts({{"CheckBox4_Checked", c.visible ? "True" : "False"}}));
}

INSTANTIATE_TEST_SUITE_P(BothButtons, ClockTest,
                         ::testing::Values(ClockCase{Closing::Ok, false}, ClockCase{Closing::Cancel, true},
                                           ClockCase{Closing::CloseBox, true}),
                         [](const auto& info) { return ClosingName(info.param.closing); });

TEST_F(OptionsTest, AClockSwitchedOnInTheDialogRunsFromThen) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "0"}, {"CheckBox4_Checked", "False"}}), "");
    TGlownaForma& main = StartMain();
    ASSERT_FALSE(main.RxClock1->isVisible());
    RunOptions([](TOpcjeForm& options) { options.CheckBox4->setChecked(true); }, Closing::Ok);
    EXPECT_TRUE(main.RxClock1->isVisible());
    EXPECT_EQ(main.RxClock1->text().size(), 8) << "HH:MM:SS";
}

TEST_F(OptionsTest, CancelAfterSeveralChangesLeavesTheStoreAsAtActivation) {
    ASSERT_EQ(store_->Write({{"RadioGroup2_ItemIndex", "1"}, {"CheckBox2_Checked", "True"}}), "");
    StartMain();
    const QString path = QString::fromStdString(platform::IniStore::StorePath());
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray stored = before.readAll();
    Options().SetColourPicker([](std::int32_t, QWidget*) { return std::optional<std::int32_t>(Red); });
    RunOptions(
        [](TOpcjeForm& options) {
            options.CheckBox1->setChecked(false);
            options.CheckBox2->setChecked(false);
            options.CheckBox4->setChecked(false);
            options.RadioGroup1->SetItemIndex(1);
            options.RadioGroup2->SetItemIndex(0);
            options.RadioGroup3->SetItemIndex(1);
            options.Panel1Click();
        },
        Closing::Cancel);
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), stored);
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup2_ItemIndex", "1"}, {"CheckBox2_Checked", "True"}}));
    EXPECT_EQ(Options().Current().InterfaceLanguage, 1);
    EXPECT_TRUE(Options().RadioGroup1->isEnabledTo(&Options()));
}

TEST_F(OptionsTest, EscapeAndEnterCloseNothingUnlessAButtonHasTheFocus) {
    StartMain();
    RunOptions(
        [](TOpcjeForm& options) {
            PressKey(options, Qt::Key_Escape);
            EXPECT_TRUE(options.isVisible());
            options.CheckBox1->setFocus();
            PressKey(*options.CheckBox1, Qt::Key_Return);
            EXPECT_TRUE(options.isVisible());
            options.CheckBox1->setChecked(false);
            options.BitBtn2->setFocus();
            PressKey(*options.BitBtn2, Qt::Key_Return);
            EXPECT_FALSE(options.isVisible()) << "Enter pressed the focused Cancel";
            EXPECT_TRUE(options.CheckBox1->isChecked());
        },
        Closing::Cancel);
}

TEST_F(OptionsTest, F1OpensTheOptionsTopicInTheLanguageInForce) {
    TGlownaForma& main = StartMain();
    std::vector<std::pair<int, int>> opened;
    Options().SetHelpOpener([&](int language, int topic, QWidget*) { opened.emplace_back(language, topic); });
    main.RxSpeedButton6->click();
    RunOptions(
        [](TOpcjeForm& options) {
            options.RadioGroup2->SetItemIndex(0);  // not yet confirmed
            PressKey(options, Qt::Key_F1);
        },
        Closing::Cancel);
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{1, 7}}));
}

TEST_F(OptionsTest, TheColouringSwitchDisablesTheDarkerBordersBoxKeepingItsTick) {
    TGlownaForma& main = StartMain();
    main.BitBtn1->click();
    main.RxSwitch1->click();
    EXPECT_FALSE(Options().DarkerBordersEnabled());
    EXPECT_TRUE(Options().CheckBox1->isChecked());
    RunOptions([](TOpcjeForm& options) { EXPECT_FALSE(options.CheckBox1->isEnabled()); }, Closing::Ok);
    EXPECT_FALSE(Options().DarkerBordersEnabled()) << "the dialog leaves the enabled state alone";
    main.RxSwitch1->click();
    EXPECT_TRUE(Options().DarkerBordersEnabled());
    EXPECT_TRUE(Options().CheckBox1->isChecked());
}

TEST_F(OptionsTest, TheLastSelectedTabStaysForTheNextShowing) {
    StartMain();
    RunOptions([](TOpcjeForm& options) { options.PageControl1->setCurrentIndex(2); }, Closing::Ok);
    RunOptions([](TOpcjeForm& options) { EXPECT_EQ(options.PageControl1->currentIndex(), 2); }, Closing::Ok);
}

TEST_F(OptionsTest, TheEndOfTheRunSavesTheDialogsValues) {
    StartMain();
    Options().SetLogType(1);  // no save of its own
    program_.reset();
    EXPECT_EQ(StoredSection(), StoredTexts({{"RadioGroup1_ItemIndex", "1"}}));
}

}  // namespace
