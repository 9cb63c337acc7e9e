#include "core/settings/settings.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace shell {

namespace {

const std::string FormVersionName = "FormVersion";
// The language as an older build reads it, 0 Polish and 1 English; the code
// names every language. A build that knows only the index writes it alone.
const std::string LanguageName = "RadioGroup2_ItemIndex";
const std::string LanguageCodeName = "InterfaceLanguageCode";
const std::string ErrorCaption = "Iridane";

const std::string FirstRunQuestion =
    "Registry language settings not available - resetting to Polish. Press Cancel to switch to "
    "English. \n\r"
    "Niedostępne ustawienia języka w rejestrze. Resetowanie języka na polski. Kliknij Anuluj by "
    "przełączyć na angielski.";
const std::string BadLanguageQuestion =
    "Error reading language from registry - resetting to Polish. Press Cancel to switch to "
    "English. \n\r"
    "Błąd odczytu języka z rejestru. Resetowanie języka na polski. Kliknij Anuluj by przełączyć "
    "na angielski.";
const std::string UnwritableStoreText =
    "Unable to write to the registry. Program terminated. Constact your system administrator. "
    "\r\n"
    "Błąd przy zapisie do rejestru. Program zakończony. Skontaktuj się z administratorem "
    "systemu. ";
const std::string UnwritableStoreCaption = "Error writing to HKEY_CURRENT_USER/Software/Iridane/";

// One stored value: its name and the field it binds, in the order saves and
// restores walk them.
struct BoolField {
    const char* name;
    bool Settings::*field;
};
// A two-item radio group: its items in the order of their stored index.
template <typename Choice>
struct ChoiceField {
    const char* name;
    Choice Settings::*field;
    std::array<Choice, 2> items;
};

constexpr BoolField BoolFields[] = {
    {"CheckBox1_Checked", &Settings::DarkerBorderColors},
    {"CheckBox2_Checked", &Settings::LogScale},
    {"CheckBox4_Checked", &Settings::ShowClock},
};
// The language's index (RadioGroup2_ItemIndex) is written between these two.
constexpr ChoiceField<view::LogBase> LogBaseField{
    "RadioGroup1_ItemIndex", &Settings::LogBase, {view::LogBase::Log10, view::LogBase::Ln}};
constexpr ChoiceField<view::Units> ScaleUnitsField{
    "RadioGroup3_ItemIndex", &Settings::ScaleUnits, {view::Units::Nanometres, view::Units::Angstroms}};
constexpr const char* ColorName = "Panel1_Color";
// Values added after the first eight, written after them.
constexpr BoolField AddedBoolFields[] = {
    {"AbsorptionView", &Settings::AbsorptionView},
};

// The comparison window's values: "Compare_Rows", then "Compare1_Element" (an
// atomic number) and "Compare1_Stages" (five 0/1 digits, neutral first) per row.
constexpr const char* CompareRowsName = "Compare_Rows";
constexpr int MaxAtomicNumber = 99;

std::string CompareName(int row, const char* what) { return "Compare" + std::to_string(row + 1) + "_" + what; }

std::string StagesText(const catalogue::Stages& stages) {
    std::string text;
    for (bool ticked : stages) text += ticked ? '1' : '0';
    return text;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

bool EqualNoCase(const std::string& text, const std::string& word) {
    return std::equal(text.begin(), text.end(), word.begin(), word.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Blanks and control characters around a value do not count.
std::string Trimmed(const std::string& text) {
    const auto kept = [](char c) { return static_cast<unsigned char>(c) > ' '; };
    const auto first = std::find_if(text.begin(), text.end(), kept);
    const auto last = std::find_if(text.rbegin(), text.rend(), kept).base();
    return first < last ? std::string(first, last) : std::string();
}

// A whole 32-bit number, or nothing for any other text.
std::optional<std::int32_t> ReadableNumber(const std::string& text) {
    std::int32_t number = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// A whole 32-bit number, or 0 for any other text.
std::int32_t WholeNumber(const std::string& text) { return ReadableNumber(text).value_or(0); }

// Radio groups have two items; a stored value outside them reads as the first
// (below) or the last (above).
int RadioIndex(std::int32_t stored) { return stored < 0 ? 0 : std::min(stored, 1); }

// Reads a stored value: the store's file as it is now, or as this run first read it.
using Lookup = std::function<std::optional<std::string>(const std::string&)>;

Lookup CurrentValues(const KeyValueStore& store) {
    return [&store](const std::string& name) { return store.Value(name); };
}
Lookup LoadedValues(const KeyValueStore& store) {
    return [&store](const std::string& name) { return store.LoadedValue(name); };
}

std::string StoredText(const Lookup& store, const std::string& name, const std::string& current) {
    return Trimmed(store(name).value_or(current));
}

template <typename Choice>
std::string ChoiceIndexText(const ChoiceField<Choice>& stored, Choice choice) {
    return choice == stored.items[1] ? "1" : "0";
}

template <typename Choice>
void RestoreChoice(Settings& settings, const Lookup& store, const ChoiceField<Choice>& stored) {
    const std::string text = StoredText(store, stored.name, ChoiceIndexText(stored, settings.*stored.field));
    settings.*stored.field = stored.items[static_cast<std::size_t>(RadioIndex(WholeNumber(text)))];
}

// An older build knows only Polish and English: every other language reads there as English.
std::string LanguageIndexText(Language language) { return language == Language::Polish ? "0" : "1"; }

std::vector<std::pair<std::string, std::string>> LanguageValues(Language language) {
    return {{LanguageName, LanguageIndexText(language)}, {LanguageCodeName, std::string(LanguageCode(language))}};
}

// The code counts where the index agrees with it: an older build that switched
// to Polish or English rewrote the index alone, and its choice is the later one.
std::optional<Language> StoredLanguageCode(const Lookup& store) {
    const std::optional<std::string> code = store(LanguageCodeName);
    const std::optional<Language> language = code ? LanguageOfCode(Trimmed(*code)) : std::nullopt;
    if (!language) return std::nullopt;
    const std::optional<std::string> index = store(LanguageName);
    if (index && *index != LanguageIndexText(*language)) return std::nullopt;
    return language;
}

// Nothing when the store cannot be written, which is said.
std::optional<Language> WriteLanguage(Settings& settings, KeyValueStore& store, Dialogs& dialogs, Language language) {
    if (!store.Write(LanguageValues(language)).empty()) {
        dialogs.MessageBox(UnwritableStoreText, UnwritableStoreCaption, Icon::Warning, Buttons::Ok);
        return std::nullopt;
    }
    settings.InterfaceLanguage = language;
    return language;
}

Language AnsweredLanguage(Answer answer) { return answer == Answer::Ok ? Language::Polish : Language::English; }

std::optional<Language> StoredLanguageFrom(const Lookup& store) {
    if (const std::optional<Language> language = StoredLanguageCode(store)) return language;
    const std::optional<std::string> index = store(LanguageName);
    if (!index) return std::nullopt;
    return RadioIndex(WholeNumber(Trimmed(*index))) == 0 ? Language::Polish : Language::English;
}

void RestoreFrom(Settings& settings, const Lookup& store) {
    if (WholeNumber(StoredText(store, FormVersionName, "0")) < 0)
        return;
    const auto restoreBool = [&](const BoolField& stored) {
        const std::string text = StoredText(store, stored.name, BoolText(settings.*stored.field));
        if (EqualNoCase(text, "False"))
            settings.*stored.field = false;
        else if (EqualNoCase(text, "True"))
            settings.*stored.field = true;
    };
    for (const BoolField& stored : BoolFields) restoreBool(stored);
    RestoreChoice(settings, store, LogBaseField);
    RestoreChoice(settings, store, ScaleUnitsField);
    if (const std::optional<Language> language = StoredLanguageFrom(store)) settings.InterfaceLanguage = *language;
    // A colour that is no 32-bit number is no colour: the ruler keeps its own.
    if (const auto colour = ReadableNumber(StoredText(store, ColorName, std::to_string(settings.RulerColor))))
        settings.RulerColor = *colour;
    for (const BoolField& stored : AddedBoolFields) restoreBool(stored);
}

// The record as it is stored, in the order saves walk it.
StoredValues ValuesOf(const Settings& settings) {
    StoredValues values{{FormVersionName, "0"}};
    for (const auto& [name, field] : BoolFields)
        values.emplace_back(name, BoolText(settings.*field));
    values.emplace_back(LogBaseField.name, ChoiceIndexText(LogBaseField, settings.LogBase));
    values.emplace_back(LanguageName, LanguageIndexText(settings.InterfaceLanguage));
    values.emplace_back(ScaleUnitsField.name, ChoiceIndexText(ScaleUnitsField, settings.ScaleUnits));
    values.emplace_back(ColorName, std::to_string(settings.RulerColor));
    for (const auto& [name, field] : AddedBoolFields)
        values.emplace_back(name, BoolText(settings.*field));
    values.emplace_back(LanguageCodeName, LanguageCode(settings.InterfaceLanguage));
    return values;
}

StoredValues ValuesOf(const ComparisonSettings& settings) {
    StoredValues values{{CompareRowsName, std::to_string(settings.RowCount)}};
    for (int i = 0; i < ComparisonSettings::MaxRows; ++i) {
        const ComparisonSettings::Row& row = settings.Rows[static_cast<std::size_t>(i)];
        values.emplace_back(CompareName(i, "Element"), std::to_string(row.Z));
        values.emplace_back(CompareName(i, "Stages"), StagesText(row.Stages));
    }
    return values;
}

ComparisonSettings ComparisonFrom(const Lookup& store) {
    ComparisonSettings settings;
    const std::int32_t rows = WholeNumber(StoredText(store, CompareRowsName, ""));
    if (rows >= ComparisonSettings::MinRows && rows <= ComparisonSettings::MaxRows) settings.RowCount = rows;
    for (int i = 0; i < ComparisonSettings::MaxRows; ++i) {
        ComparisonSettings::Row& row = settings.Rows[static_cast<std::size_t>(i)];
        const std::int32_t z = WholeNumber(StoredText(store, CompareName(i, "Element"), ""));
        if (z >= 1 && z <= MaxAtomicNumber) row.Z = z;
        const std::string stages = StoredText(store, CompareName(i, "Stages"), "");
        if (stages.size() == row.Stages.size() && stages.find_first_not_of("01") == std::string::npos)
            for (std::size_t s = 0; s < row.Stages.size(); ++s) row.Stages[s] = stages[s] == '1';
    }
    return settings;
}

// Writes what this run changed from what it read; the rest only where the store
// lacks it. So a second instance's saves stand, and a value this run could not
// read stays as the file has it until the user picks another.
bool SaveChanges(const StoredValues& now, const StoredValues& asRead, KeyValueStore& store, Dialogs& dialogs) {
    StoredValues changed;
    StoredValues kept;
    for (std::size_t i = 0; i < now.size(); ++i)
        (now[i].second == asRead[i].second ? kept : changed).push_back(now[i]);
    const auto version = std::find_if(kept.begin(), kept.end(), [](const auto& v) { return v.first == FormVersionName; });
    // Values written in this layout are read back by the next run.
    if (!changed.empty() && version != kept.end()) {
        changed.insert(changed.begin(), *version);
        kept.erase(version);
    }
    const std::string error = store.Update(changed, kept);
    if (error.empty())
        return true;
    dialogs.MessageBox(error, ErrorCaption, Icon::Warning, Buttons::Ok);
    return false;
}

}  // namespace

void RestoreSettings(Settings& settings, const KeyValueStore& store) { RestoreFrom(settings, CurrentValues(store)); }

bool SaveSettings(const Settings& settings, KeyValueStore& store, Dialogs& dialogs) {
    Settings asRead;
    RestoreFrom(asRead, LoadedValues(store));
    // The language is read on its own at start-up, whatever the form version says.
    asRead.InterfaceLanguage = StoredLanguageFrom(LoadedValues(store)).value_or(asRead.InterfaceLanguage);
    return SaveChanges(ValuesOf(settings), ValuesOf(asRead), store, dialogs);
}

ComparisonSettings RestoreComparison(const KeyValueStore& store) { return ComparisonFrom(CurrentValues(store)); }

bool SaveComparison(const ComparisonSettings& settings, KeyValueStore& store, Dialogs& dialogs) {
    return SaveChanges(ValuesOf(settings), ValuesOf(ComparisonFrom(LoadedValues(store))), store, dialogs);
}

std::optional<Language> StoredLanguage(const KeyValueStore& store) { return StoredLanguageFrom(CurrentValues(store)); }

std::optional<Language> ReadStoredLanguage(Settings& settings, KeyValueStore& store, Dialogs& dialogs,
                                           Language systemLanguage) {
    // Unreadable is not absent: no first-start question, and nothing written over the file.
    if (!store.Fault().empty()) {
        settings.InterfaceLanguage = systemLanguage;
        return systemLanguage;
    }
    if (!store.SectionExists()) {
        // The question is in Polish and English: a pupil whose system speaks another of the program's languages is not asked.
        Language chosen = systemLanguage;
        if (RowOf(systemLanguage).InFirstStartQuestion)
            chosen = AnsweredLanguage(dialogs.MessageBox(FirstRunQuestion, "", Icon::Information, Buttons::OkCancel));
        if (!WriteLanguage(settings, store, dialogs, chosen)) return std::nullopt;
    }
    if (const std::optional<Language> language = StoredLanguageCode(CurrentValues(store))) return *language;
    const std::string index = store.Value(LanguageName).value_or("");
    if (index != "0" && index != "1") {
        const Answer answer = dialogs.MessageBox(BadLanguageQuestion, "", Icon::Warning, Buttons::OkCancel);
        return WriteLanguage(settings, store, dialogs, AnsweredLanguage(answer));
    }
    return index == "0" ? Language::Polish : Language::English;
}

}  // namespace shell
