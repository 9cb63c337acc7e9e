#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/measured/reference.h"

namespace measured {

// The ticked stages (neutral first) as a stage set, and back.
StageSet StageSetOf(const std::array<bool, 5>& ticked);
std::array<bool, 5> TickedStagesOf(StageSet stages);

// The reference of an automatic calibration as the user types it: symbols or
// atomic numbers separated by commas, in any case, each element once.
struct ReferenceText {
    std::vector<int> Elements;
    std::string Unknown;  // the first word that names no element; Elements is then empty
};
ReferenceText ParseReference(std::string_view text);

// The catalogue lines offered for a calibration point: with an estimate of
// the point's wavelength, the strongest within OfferedWithinNm of it; without
// one, the strongest in the visible range. At most OfferedCount, ascending, in nm.
constexpr double OfferedWithinNm = 5.0;
constexpr std::size_t OfferedCount = 12;
std::vector<double> OfferedLines(std::span<const ReferenceLine> lines, std::optional<double> estimateNm);

}  // namespace measured
