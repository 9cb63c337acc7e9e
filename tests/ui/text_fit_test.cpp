// The layout was measured for a narrower font than DejaVu Sans: every text
// must still be readable whole, in both languages, with no control moved.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/tool_bar.h"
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

class TextFit : public shell_test::ProgramTest, public ::testing::WithParamInterface<int> {
protected:
    MainWindow& StartMain() {
        dialogs_.Answers.push_back(Language() == 0 ? platform::Answer::Ok : platform::Answer::Cancel);
        MainWindow& main = Start().mainWindow();
        main.show();
        return main;
    }
    int Language() const { return GetParam(); }
};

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

INSTANTIATE_TEST_SUITE_P(BothLanguages, TextFit, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "Polish" : "English"; });

}  // namespace
