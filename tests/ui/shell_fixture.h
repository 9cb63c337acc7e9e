#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/dialogs.h"
#include <QCoreApplication>

#include "platform/store.h"
#include "app/startup.h"

// Failures show the texts, not their bytes.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace shell_test {

// Message boxes answered from a queue (OK, or Yes for a Yes/No box, once it is
// empty), every box and beep recorded.
class ScriptedDialogs : public shell::Dialogs {
public:
    struct Box {
        std::string Text;
        std::string Caption;
        shell::Icon Icon;
        shell::Buttons Buttons;
        std::string CancelText;  // Qt's own text of the Cancel button as the box was asked
    };

    void Beep() override { ++Beeps; }
    shell::Answer MessageBox(const std::string& text, const std::string& caption, shell::Icon icon,
                                shell::Buttons buttons) override {
        Boxes.push_back({text, caption, icon, buttons,
                         QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString()});
        if (!Answers.empty()) {
            const shell::Answer answer = Answers.front();
            Answers.pop_front();
            return answer;
        }
        return buttons == shell::Buttons::YesNo ? shell::Answer::Yes : shell::Answer::Ok;
    }

    std::vector<Box> Boxes;
    std::deque<shell::Answer> Answers;
    int Beeps = 0;
};

// One 60-byte CR LF record of catalog.dat.
inline std::string Record(int z, char stage, double intensity, const std::string& remarks, double wavelength,
                          char medium) {
    char line[61];
    std::snprintf(line, sizeof line, "%02d  %c %6.0f%-4.4s %10.4f %c%29s\r\n", z, stage, intensity,
                  remarks.c_str(), wavelength, medium, "");
    return std::string(line, 60);
}

// 99 groups: hydrogen with two neutral lines in the visible range, one singly
// ionised and two neutral ones outside it (so that its full range covers the
// visible one), every other element with one neutral line at 4000 + 30 Z Angstroms.
inline std::string FixtureCatalogue() {
    std::string text = Record(1, '1', 100, " ", 4861.33, 'A') + Record(1, '1', 500, " R", 6562.80, 'A') +
                       Record(1, '2', 50, " ", 4340.47, 'V') + Record(1, '1', 10, " ", 3500.0, 'V') +
                       Record(1, '1', 10, " ", 8500.0, 'A');
    for (int z = 2; z <= 99; ++z) text += Record(z, '1', 100, " ", 4000.0 + 30.0 * z, 'A');
    return text;
}

// A run of the program in a temporary working folder holding the fixture
// catalogue, with its own settings folder and scripted message boxes.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        previousDir_ = QDir::currentPath();
        ASSERT_EQ(::chdir(dir_.path().toLocal8Bit().constData()), 0);
        qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toLocal8Bit());
        WriteCatalogue(FixtureCatalogue());
        store_ = std::make_unique<platform::IniStore>(platform::IniStore::StorePath());
    }

    void TearDown() override {
        program_.reset();
        ASSERT_EQ(::chdir(previousDir_.toLocal8Bit().constData()), 0);
    }

    void WriteCatalogue(const std::string& content) {
        std::ofstream("catalog.dat", std::ios::binary | std::ios::trunc) << content;
    }

    // The first-run language question is answered with OK (Polish) unless queued
    // otherwise; the system's locale is English unless given.
    shell::Program& Start(int screenDepth = 24, shell::Language systemLanguage = shell::Language::English) {
        const shell::StartupEnvironment environment{"catalog.dat", screenDepth,
                                                    [this](int code) { exitCodes_.push_back(code); }, {},
                                                    systemLanguage};
        program_ = std::make_unique<shell::Program>(*store_, dialogs_, environment);
        return *program_;
    }

    QTemporaryDir dir_;
    QString previousDir_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<platform::IniStore> store_;
    std::unique_ptr<shell::Program> program_;
    std::vector<int> exitCodes_;
};

}  // namespace shell_test
