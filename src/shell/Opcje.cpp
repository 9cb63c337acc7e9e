#include "shell/Opcje.h"

#include <QDialogButtonBox>
#include <QVBoxLayout>

namespace shell {

TOpcjeForm::TOpcjeForm(platform::KeyValueStore& store, platform::Dialogs& dialogs, QWidget* parent)
    : QDialog(parent), store_(store), dialogs_(dialogs) {
    setWindowTitle(QStringLiteral("Opcje"));
    setModal(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buttons);
    RestoreSettings(settings_, store_);
}

// The end of the run keeps what the user chose even if nothing saved it before.
TOpcjeForm::~TOpcjeForm() { Save(); }

Settings TOpcjeForm::Current() const { return settings_; }
void TOpcjeForm::SetLogScale(bool on) { settings_.LogScale = on; }
void TOpcjeForm::SetLogType(int type) { settings_.LogType = type; }
void TOpcjeForm::SetScaleUnits(int units) { settings_.ScaleUnits = units; }
void TOpcjeForm::SetInterfaceLanguage(int language) { settings_.InterfaceLanguage = language; }
void TOpcjeForm::SetDarkerBordersEnabled(bool enabled) { darkerBordersEnabled_ = enabled; }

void TOpcjeForm::Save() { SaveSettings(settings_, store_, dialogs_); }

std::string TOpcjeForm::ReadStoredLanguage() { return shell::ReadStoredLanguage(settings_, store_, dialogs_); }

platform::KeyValueStore& TOpcjeForm::Store() { return store_; }
platform::Dialogs& TOpcjeForm::Dlg() { return dialogs_; }

}  // namespace shell
