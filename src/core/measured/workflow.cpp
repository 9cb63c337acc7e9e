#include "core/measured/workflow.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/elements/elements.h"

namespace measured {
namespace {

constexpr double VisibleLowNm = 380.0;
constexpr double VisibleHighNm = 780.0;

std::string_view Trimmed(std::string_view word) {
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front()))) word.remove_prefix(1);
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) word.remove_suffix(1);
    return word;
}

std::optional<int> ElementOf(std::string_view word) {
    int z = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), z);
    if (error == std::errc() && end == word.data() + word.size())
        return z >= 1 && z <= elements::ElementCount ? std::optional<int>(z) : std::nullopt;
    for (const elements::ElementRow& row : elements::ElementTable) {
        const bool same = std::equal(word.begin(), word.end(), row.Symbol.begin(), row.Symbol.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return row.Z;
    }
    return std::nullopt;
}

}  // namespace

StageSet StageSetOf(const std::array<bool, 5>& ticked) {
    StageSet set = 0;
    for (std::size_t s = 0; s < ticked.size(); ++s)
        if (ticked[s]) set |= StageBit(static_cast<int>(s) + 1);
    return set;
}

std::array<bool, 5> TickedStagesOf(StageSet stages) {
    std::array<bool, 5> ticked{};
    for (std::size_t s = 0; s < ticked.size(); ++s) ticked[s] = (stages & StageBit(static_cast<int>(s) + 1)) != 0;
    return ticked;
}

ReferenceText ParseReference(std::string_view text) {
    ReferenceText result;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view word = Trimmed(text.substr(start, comma - start));
        start = comma + 1;
        if (word.empty()) continue;
        const std::optional<int> z = ElementOf(word);
        if (!z) return {{}, std::string(word)};
        if (std::find(result.Elements.begin(), result.Elements.end(), *z) == result.Elements.end())
            result.Elements.push_back(*z);
    }
    return result;
}

std::vector<double> OfferedLines(std::span<const ReferenceLine> lines, std::optional<double> estimateNm) {
    std::vector<ReferenceLine> near;
    for (const ReferenceLine& line : lines) {
        const bool offered = estimateNm ? std::abs(line.Nm - *estimateNm) <= OfferedWithinNm
                                        : line.Nm >= VisibleLowNm && line.Nm <= VisibleHighNm;
        if (offered) near.push_back(line);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.Intensity > b.Intensity; });
    if (near.size() > OfferedCount) near.resize(OfferedCount);
    std::vector<double> nm;
    for (const ReferenceLine& line : near) nm.push_back(line.Nm);
    std::sort(nm.begin(), nm.end());
    nm.erase(std::unique(nm.begin(), nm.end()), nm.end());
    return nm;
}

}  // namespace measured
