#include "core/measured/reference.h"

#include "core/view/axis.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace measured {
namespace {


bool ByWavelength(const ReferenceLine& a, const ReferenceLine& b) { return a.Nm < b.Nm; }

}  // namespace

std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, const catalogue::Stages& stages) {
    std::vector<ReferenceLine> out;
    for (const catalogue::SpectralLine& line : lines) {
        const int stage = line.Stage - '0';
        if (!catalogue::HasStage(stages, stage)) continue;
        if (!(line.Wavelength > 0.0)) continue;
        out.push_back({view::ToNm(line.Wavelength, view::Units::Angstroms), line.Intensity > 1.0 ? line.Intensity : 1.0, stage});
    }
    std::stable_sort(out.begin(), out.end(), ByWavelength);
    return out;
}

}  // namespace measured
