#include "core/settings/language.h"

namespace shell {

const LanguageRow& RowOf(Language language) {
    for (const LanguageRow& row : LanguageTable)
        if (row.Id == language) return row;
    return LanguageTable[static_cast<std::size_t>(Language::English)];
}

std::string_view LanguageCode(Language language) { return RowOf(language).Code; }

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
