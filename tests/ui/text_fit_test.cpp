// The layout was measured for a narrower font than DejaVu Sans: every text
// must still be readable whole, in every language, with no control moved.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <QTimer>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "ui/dialogs/options_dialog.h"
#include "ui/language.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/tool_bar.h"
#include "ui/windows/measurement_window.h"
#include "measured_samples.h"
#include "platform/dialogs.h"
#include "shell_fixture.h"

namespace {

using shell::MainWindow;

// The room the closed box has for its text.
int EditFieldWidth(const QComboBox& box) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.rect = box.rect();
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width();
}

class TextFit : public shell_test::ProgramTest, public ::testing::WithParamInterface<shell::Language> {
protected:
    // The program started in the language, as stored by an earlier run.
    MainWindow& StartMain() {
        const shell::Language language = GetParam();
        EXPECT_EQ(store_->Write({{"RadioGroup2_ItemIndex", language == shell::Language::Polish ? "0" : "1"},
                                 {"InterfaceLanguageCode", std::string(shell::LanguageCode(language))}}),
                  "");
        MainWindow& main = Start().mainWindow();
        main.show();
        EXPECT_EQ(shell::InterfaceLanguage(), language);
        return main;
    }
};

// The room the style leaves a control for its text.
int TextRoom(const QWidget* control) {
    QStyleOptionButton option;
    option.initFrom(control);
    const QStyle* style = control->style();
    if (qobject_cast<const QCheckBox*>(control))
        return style->subElementRect(QStyle::SE_CheckBoxContents, &option, control).width();
    if (qobject_cast<const QRadioButton*>(control))
        return style->subElementRect(QStyle::SE_RadioButtonContents, &option, control).width();
    if (qobject_cast<const QPushButton*>(control))
        return style->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
    if (qobject_cast<const QToolButton*>(control))
        return control->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, control);
    return control->contentsRect().width();
}

// A control shows its whole text in its place.
void ExpectWhole(const QWidget* control, const QString& text) {
    EXPECT_LE(QFontMetrics(control->font()).horizontalAdvance(text), TextRoom(control))
        << control->metaObject()->className() << " cut: " << text.toStdString();
}

TEST_P(TextFit, TheExposureNoteShowsItsWholeSentenceInItsPlace) {
    MainWindow& main = StartMain();
    const QLabel* note = main.toolBar().exposureNote();
    EXPECT_EQ(note->geometry(), QRect(288, 32, 136, 26));
    const QRect needed = QFontMetrics(note->font()).boundingRect(note->contentsRect(), Qt::TextWordWrap, note->text());
    EXPECT_LE(needed.height(), note->contentsRect().height()) << note->text().toStdString();
    EXPECT_TRUE(note->font().family().startsWith("DejaVu Sans"));
}

TEST_P(TextFit, TheClosedNameBoxShowsEveryNameWhole) {
    MainWindow& main = StartMain();
    QComboBox* names = main.lowerPanel().nameBox();
    EXPECT_EQ(names->geometry(), QRect(64, 24, 89, 21));
    const int room = EditFieldWidth(*names);
    for (int i = 0; i < names->count(); ++i) {
        names->setCurrentIndex(i);
        EXPECT_LE(QFontMetrics(names->font()).horizontalAdvance(names->currentText()), room)
            << names->currentText().toStdString();
    }
}

TEST_P(TextFit, TheNameListShowsTenRowsWithAScrollBarAndTheLongestNameWhole) {
    MainWindow& main = StartMain();
    QComboBox* names = main.lowerPanel().nameBox();
    names->showPopup();
    QAbstractItemView* list = names->view();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->verticalScrollBar()->isVisible());
    EXPECT_EQ(list->viewport()->height() / list->sizeHintForRow(0), 10);
    int longest = 0;
    for (int i = 0; i < names->count(); ++i)
        longest = std::max(longest, QFontMetrics(list->font()).horizontalAdvance(names->itemText(i)));
    EXPECT_GE(list->viewport()->width(), longest);
    names->hidePopup();
}

TEST_P(TextFit, TheDescriptionStartsClearOfItsGroupFrame) {
    MainWindow& main = StartMain();
    const QLabel* description = main.lowerPanel().descriptionLabel();
    EXPECT_EQ(description->geometry(), QRect(8, 16, 250, 110));
    EXPECT_GE(description->y() + description->contentsRect().top(),
              main.lowerPanel().descriptionBox()->contentsRect().top());
}

// Where one control of a group needs the condensed face, the whole group takes it.
TEST_P(TextFit, AllControlsOfAGroupShareOneFace) {
    MainWindow& main = StartMain();
    for (const QGroupBox* group : {main.lowerPanel().stagesBox(), main.lowerPanel().elementBox()}) {
        const QList<QWidget*> controls = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(controls.isEmpty());
        for (const QWidget* control : controls) {
            if (qobject_cast<const QCheckBox*>(control) && control->sizeHint().width() > control->width())
                ADD_FAILURE() << "a cut stage box: " << qobject_cast<const QCheckBox*>(control)->text().toStdString();
            EXPECT_EQ(control->font().family(), controls.front()->font().family())
                << group->title().toStdString() << ": " << control->metaObject()->className();
        }
    }
}

// Side by side, the panel's groups read as one: the stage boxes and the
// element's labels share the face, regular or condensed.
TEST_P(TextFit, TheGroupsSideBySideShareOneFace) {
    MainWindow& main = StartMain();
    const QFont stages = main.lowerPanel().stageBoxes()[0]->font();
    const QFont element = main.lowerPanel().atomicNumberEdit()->font();
    EXPECT_EQ(stages.family(), element.family());
}

