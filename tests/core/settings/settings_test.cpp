#include "core/settings/settings.h"
#include "platform/store.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using shell::Answer;
using shell::Buttons;
using shell::Icon;
using shell::Language;
using shell::Settings;

struct Shown {
    std::string text;
    std::string caption;
    Icon icon;
    Buttons buttons;
};

// Answers message boxes from a script and remembers what they said.
class ScriptedDialogs : public shell::Dialogs {
public:
    explicit ScriptedDialogs(std::deque<Answer> answers = {}) : answers_(std::move(answers)) {}
    void Beep() override {}
    Answer MessageBox(const std::string& text, const std::string& caption, Icon icon,
                      Buttons buttons) override {
        shown.push_back({text, caption, icon, buttons});
        if (answers_.empty())
            return Answer::Ok;
        const Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    std::vector<Shown> shown;

private:
    std::deque<Answer> answers_;
};

const std::string FirstRunQuestion =
    "Registry language settings not available - resetting to Polish. Press Cancel to switch to "
    "English. \n\rNiedostępne ustawienia języka w rejestrze. Resetowanie języka na polski. "
    "Kliknij Anuluj by przełączyć na angielski.";
const std::string BadLanguageQuestion =
    "Error reading language from registry - resetting to Polish. Press Cancel to switch to "
    "English. \n\rBłąd odczytu języka z rejestru. Resetowanie języka na polski. Kliknij Anuluj "
    "by przełączyć na angielski.";

std::string ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

void WriteText(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.data(), static_cast<qint64>(text.size()));
}

Settings NonDefault() {
    Settings settings;
    settings.DarkerBorderColors = false;
    settings.LogScale = true;
    settings.ShowClock = false;
    settings.LogBase = view::LogBase::Ln;
    settings.InterfaceLanguage = Language::English;
    settings.ScaleUnits = view::Units::Angstroms;
    settings.RulerColor = 255;
    settings.AbsorptionView = true;
    return settings;
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // A file of its own for every case, so that no case sees what another left.
    platform::IniStore FreshStore() {
        path_ = dir_.filePath(QStringLiteral("case%1/Iridane.ini").arg(++cases_));
        return platform::IniStore(path_.toStdString());
    }
    QTemporaryDir dir_;
    int cases_ = 0;
    QString path_ = dir_.filePath(QStringLiteral("Iridane/Iridane.ini"));
    platform::IniStore store_{path_.toStdString()};
};

