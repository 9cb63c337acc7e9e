#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace catalogue {

constexpr int StageCount = 5;

// Ionisation stages, ticked or tried: one flag per stage, the neutral atom (I) first.
using Stages = std::array<bool, StageCount>;
constexpr Stages NeutralStage{true, false, false, false, false};
constexpr Stages NeutralAndSinglyIonised{true, true, false, false, false};
constexpr Stages EveryStage{true, true, true, true, true};

// Whether stage s (1 neutral .. 5) is among them; false for any other number.
constexpr bool HasStage(const Stages& stages, int stage) {
    return stage >= 1 && stage <= StageCount && stages[static_cast<std::size_t>(stage - 1)];
}
constexpr Stages OnlyStage(int stage) {
    Stages only{};
    if (stage >= 1 && stage <= StageCount) only[static_cast<std::size_t>(stage - 1)] = true;
    return only;
}
constexpr bool AnyStage(const Stages& stages) {
    for (bool ticked : stages)
        if (ticked) return true;
    return false;
}

// The stage's Roman numeral, "I" to "V"; empty for any other number.
std::string_view RomanNumeral(int stage);
// "I", "I+II", "I+II+III"...: the stages' numerals joined by '+'.
std::string StagesText(const Stages& stages);

}  // namespace catalogue
