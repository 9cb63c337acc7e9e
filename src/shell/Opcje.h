#pragma once

#include <QDialog>
#include <string>

#include "platform/dialogs.h"
#include "platform/store.h"
#include "shell/settings.h"

namespace shell {

// The options dialog: owner of the settings record for the whole run.
class TOpcjeForm : public QDialog {
    Q_OBJECT
public:
    TOpcjeForm(platform::KeyValueStore& store, platform::Dialogs& dialogs, QWidget* parent = nullptr);
    ~TOpcjeForm() override;

    Settings Current() const;
    void SetLogScale(bool on);
    void SetLogType(int type);
    void SetScaleUnits(int units);
    void SetInterfaceLanguage(int language);
    void SetDarkerBordersEnabled(bool enabled);
    bool DarkerBordersEnabled() const { return darkerBordersEnabled_; }
    void Save();
    std::string ReadStoredLanguage();
    platform::KeyValueStore& Store();
    platform::Dialogs& Dlg();

private:
    platform::KeyValueStore& store_;
    platform::Dialogs& dialogs_;
    Settings settings_;
    bool darkerBordersEnabled_ = true;
};

}  // namespace shell