TEST_F(SettingsStoreTest, RestoreReadsTheStoredTexts) {
    const auto with = [](auto change) {
        Settings settings;
        change(settings);
        return settings;
    };
    const struct {
        const char* name;
        std::optional<std::string> file;  // none: no settings file at all
        Settings start;
        Settings expected;
    } cases[] = {
        {"no file keeps the defaults", std::nullopt, Settings{}, Settings{}},
        {"no file keeps what was there", std::nullopt, NonDefault(), NonDefault()},
        {"everything stored", "[Settings]\nFormVersion=0\nCheckBox1_Checked=False\nCheckBox2_Checked=True\n"
                              "CheckBox4_Checked=False\nRadioGroup1_ItemIndex=1\nRadioGroup2_ItemIndex=1\n"
                              "RadioGroup3_ItemIndex=1\nPanel1_Color=255\nAbsorptionView=True\n",
         Settings{}, NonDefault()},
        {"booleans in any case", "[Settings]\nCheckBox2_Checked=true\nCheckBox1_Checked=fALSE\n", Settings{},
         with([](Settings& s) { s.LogScale = true; s.DarkerBorderColors = false; })},
        {"a boolean neither true nor false is left", "[Settings]\nCheckBox2_Checked=yes\nCheckBox4_Checked=1\n",
         Settings{}, Settings{}},
        {"blanks around a value do not count", "[Settings]\nCheckBox2_Checked=\" True \"\nRadioGroup3_ItemIndex=\" 1\"\n",
         Settings{}, with([](Settings& s) { s.LogScale = true; s.ScaleUnits = view::Units::Angstroms; })},
        {"an index above the last item is the last", "[Settings]\nRadioGroup1_ItemIndex=2\nRadioGroup3_ItemIndex=7\n",
         Settings{}, with([](Settings& s) {
             s.LogBase = view::LogBase::Ln;
             s.ScaleUnits = view::Units::Angstroms;
         })},
        {"a negative index is the default", "[Settings]\nRadioGroup1_ItemIndex=-1\nRadioGroup2_ItemIndex=-5\nRadioGroup3_ItemIndex=-1\n",
         NonDefault(), with([](Settings& s) {
             s = NonDefault();
             s.LogBase = view::LogBase::Log10;
             s.InterfaceLanguage = Language::Polish;
             s.ScaleUnits = view::Units::Nanometres;
         })},
        {"an index that is no number is 0", "[Settings]\nRadioGroup1_ItemIndex=ln\nRadioGroup3_ItemIndex=one\n",
         NonDefault(), with([](Settings& s) {
             s = NonDefault();
             s.LogBase = view::LogBase::Log10;
             s.ScaleUnits = view::Units::Nanometres;
         })},
        {"a junk colour keeps the ruler's", "[Settings]\nPanel1_Color=yellow\n", NonDefault(), NonDefault()},
        {"a colour beyond 32 bits keeps the ruler's", "[Settings]\nPanel1_Color=99999999999\n", Settings{}, Settings{}},
        {"an empty colour keeps the ruler's", "[Settings]\nPanel1_Color=\n", Settings{}, Settings{}},
        {"black is a colour", "[Settings]\nPanel1_Color=0\n", Settings{}, with([](Settings& s) { s.RulerColor = 0; })},
        {"a red ruler", "[Settings]\nPanel1_Color=255\n", Settings{}, with([](Settings& s) { s.RulerColor = 255; })},
        {"a system colour is negative", "[Settings]\nPanel1_Color=-16777201\n", Settings{},
         with([](Settings& s) { s.RulerColor = -16777201; })},
        {"a missing value keeps the field", "[Settings]\nRadioGroup3_ItemIndex=0\n", NonDefault(),
         with([](Settings& s) { s = NonDefault(); s.ScaleUnits = view::Units::Nanometres; })},
        {"a negative form version loads nothing", "[Settings]\nFormVersion=-1\nCheckBox2_Checked=True\nRadioGroup3_ItemIndex=1\n",
         Settings{}, Settings{}},
        {"a form version that is no number counts as 0", "[Settings]\nFormVersion=x\nCheckBox2_Checked=True\n",
         Settings{}, with([](Settings& s) { s.LogScale = true; })},
        {"values of another section do not count", "[Other]\nCheckBox2_Checked=True\n", Settings{}, Settings{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::IniStore store = FreshStore();
        if (c.file)
            WriteText(path_, *c.file);
        Settings settings = c.start;
        shell::RestoreSettings(settings, store);
        EXPECT_EQ(settings, c.expected);
    }
}

TEST_F(SettingsStoreTest, SaveWritesTheTextsInOrderTheAddedOnesLast) {
    ScriptedDialogs dialogs;
    Settings settings = NonDefault();
    settings.RulerColor = -16777201;
    ASSERT_TRUE(shell::SaveSettings(settings, store_, dialogs));
    EXPECT_EQ(ReadText(path_),
              "[Settings]\nFormVersion=0\nCheckBox1_Checked=False\nCheckBox2_Checked=True\n"
              "CheckBox4_Checked=False\nRadioGroup1_ItemIndex=1\nRadioGroup2_ItemIndex=1\n"
              "RadioGroup3_ItemIndex=1\nPanel1_Color=-16777201\nAbsorptionView=True\nInterfaceLanguageCode=en\n");
    ASSERT_TRUE(shell::SaveSettings(Settings{}, store_, dialogs));
    EXPECT_EQ(ReadText(path_),
              "[Settings]\nFormVersion=0\nCheckBox1_Checked=True\nCheckBox2_Checked=False\n"
              "CheckBox4_Checked=True\nRadioGroup1_ItemIndex=0\nRadioGroup2_ItemIndex=0\n"
              "RadioGroup3_ItemIndex=0\nPanel1_Color=65535\nAbsorptionView=False\nInterfaceLanguageCode=pl\n");
    EXPECT_TRUE(dialogs.shown.empty());
    Settings restored = NonDefault();
    shell::RestoreSettings(restored, store_);
    EXPECT_EQ(restored, Settings{});
}

// The two groups each keep their own choice: a mix of log base and units
// comes back as it went, under the stored indices older builds read.
TEST_F(SettingsStoreTest, LogBaseAndUnitsGoThroughTheStoreUnderTheirOwnIndex) {
    const struct {
        view::LogBase Base;
        view::Units Units;
        const char* LogIndex;
        const char* UnitsIndex;
    } cases[] = {
        {view::LogBase::Log10, view::Units::Nanometres, "0", "0"},
        {view::LogBase::Ln, view::Units::Nanometres, "1", "0"},
        {view::LogBase::Log10, view::Units::Angstroms, "0", "1"},
        {view::LogBase::Ln, view::Units::Angstroms, "1", "1"},
    };
    ScriptedDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("log ") + c.LogIndex + ", units " + c.UnitsIndex);
        platform::IniStore store = FreshStore();
        Settings settings;
        settings.LogBase = c.Base;
        settings.ScaleUnits = c.Units;
        ASSERT_TRUE(shell::SaveSettings(settings, store, dialogs));
        EXPECT_EQ(store.Value("RadioGroup1_ItemIndex"), c.LogIndex);
        EXPECT_EQ(store.Value("RadioGroup3_ItemIndex"), c.UnitsIndex);
        Settings restored = NonDefault();
        shell::RestoreSettings(restored, store);
        EXPECT_EQ(restored.LogBase, c.Base);
        EXPECT_EQ(restored.ScaleUnits, c.Units);
    }
}

