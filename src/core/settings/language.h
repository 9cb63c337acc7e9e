#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace shell {

// The interface languages. English is the source language of every text; the
// others are translations, found by their code.
enum class Language { Polish, English, German, Ukrainian };

constexpr std::array<Language, 4> Languages{Language::Polish, Language::English, Language::German,
                                            Language::Ukrainian};

// The ISO 639-1 code ("pl", "en", "de", "uk"), which names the translation files.
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// The language of a locale name such as "de_AT.UTF-8", "uk" or "C": Polish,
// German or Ukrainian where its language part says so, English otherwise.
Language LanguageOfLocale(std::string_view localeName);

}  // namespace shell
