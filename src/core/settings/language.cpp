#include "core/settings/language.h"

namespace shell {

namespace {

constexpr std::string_view Codes[] = {"pl", "en", "de", "uk"};
static_assert(std::size(Codes) == Languages.size(), "one code per language");

}  // namespace

std::string_view LanguageCode(Language language) { return Codes[static_cast<std::size_t>(language)]; }

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (const Language language : Languages)
        if (LanguageCode(language) == code) return language;
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view localeName) {
    // The language part ends at the territory, the code set or the modifier: "de_AT.UTF-8@euro".
    const std::string_view code = localeName.substr(0, localeName.find_first_of("_-.@"));
    return LanguageOfCode(code).value_or(Language::English);
}

}  // namespace shell
