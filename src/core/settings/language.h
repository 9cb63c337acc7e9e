#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace shell {

// The interface languages. English is the source language of every text; the
// others are translations, found by their code.
enum class Language { Polish, English, German, Ukrainian };

// One row a language, in the order the options dialog lists them. Adding a
// language adds its value above, its row here, its .ts file, its help page
// and its desktop and metainfo texts (i18n/README.md); nothing else.
struct LanguageRow {
    Language Id;
    std::string_view Code;        // ISO 639-1, which names the translation files
    std::string_view NativeName;  // UTF-8, as the language names itself
    // The first start asks in Polish and English which of the two to speak;
    // a system in another of the languages is not asked and speaks its own.
    bool InFirstStartQuestion;
};

constexpr std::array<LanguageRow, 4> LanguageTable{{
    {Language::Polish, "pl", "Polski", true},
    {Language::English, "en", "English", true},
    {Language::German, "de", "Deutsch", false},
    {Language::Ukrainian, "uk", "Українська", false},
}};

constexpr std::array<Language, LanguageTable.size()> Languages = [] {
    std::array<Language, LanguageTable.size()> all{};
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = LanguageTable[i].Id;
    return all;
}();

const LanguageRow& RowOf(Language language);

// The ISO 639-1 code ("pl", "en", "de", "uk"), which names the translation files.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// The language of a locale name such as "de_AT.UTF-8", "uk" or "C": Polish,
// German or Ukrainian where its language part says so, English otherwise.
Language LanguageOfLocale(std::string_view localeName);

}  // namespace shell
