#include "core/measured/fraunhofer.h"

#include <cmath>

#include "core/elements/elements.h"

namespace measured {
namespace {

// Wavelengths in standard air; the atomic ones are replaced by the catalogue's.
// The oxygen bands' strongest part, at a spectroscope's resolution, spans head to the extent given.
constexpr FraunhoferLine Lines[] = {
    {"A", 759.370, LineOrigin::EarthsAir, 0, 0, 4.0},
    {"B", 686.719, LineOrigin::EarthsAir, 0, 0, 1.8},
    {"C", 656.281, LineOrigin::Atom, 1, 1},
    {"D1", 589.592, LineOrigin::Atom, 11, 1},
    {"D2", 588.995, LineOrigin::Atom, 11, 1},
    {"E2", 527.039, LineOrigin::Atom, 26, 1},
    {"b1", 518.362, LineOrigin::Atom, 12, 1},
    {"b2", 517.270, LineOrigin::Atom, 12, 1},
    {"F", 486.134, LineOrigin::Atom, 1, 1},
    {"G", 430.790, LineOrigin::SolarBand, 0, 0, 0.0},
    {"G'", 434.047, LineOrigin::Atom, 1, 1},
    {"h", 410.175, LineOrigin::Atom, 1, 1},
    {"H", 396.847, LineOrigin::Atom, 20, 2},
    {"K", 393.366, LineOrigin::Atom, 20, 2},
};

}  // namespace

std::span<const FraunhoferLine> FraunhoferLines() { return Lines; }

FraunhoferLine WithCatalogueWavelength(const FraunhoferLine& line, std::span<const ReferenceLine> elementLines,
                                       double matchNm) {
    FraunhoferLine result = line;
    if (line.Origin != LineOrigin::Atom) return result;
    double nearest = matchNm;
    for (const ReferenceLine& candidate : elementLines) {
        const double distance = std::fabs(candidate.Nm - line.Nm);
        if (candidate.Stage == line.Stage && distance <= nearest) {
            nearest = distance;
            result.Nm = candidate.Nm;
        }
    }
    return result;
}

std::string FraunhoferName(const FraunhoferLine& line) {
    std::string name(line.Letter);
    switch (line.Origin) {
    case LineOrigin::EarthsAir:
        return name + " O2 (air)";
    case LineOrigin::SolarBand:
        return name + " CH";
    case LineOrigin::Atom:
        break;
    }
    const std::string_view symbol = elements::ElementTable.at(static_cast<std::size_t>(line.Z - 1)).Symbol;
    return name + ' ' + std::string(symbol) + ' ' + catalogue::StagesText(catalogue::OnlyStage(line.Stage));
}

}  // namespace measured
