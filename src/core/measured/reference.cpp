#include "core/measured/reference.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace measured {
namespace {

constexpr double AngstromToNm = 0.1;
constexpr int HighestStage = 5;
constexpr std::array<std::string_view, HighestStage> StageNumerals = {"I", "II", "III", "IV", "V"};

bool ByWavelength(const ReferenceLine& a, const ReferenceLine& b) { return a.Nm < b.Nm; }

}  // namespace

std::string StageSetText(StageSet stages) {
    std::string text;
    for (int s = 1; s <= HighestStage; ++s) {
        if (!(stages & StageBit(s))) continue;
        if (!text.empty()) text += '+';
        text += StageNumerals[static_cast<std::size_t>(s - 1)];
    }
    return text;
}

std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, StageSet stages) {
    std::vector<ReferenceLine> out;
    for (const catalogue::SpectralLine& line : lines) {
        const int stage = line.Stage - '0';
        if (stage < 1 || stage > HighestStage || !(stages & StageBit(stage))) continue;
        if (!(line.Wavelength > 0.0)) continue;
        out.push_back({line.Wavelength * AngstromToNm, line.Intensity > 1.0 ? line.Intensity : 1.0, stage});
    }
    std::stable_sort(out.begin(), out.end(), ByWavelength);
    return out;
}

}  // namespace measured
