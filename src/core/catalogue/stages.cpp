#include "core/catalogue/stages.h"

namespace catalogue {

std::string_view RomanNumeral(int stage) {
    constexpr std::array<std::string_view, StageCount> Numerals{"I", "II", "III", "IV", "V"};
    return stage >= 1 && stage <= StageCount ? Numerals[static_cast<std::size_t>(stage - 1)] : std::string_view{};
}

std::string StagesText(const Stages& stages) {
    std::string text;
    for (int s = 1; s <= StageCount; ++s) {
        if (!HasStage(stages, s)) continue;
        if (!text.empty()) text += '+';
        text += RomanNumeral(s);
    }
    return text;
}

}  // namespace catalogue
