#pragma once

#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dialogs.h"
#include "platform/store.h"
#include "core/settings/settings.h"
#include "session/session.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace shell {

class MainWindow;

// A group box of radio buttons with one item index, -1 when none is chosen.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
public:
    ChoiceGroup(int itemCount, int columns, QWidget* parent);
    int checkedIndex() const;
    void setCheckedIndex(int index);
    void setChoiceText(int index, const QString& text);
    QString choiceText(int index) const;
    // The first of the group's face and smaller sizes of it in which every item shows its whole text.
    void fitItems();

private:
    QButtonGroup* buttons_;
};

// The clickable colour field; its colour is a 32-bit value with red in the
// lowest byte, then green, then blue.
class ColourField : public QFrame {
    Q_OBJECT
public:
    explicit ColourField(QWidget* parent);
    std::int32_t colour() const { return colour_; }
    void setColour(std::int32_t colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Tab reaches it; Space or Enter opens the picker as a click does.
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t colour_ = Yellow;
};

// The options dialog edits a copy of the session's settings record: each
// showing restores the copy from the store and takes the snapshot; each
// closing saves the copy, puts the snapshot back on Cancel (the close box
// counts as Cancel) and saves again, hands the copy back to the session, then
// applies the language and the clock.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // The colour picker: the preset in, the confirmed colour out, nothing when cancelled.
    using ColourPicker = std::function<std::optional<std::int32_t>(std::int32_t preset, QWidget* parent)>;
    using HelpOpener = std::function<void(int topic, QWidget* parent)>;

    OptionsDialog(::session::Session& session, KeyValueStore& store, Dialogs& dialogs, QWidget* parent = nullptr);

    // The window whose language switch and clock the closing dialog drives.
    void setMainWindow(MainWindow& main);
    void setColourPicker(ColourPicker picker);
    void setHelpOpener(HelpOpener opener);

    // The copy being edited, as the controls show it.
    Settings current() const;
    // Enabled while the band is coloured.
    bool darkerBordersEnabled() const;

    // The settings as they were when the dialog was activated.
    const Settings& snapshot() const { return snapshot_; }
    std::int32_t colourDialogPreset() const { return colourDialogPreset_; }

    // Handlers, named after what they do.
    void takeSnapshot();
    void enableLogType();
    void pickRulerColour();
    void finishClosing(bool cancelled);
    // Every way of closing, the close box included (it rejects): the store's
    // save, then finishClosing, while the dialog is still on screen.
    void done(int result) override;

    QTabWidget* pages() const { return pages_; }
    QCheckBox* darkerBordersBox() const { return darkerBordersBox_; }
    QCheckBox* clockBox() const { return clockBox_; }
    QCheckBox* absorptionBox() const { return absorptionBox_; }
    ChoiceGroup* unitsGroup() const { return unitsGroup_; }
    QLabel* rulerColourLabel() const { return rulerColourLabel_; }
    ColourField* rulerColourField() const { return rulerColourField_; }
    QCheckBox* logScaleBox() const { return logScaleBox_; }
    ChoiceGroup* logTypeGroup() const { return logTypeGroup_; }
    ChoiceGroup* languageGroup() const { return languageGroup_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void createControls();
    void restoreFromStore();
    void apply(const Settings& settings);
    void saveRecord(const Settings& settings);

    QTabWidget* pages_;
    QWidget* drawingPage_;
    QCheckBox* darkerBordersBox_;
    QCheckBox* clockBox_;
    QCheckBox* absorptionBox_;
    QWidget* rulerPage_;
    ChoiceGroup* unitsGroup_;
    QLabel* rulerColourLabel_;
    ColourField* rulerColourField_;
    QWidget* scaleTypePage_;
    QCheckBox* logScaleBox_;
    ChoiceGroup* logTypeGroup_;
    QWidget* languagePage_;
    ChoiceGroup* languageGroup_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;

    ::session::Session& session_;
    KeyValueStore& store_;
    Dialogs& dialogs_;
    MainWindow* main_ = nullptr;
    ColourPicker colourPicker_;
    HelpOpener helpOpener_;
    Settings snapshot_;
    std::int32_t colourDialogPreset_ = Yellow;
};

}  // namespace shell
