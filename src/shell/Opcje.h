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
#include "shell/settings.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace shell {

class TGlownaForma;

// A group box of radio buttons with one item index, -1 when none is chosen.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(int itemCount, int columns, QWidget* parent);
    int ItemIndex() const;
    void SetItemIndex(int index);
    void SetItemText(int index, const QString& text);
    QString ItemText(int index) const;

private:
    QButtonGroup* buttons_;
};

// The clickable colour field; its colour is a 32-bit value with red in the
// lowest byte, then green, then blue.
class ColourField : public QFrame {
    Q_OBJECT
public:
    explicit ColourField(QWidget* parent);
    std::int32_t Color() const { return colour_; }
    void SetColor(std::int32_t colour);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::int32_t colour_ = Yellow;
};

// The settings as they were when the dialog was activated.
struct OptionsSnapshot {
    bool DarkerBorderColors = true;
    bool LogScale = false;
    int LogType = 0;
    bool Angstroms = false;
    std::int32_t RulerColor = Yellow;
    bool ShowClock = true;
    bool English = false;
};

// The options dialog: its controls are the settings record for the whole run.
// Each showing restores the record from the store and takes the snapshot;
// each closing saves, puts the snapshot back on Cancel (the close box counts
// as Cancel) and saves again, then applies the language and the clock.
class TOpcjeForm : public QDialog {
    Q_OBJECT
public:
    // The colour picker: the preset in, the confirmed colour out, nothing when cancelled.
    using ColourPicker = std::function<std::optional<std::int32_t>(std::int32_t preset, QWidget* parent)>;
    using HelpOpener = std::function<void(int language, int topic, QWidget* parent)>;

    TOpcjeForm(platform::KeyValueStore& store, platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TOpcjeForm() override;

    // The window whose language switch and clock the closing dialog drives.
    void SetMainWindow(TGlownaForma& main);
    void SetColourPicker(ColourPicker picker);
    void SetHelpOpener(HelpOpener opener);

    Settings Current() const;
    void SetLogScale(bool on);
    void SetLogType(int type);
    void SetScaleUnits(int units);
    void SetInterfaceLanguage(int language);
    void SetDarkerBordersEnabled(bool enabled);
    bool DarkerBordersEnabled() const;
    void Save();
    std::string ReadStoredLanguage();
    platform::KeyValueStore& Store();
    platform::Dialogs& Dlg();

    // The dialog's half of the language switch: every caption, item and tab text.
    void ApplyTexts(int language);

    const OptionsSnapshot& Snapshot() const { return snapshot_; }
    std::int32_t ColorDialogPreset() const { return colorDialogPreset_; }

    // Handlers, named as the events.
    void FormCreate();
    void FormActivate();
    void CheckBox2Click();
    void Panel1Click();
    void FormClose(bool cancelled);
    void FormDestroy();
    // Every way of closing, the close box included (it rejects): the store's
    // save, then FormClose, while the dialog is still on screen.
    void done(int result) override;

    QTabWidget* PageControl1;
    QWidget* Rysowanie;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox4;
    QWidget* Podzialka;
    RadioGroup* RadioGroup3;
    QLabel* Label1;
    ColourField* Panel1;
    QWidget* Skala;
    QCheckBox* CheckBox2;
    RadioGroup* RadioGroup1;
    QWidget* Jezyk;
    RadioGroup* RadioGroup2;
    QPushButton* BitBtn1;
    QPushButton* BitBtn2;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CreateControls();
    void RestoreFromStore();
    void Apply(const Settings& settings);

    platform::KeyValueStore& store_;
    platform::Dialogs& dialogs_;
    TGlownaForma* main_ = nullptr;
    ColourPicker colourPicker_;
    HelpOpener helpOpener_;
    OptionsSnapshot snapshot_;
    std::int32_t colorDialogPreset_ = Yellow;
    bool savedSinceRestore_ = false;
    int textsLanguage_ = 0;  // the language in force, whose help file F1 opens
};

}  // namespace shell
