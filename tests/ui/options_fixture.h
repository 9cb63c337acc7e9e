#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <map>
#include <string>

#include "platform/store.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/tool_bar.h"
#include "shell_fixture.h"

namespace shell_test {

enum class Closing { Ok, Cancel, CloseBox };

// The values of the [Settings] section as the INI file itself holds them.
inline std::map<std::string, std::string> StoredSection() {
    QFile file(QString::fromStdString(platform::IniStore::StorePath()));
    std::map<std::string, std::string> values;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return values;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith('[')) {
            inSection = line == "[Settings]";
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (inSection && equals > 0) values[line.left(equals).toStdString()] = line.mid(equals + 1).toStdString();
    }
    return values;
}

// The stored texts, from the defaults with the given values replaced; the
// language's code follows its index (0 Polish, 1 English) unless given.
inline std::map<std::string, std::string> StoredTexts(std::map<std::string, std::string> changed = {}) {
    std::map<std::string, std::string> values{
        {"FormVersion", "0"},           {"CheckBox1_Checked", "True"},     {"CheckBox2_Checked", "False"},
        {"CheckBox4_Checked", "True"},  {"RadioGroup1_ItemIndex", "0"},    {"RadioGroup2_ItemIndex", "0"},
        {"RadioGroup3_ItemIndex", "0"}, {"Panel1_Color", "65535"},     {"AbsorptionView", "False"},
    };
    for (const auto& [name, text] : changed) values[name] = text;
    if (!changed.count("InterfaceLanguageCode"))
        values["InterfaceLanguageCode"] = values["RadioGroup2_ItemIndex"] == "0" ? "pl" : "en";
    return values;
}

// The program started with the first-run question answered in the language
// given, and the options dialog driven from its own modal loop.
class OptionsProgramTest : public ProgramTest {
protected:
    shell::MainWindow& StartMain(int language = 0) {
        dialogs_.Answers.push_back(language == 0 ? shell::Answer::Ok : shell::Answer::Cancel);
        shell::Program& program = Start();
        dialogs_.Boxes.clear();
        return program.mainWindow();
    }

    shell::OptionsDialog& Options() { return program_->options(); }

    // Presses the options button; once the dialog's exec() runs, `edits` acts on
    // it and then the dialog is closed as given.
    void RunOptions(const std::function<void(shell::OptionsDialog&)>& edits, Closing closing) {
        shell::OptionsDialog& options = Options();
        bool ran = false;
        QTimer::singleShot(0, &options, [&] {
            ran = true;
            EXPECT_TRUE(options.isVisible());
            edits(options);
            if (!options.isVisible()) return;  // the edits closed it themselves
            switch (closing) {
            case Closing::Ok:
                options.okButton()->click();
                break;
            case Closing::Cancel:
                options.cancelButton()->click();
                break;
            case Closing::CloseBox:
                options.close();
                break;
            }
        });
        program_->mainWindow().toolBar().optionsButton()->click();
        EXPECT_TRUE(ran) << "the dialog was not shown modally";
        EXPECT_FALSE(options.isVisible());
    }
};

}  // namespace shell_test