TEST_P(TextFit, TheScaleAndUnitsCaptionsFitTheirButtons) {
    MainWindow& main = StartMain();
    shell::LowerPanel& panel = main.lowerPanel();
    for (int i = 0; i < 3; ++i) {
        ExpectWhole(panel.scaleTypeButton(), panel.scaleTypeButton()->text());
        panel.scaleTypeButton()->click();
    }
    for (int i = 0; i < 2; ++i) {
        ExpectWhole(panel.unitsButton(), panel.unitsButton()->text());
        panel.unitsButton()->click();
    }
    EXPECT_EQ(panel.scaleTypeButton()->geometry(), QRect(208, 8, 121, 33));
    EXPECT_EQ(panel.unitsButton()->geometry(), QRect(208, 40, 121, 25));
}

// The least room between a text and the right edge of its page.
constexpr int PageEdgeMargin = 8;

// A box's text ends clear of its page's right edge, as the items keep off its left one.
void ExpectClearOfTheEdge(const QCheckBox* box, const QWidget& page) {
    QStyleOptionButton option;
    option.initFrom(box);
    const int textLeft = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box).left();
    const int textRight = box->x() + textLeft + QFontMetrics(box->font()).horizontalAdvance(box->text());
    EXPECT_LE(textRight, page.width() - PageEdgeMargin) << "at the page's edge: " << box->text().toStdString();
}

// Every page of the options dialog keeps its layout and shows its texts whole.
TEST_P(TextFit, TheOptionsDialogShowsEveryTextWhole) {
    StartMain();
    shell::OptionsDialog& options = program_->options();
    options.show();
    EXPECT_EQ(options.size(), QSize(265, 166));
    const QTabBar* tabs = options.pages()->tabBar();
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), options.width()) << "the last tab is cut";
    for (int page = 0; page < options.pages()->count(); ++page) {
        options.pages()->setCurrentIndex(page);
        const QWidget* shown = options.pages()->widget(page);
        for (const QCheckBox* box : shown->findChildren<QCheckBox*>()) {
            ExpectWhole(box, box->text());
            ExpectClearOfTheEdge(box, *shown);
        }
        for (const QRadioButton* item : shown->findChildren<QRadioButton*>()) ExpectWhole(item, item->text());
        for (const QLabel* label : shown->findChildren<QLabel*>()) ExpectWhole(label, label->text());
        for (const QGroupBox* group : shown->findChildren<QGroupBox*>()) {
            const int title = QFontMetrics(group->font()).horizontalAdvance(group->title());
            EXPECT_LE(title, group->width() - 16) << "group title cut: " << group->title().toStdString();
        }
    }
    for (const QPushButton* button : {options.okButton(), options.cancelButton()}) ExpectWhole(button, button->text());
    options.hide();
}

// The quit question is short and its caption long: the box is wide enough for
// the whole caption in the title bar, beside the bar's icon and buttons.
TEST_P(TextFit, TheQuitBoxShowsItsWholeTitle) {
    StartMain();
    const QString caption = QCoreApplication::translate("shell::MainWindow", "Don't run away, dear user...");
    int width = 0;
    QString shownTitle;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        width = box->width();
        shownTitle = box->windowTitle();
        box->close();
    });
    platform::QtDialogs().MessageBox(
        QCoreApplication::translate("shell::MainWindow", "Really quit the program?").toStdString(),
        caption.toStdString(), shell::Icon::Question, shell::Buttons::OkCancel);
    EXPECT_EQ(shownTitle, caption);
    QFont bold = QApplication::font();
    bold.setBold(true);
    EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(caption) + platform::TitleBarAllowance)
        << caption.toStdString();
}

// The measurement window on a photo: every tab, button, label and column heading whole.
TEST_P(TextFit, TheMeasurementWindowShowsEveryTextWhole) {
    StartMain();
    shell::MeasurementWindow& window = program_->measurement();
    ASSERT_TRUE(samples::LampPhoto({80}, true).save(dir_.filePath("lamp.png")));
    ASSERT_TRUE(window.openFile(dir_.filePath("lamp.png")));
    window.show();
    const QTabBar* tabs = window.tabs().tabBar();
    EXPECT_LE(tabs->tabRect(tabs->count() - 1).right(), window.tabs().width()) << "the last tab is cut";
    for (int page = 0; page < window.tabs().count(); ++page) {
        window.tabs().setCurrentIndex(page);
        QApplication::processEvents();
        const QWidget* shown = window.tabs().widget(page);
        for (const QPushButton* button : shown->findChildren<QPushButton*>()) ExpectWhole(button, button->text());
        for (const QCheckBox* box : shown->findChildren<QCheckBox*>()) ExpectWhole(box, box->text());
        for (const QLabel* label : shown->findChildren<QLabel*>())
            if (!label->wordWrap()) ExpectWhole(label, label->text());
        // Each heading whole in its column, and every column within the table's visible width.
        for (const QTableView* table : shown->findChildren<QTableView*>()) {
            const QHeaderView* header = table->horizontalHeader();
            const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            ASSERT_GT(header->count(), 0);
            for (int column = 0; column < header->count(); ++column) {
                const QString heading = table->model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_LE(QFontMetrics(header->font()).horizontalAdvance(heading) + margins, header->sectionSize(column))
                    << "column heading cut: " << heading.toStdString();
                EXPECT_LE(header->sectionViewportPosition(column) + header->sectionSize(column), table->viewport()->width())
                    << "column beyond the table's edge: " << heading.toStdString();
            }
        }
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        ExpectWhole(button, button->text());
    window.hide();
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextFit, ::testing::ValuesIn(shell::Languages),
                         [](const auto& test) { return std::string(shell::LanguageCode(test.param)); });

}  // namespace