TEST_F(SettingsStoreTest, SaveKeepsValuesAlreadyInTheStore) {
    WriteText(path_, "[Settings]\nWindowState=2\nFormVersion=-1\nRadioGroup2_ItemIndex=1\nCheckBox2_Checked=True\n\n[Other]\nx=1\n");
    ScriptedDialogs dialogs;
    Settings settings;
    shell::RestoreSettings(settings, store_);
    ASSERT_EQ(settings, Settings{}) << "a negative form version loads nothing";
    settings.InterfaceLanguage = shell::ReadStoredLanguage(settings, store_, dialogs, Language::Polish).value();
    ASSERT_EQ(settings.InterfaceLanguage, Language::English);
    settings.ScaleUnits = view::Units::Angstroms;
    ASSERT_TRUE(shell::SaveSettings(settings, store_, dialogs));
    const std::string text = ReadText(path_);
    EXPECT_NE(text.find("WindowState=2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("FormVersion=0\n"), std::string::npos) << "a save of a change writes 0 again: " << text;
    EXPECT_NE(text.find("RadioGroup3_ItemIndex=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("CheckBox2_Checked=True\n"), std::string::npos) << "not read, so not written over: " << text;
    EXPECT_NE(text.find("RadioGroup2_ItemIndex=1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[Other]\nx=1\n"), std::string::npos) << text;
}

// A value the run could not read keeps its default for the run, and the file
// keeps it until the user picks another value.
TEST_F(SettingsStoreTest, AnUnreadableValueIsNotWrittenOverUnlessTheUserChangesIt) {
    const struct {
        const char* name;
        std::string file;
        std::string kept;  // the line that must survive a save without a change
        std::function<void(Settings&)> change;
        std::string written;  // the line after the user's change
    } cases[] = {
        {"a colour that is a word", "[Settings]\nFormVersion=0\nPanel1_Color=yellow\n", "Panel1_Color=yellow\n",
         [](Settings& s) { s.RulerColor = 255; }, "Panel1_Color=255\n"},
        {"a colour beyond 32 bits", "[Settings]\nFormVersion=0\nPanel1_Color=99999999999\n",
         "Panel1_Color=99999999999\n", [](Settings& s) { s.RulerColor = 255; }, "Panel1_Color=255\n"},
        {"a negative form version", "[Settings]\nFormVersion=-1\nCheckBox2_Checked=True\nPanel1_Color=255\n",
         "CheckBox2_Checked=True\n", [](Settings& s) { s.LogScale = false; s.ShowClock = false; }, "CheckBox4_Checked=False\n"},
        {"a boolean that is a word", "[Settings]\nFormVersion=0\nCheckBox1_Checked=maybe\n", "CheckBox1_Checked=maybe\n",
         [](Settings& s) { s.DarkerBorderColors = false; }, "CheckBox1_Checked=False\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::IniStore store = FreshStore();
        WriteText(path_, c.file);
        ScriptedDialogs dialogs;
        Settings settings;
        shell::RestoreSettings(settings, store);
        EXPECT_EQ(settings.RulerColor, shell::Yellow) << "the default for the run";
        ASSERT_TRUE(shell::SaveSettings(settings, store, dialogs));
        EXPECT_NE(ReadText(path_).find(c.kept), std::string::npos) << ReadText(path_);
        c.change(settings);
        ASSERT_TRUE(shell::SaveSettings(settings, store, dialogs));
        EXPECT_NE(ReadText(path_).find(c.written), std::string::npos) << ReadText(path_);
    }
}

// Two instances on one file: each writes only what it changed, so neither
// undoes the other's choice with the value it read at its start.
TEST_F(SettingsStoreTest, TwoInstancesKeepEachOthersChanges) {
    WriteText(path_, "[Settings]\nFormVersion=0\nAbsorptionView=False\nCheckBox2_Checked=False\n");
    platform::IniStore first(path_.toStdString());
    platform::IniStore second(path_.toStdString());
    Settings a, b;
    shell::RestoreSettings(a, first);
    shell::RestoreSettings(b, second);
    ScriptedDialogs dialogs;
    a.AbsorptionView = true;
    ASSERT_TRUE(shell::SaveSettings(a, first, dialogs));
    b.LogScale = true;
    ASSERT_TRUE(shell::SaveSettings(b, second, dialogs));
    ASSERT_TRUE(shell::SaveSettings(a, first, dialogs)) << "the first exits after the second";
    Settings restored;
    shell::RestoreSettings(restored, platform::IniStore(path_.toStdString()));
    EXPECT_TRUE(restored.AbsorptionView) << ReadText(path_);
    EXPECT_TRUE(restored.LogScale) << ReadText(path_);

    shell::ComparisonSettings rows = shell::RestoreComparison(first);
    shell::ComparisonSettings otherRows = shell::RestoreComparison(second);
    rows.Rows[0].Z = 26;
    otherRows.RowCount = 3;
    ASSERT_TRUE(shell::SaveComparison(rows, first, dialogs));
    ASSERT_TRUE(shell::SaveComparison(otherRows, second, dialogs));
    const shell::ComparisonSettings both = shell::RestoreComparison(platform::IniStore(path_.toStdString()));
    EXPECT_EQ(both.Rows[0].Z, 26);
    EXPECT_EQ(both.RowCount, 3);
}

// A settings file that cannot be read is not a first start: no question, the
// system's language, and nothing written over it.
TEST_F(SettingsStoreTest, AnUnreadableStoreAsksNothingAndWritesNothing) {
    ASSERT_TRUE(QDir().mkpath(path_)) << "a folder where the file belongs";
    ScriptedDialogs dialogs;
    Settings settings;
    EXPECT_EQ(shell::ReadStoredLanguage(settings, store_, dialogs, Language::German), Language::German);
    EXPECT_EQ(settings.InterfaceLanguage, Language::German);
    EXPECT_TRUE(dialogs.shown.empty());
    settings.LogScale = true;
    EXPECT_TRUE(shell::SaveSettings(settings, store_, dialogs));
    EXPECT_TRUE(dialogs.shown.empty());
    EXPECT_TRUE(QFileInfo(path_).isDir());
    EXPECT_NE(store_.Fault().find(path_.toStdString()), std::string::npos) << store_.Fault();
}

TEST_F(SettingsStoreTest, FirstRunAsksForTheLanguageAndStoresTheAnswer) {
    const struct {
        Answer answer;
        Language language;
        std::string index;
        std::string code;
    } cases[] = {{Answer::Ok, Language::Polish, "0", "pl"}, {Answer::Cancel, Language::English, "1", "en"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        platform::IniStore store = FreshStore();
        ScriptedDialogs dialogs({c.answer});
        Settings settings;
        settings.InterfaceLanguage = Language::German;
        EXPECT_EQ(shell::ReadStoredLanguage(settings, store, dialogs, Language::English), c.language);
        EXPECT_EQ(settings.InterfaceLanguage, c.language);
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, FirstRunQuestion);
        EXPECT_EQ(dialogs.shown[0].caption, "");
        EXPECT_EQ(dialogs.shown[0].icon, Icon::Information);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(ReadText(path_),
                  "[Settings]\nRadioGroup2_ItemIndex=" + c.index + "\nInterfaceLanguageCode=" + c.code + "\n");
    }
}

TEST_F(SettingsStoreTest, AStoredLanguageOtherThanZeroOrOneIsAskedFor) {
    const struct {
        const char* name;
        std::string file;
        Answer answer;
        Language language;  // returned
        std::string index;  // stored
        bool asked;
    } cases[] = {
        {"English", "[Settings]\nRadioGroup2_ItemIndex=1\n", Answer::Ok, Language::English, "1", false},
        {"Polish", "[Settings]\nRadioGroup2_ItemIndex=0\n", Answer::Cancel, Language::Polish, "0", false},
        {"two", "[Settings]\nRadioGroup2_ItemIndex=2\n", Answer::Ok, Language::Polish, "0", true},
        {"a leading blank", "[Settings]\nRadioGroup2_ItemIndex=\" 1\"\n", Answer::Cancel, Language::English, "1", true},
        {"empty", "[Settings]\nRadioGroup2_ItemIndex=\n", Answer::Cancel, Language::English, "1", true},
        {"missing while the section exists", "[Settings]\nFormVersion=0\n", Answer::Ok, Language::Polish, "0", true},
        {"a byte array", "[Settings]\nRadioGroup2_ItemIndex=@ByteArray(1)\n", Answer::Cancel, Language::English, "1",
         true},
        {"a typed number", "[Settings]\nRadioGroup2_ItemIndex=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", Answer::Ok,
         Language::Polish, "0", true},
        {"a code that agrees with the index", "[Settings]\nRadioGroup2_ItemIndex=1\nInterfaceLanguageCode=de\n",
         Answer::Ok, Language::German, "1", false},
        {"a code with a bad index", "[Settings]\nRadioGroup2_ItemIndex=7\nInterfaceLanguageCode=uk\n", Answer::Cancel,
         Language::English, "1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::IniStore store = FreshStore();
        WriteText(path_, c.file);
        ScriptedDialogs dialogs({c.answer});
        Settings settings;
        settings.InterfaceLanguage = Language::Ukrainian;  // left as it is unless an answer is written
        EXPECT_EQ(shell::ReadStoredLanguage(settings, store, dialogs, Language::English), c.language);
        EXPECT_EQ(store.Value("RadioGroup2_ItemIndex"), c.index);
        if (!c.asked) {
            EXPECT_TRUE(dialogs.shown.empty());
            EXPECT_EQ(settings.InterfaceLanguage, Language::Ukrainian) << "only a written answer sets the field";
            continue;
        }
        ASSERT_EQ(dialogs.shown.size(), 1u);
        EXPECT_EQ(dialogs.shown[0].text, BadLanguageQuestion);
        EXPECT_EQ(dialogs.shown[0].caption, "");
        EXPECT_EQ(dialogs.shown[0].icon, Icon::Warning);
        EXPECT_EQ(dialogs.shown[0].buttons, Buttons::OkCancel);
        EXPECT_EQ(settings.InterfaceLanguage, c.language);
        EXPECT_EQ(store.Value("InterfaceLanguageCode"), std::string(shell::LanguageCode(c.language)));
    }
}

// The question offers Polish and English only: a German or Ukrainian system is
// not asked, and its language is stored at once.
TEST_F(SettingsStoreTest, AFirstStartInAGermanOrUkrainianLocaleTakesItWithoutAsking) {
    const struct {
        Language system;
        bool asked;
        std::string code;
    } cases[] = {{Language::German, false, "de"}, {Language::Ukrainian, false, "uk"},
                 {Language::English, true, "pl"},  {Language::Polish, true, "pl"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(shell::LanguageCode(c.system)));
        platform::IniStore store = FreshStore();
        ScriptedDialogs dialogs({Answer::Ok});
        Settings settings;
        const std::optional<Language> read = shell::ReadStoredLanguage(settings, store, dialogs, c.system);
        ASSERT_TRUE(read.has_value());
        const Language language = *read;
        EXPECT_EQ(dialogs.shown.size(), c.asked ? 1u : 0u);
        EXPECT_EQ(std::string(shell::LanguageCode(language)), c.code);
        EXPECT_EQ(settings.InterfaceLanguage, language);
        EXPECT_EQ(store.Value("InterfaceLanguageCode"), c.code);
        EXPECT_EQ(store.Value("RadioGroup2_ItemIndex"), c.code == "pl" ? "0" : "1");
    }
    // Only the first start: a stored language that is no language is asked for as before.
    platform::IniStore store = FreshStore();
    WriteText(path_, "[Settings]\nRadioGroup2_ItemIndex=9\n");
    ScriptedDialogs dialogs({Answer::Ok});
    Settings settings;
    EXPECT_EQ(shell::ReadStoredLanguage(settings, store, dialogs, Language::German), Language::Polish);
    EXPECT_EQ(dialogs.shown.size(), 1u);
}

// The code names every language; the index keeps 0 Polish and 1 English, which
// is what a build that knows only the index reads (German and Ukrainian as English).
TEST_F(SettingsStoreTest, TheLanguageCodeIsReadFirstAndTheIndexKeepsItsMeaning) {
    const struct {
        const char* name;
        std::string file;
        std::optional<Language> language;
    } cases[] = {
        {"no store", "", std::nullopt},
        {"German", "[Settings]\nRadioGroup2_ItemIndex=1\nInterfaceLanguageCode=de\n", Language::German},
        {"Ukrainian, blanks around the code", "[Settings]\nRadioGroup2_ItemIndex=1\nInterfaceLanguageCode=\" uk \"\n",
         Language::Ukrainian},
        {"the code alone", "[Settings]\nInterfaceLanguageCode=pl\n", Language::Polish},
        {"an older build switched to Polish since", "[Settings]\nRadioGroup2_ItemIndex=0\nInterfaceLanguageCode=de\n",
         Language::Polish},
        {"an older build switched to English since", "[Settings]\nRadioGroup2_ItemIndex=1\nInterfaceLanguageCode=pl\n",
         Language::English},
        {"a code the program does not know", "[Settings]\nRadioGroup2_ItemIndex=1\nInterfaceLanguageCode=fr\n",
         Language::English},
        {"the index alone", "[Settings]\nRadioGroup2_ItemIndex=0\n", Language::Polish},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::IniStore store = FreshStore();
        if (!c.file.empty()) WriteText(path_, c.file);
        EXPECT_EQ(shell::StoredLanguage(store), c.language);
        Settings settings;
        settings.InterfaceLanguage = Language::Ukrainian;
        shell::RestoreSettings(settings, store);
        EXPECT_EQ(settings.InterfaceLanguage, c.language.value_or(Language::Ukrainian));
    }

    ScriptedDialogs dialogs;
    for (const auto& [language, index, code] :
         {std::tuple{Language::German, "1", "de"}, std::tuple{Language::Ukrainian, "1", "uk"},
          std::tuple{Language::Polish, "0", "pl"}, std::tuple{Language::English, "1", "en"}}) {
        Settings settings;
        settings.InterfaceLanguage = language;
        ASSERT_TRUE(shell::SaveSettings(settings, store_, dialogs));
        EXPECT_EQ(store_.Value("RadioGroup2_ItemIndex"), index);
        EXPECT_EQ(store_.Value("InterfaceLanguageCode"), code);
        Settings restored;
        shell::RestoreSettings(restored, store_);
        EXPECT_EQ(restored.InterfaceLanguage, language);
    }
}

TEST(LanguageOfLocale, TheLanguagePartOfTheLocaleName) {
    const std::pair<const char*, Language> cases[] = {
        {"pl_PL.UTF-8", Language::Polish}, {"pl", Language::Polish},           {"de_AT.UTF-8@euro", Language::German},
        {"de-CH", Language::German},       {"uk_UA.UTF-8", Language::Ukrainian}, {"en_GB.UTF-8", Language::English},
        {"C", Language::English},          {"", Language::English},             {"fr_FR", Language::English},
        {"dex", Language::English},        {"ukr", Language::English},
    };
    for (const auto& [name, language] : cases) EXPECT_EQ(shell::LanguageOfLocale(name), language) << name;
    for (const Language language : shell::Languages)
        EXPECT_EQ(shell::LanguageOfCode(shell::LanguageCode(language)), language);
}

// XDG_CONFIG_HOME below a regular file: no folder can be made there, not even by root.
class UnwritableStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteText(dir_.filePath(QStringLiteral("file")), "a file, not a folder");
        if (const char* old = std::getenv("XDG_CONFIG_HOME"))
            old_ = old;
        setenv("XDG_CONFIG_HOME", dir_.filePath(QStringLiteral("file/config")).toLocal8Bit().constData(), 1);
    }
    void TearDown() override {
        if (old_)
            setenv("XDG_CONFIG_HOME", old_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    QTemporaryDir dir_;
    std::optional<std::string> old_;
};

TEST_F(UnwritableStoreTest, ReadingTheLanguageShowsTheMessageAndGivesNothing) {
    platform::IniStore store;
    ScriptedDialogs dialogs;
    Settings settings;
    EXPECT_EQ(shell::ReadStoredLanguage(settings, store, dialogs, Language::English), std::nullopt);
    ASSERT_EQ(dialogs.shown.size(), 2u) << "the first-run question, then the message";
    EXPECT_EQ(dialogs.shown[1].caption, "Error writing to HKEY_CURRENT_USER/Software/Iridane/");
    EXPECT_EQ(dialogs.shown[1].text,
              "Unable to write to the registry. Program terminated. Constact your system administrator. \r\nBłąd przy "
              "zapisie do rejestru. Program zakończony. Skontaktuj się z administratorem systemu. ");
}

TEST_F(UnwritableStoreTest, AFailedSaveShowsTheErrorUnderTheProgramsTitleAndGoesOn) {
    platform::IniStore store;
    ScriptedDialogs dialogs;
    EXPECT_FALSE(shell::SaveSettings(Settings{}, store, dialogs));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Iridane");
    EXPECT_EQ(dialogs.shown[0].buttons, Buttons::Ok);
    EXPECT_NE(dialogs.shown[0].text.find(store.Path()), std::string::npos) << dialogs.shown[0].text;
    Settings restored = NonDefault();
    shell::RestoreSettings(restored, store);
    EXPECT_EQ(restored, NonDefault()) << "nothing was stored";
}

}  // namespace

namespace {

// The comparison window's values: missing or unreadable ones keep the defaults
// (two rows: hydrogen and helium, then neon and sodium; neutral lines).
TEST_F(SettingsStoreTest, ComparisonValuesReadAsDefaultsWhenMissingOrUnreadable) {
    using shell::ComparisonSettings;
    const auto with = [](auto change) {
        ComparisonSettings settings;
        change(settings);
        return settings;
    };
    const struct {
        const char* name;
        const char* file;
        ComparisonSettings expected;
    } cases[] = {
        {"none stored", "[Settings]\nFormVersion=0\n", ComparisonSettings{}},
        {"all read", "[Settings]\nCompare_Rows=4\nCompare1_Element=26\nCompare1_Stages=01100\nCompare4_Element=99\n",
         with([](ComparisonSettings& s) {
             s.RowCount = 4;
             s.Rows[0].Z = 26;
             s.Rows[0].Stages = {false, true, true, false, false};
             s.Rows[3].Z = 99;
         })},
        {"out of range", "[Settings]\nCompare_Rows=5\nCompare1_Element=0\nCompare2_Element=100\n", ComparisonSettings{}},
        {"not numbers or digits", "[Settings]\nCompare_Rows=three\nCompare1_Element=H\nCompare1_Stages=10201\n"
                                  "Compare2_Stages=1000\n",
         ComparisonSettings{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::IniStore store = FreshStore();
        WriteText(path_, c.file);
        EXPECT_EQ(shell::RestoreComparison(store), c.expected);
    }
}

TEST_F(SettingsStoreTest, ComparisonValuesRoundTripBesideTheOthers) {
    shell::ComparisonSettings settings;
    settings.RowCount = 3;
    settings.Rows[2] = {11, {true, true, false, false, true}};
    ScriptedDialogs dialogs;
    ASSERT_TRUE(shell::SaveSettings(NonDefault(), store_, dialogs));
    ASSERT_TRUE(shell::SaveComparison(settings, store_, dialogs));
    EXPECT_EQ(shell::RestoreComparison(store_), settings);
    EXPECT_EQ(store_.Value("Compare3_Stages"), "11001");
    Settings restored;
    shell::RestoreSettings(restored, store_);
    EXPECT_EQ(restored, NonDefault()) << "the other values are kept";
}

}  // namespace
