#include "core/drawing/lamp_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/colour/cie1931.h"
#include "core/drawing/spectrum.h"
#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr double MinLineIntensity = 1.0;  // as the renderer counts a line
constexpr double MaxChannel = 255.0;

// The IEC 61966-2-1 transfer curve: linear light to the encoded sRGB value.
double TransferCurve(double linear) {
    if (linear <= 0.0031308) return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

int EightBits(double linear) { return static_cast<int>(std::lround(TransferCurve(linear) * MaxChannel)); }

}  // namespace

Rgb DisplayColour(const colour::Tristimulus& xyz) {
    // IEC 61966-2-1 XYZ to linear sRGB.
    double r = 3.2406 * xyz.X - 1.5372 * xyz.Y - 0.4986 * xyz.Z;
    double g = -0.9689 * xyz.X + 1.8758 * xyz.Y + 0.0415 * xyz.Z;
    double b = 0.0557 * xyz.X - 0.2040 * xyz.Y + 1.0570 * xyz.Z;

    // Out of gamut: the least white that makes every channel non-negative.
    const double smallest = std::min({r, g, b});
    if (smallest < 0.0) {
        r -= smallest;
        g -= smallest;
        b -= smallest;
    }
    const double largest = std::max({r, g, b});
    if (!(largest > 0.0)) return {0, 0, 0};
    return Rgb{EightBits(r / largest), EightBits(g / largest), EightBits(b / largest)};
}

std::optional<Rgb> LampColour(std::span<const EmissionLine> lines) {
    colour::Tristimulus sum;
    bool anyVisible = false;
    for (const EmissionLine& line : lines) {
        if (!(line.WavelengthNm >= colour::ObserverFirstNm && line.WavelengthNm <= colour::ObserverLastNm)) continue;
        const double intensity = line.Intensity >= MinLineIntensity ? line.Intensity : MinLineIntensity;
        const colour::Tristimulus m = colour::MatchingAt(line.WavelengthNm);
        sum = {sum.X + intensity * m.X, sum.Y + intensity * m.Y, sum.Z + intensity * m.Z};
        anyVisible = true;
    }
    // x̄ is positive all through the table, so X is, and a non-negative XYZ other
    // than black never maps to a grey of zero or less.
    if (!anyVisible) return std::nullopt;
    return DisplayColour(sum);
}

bool MixesIntensityScales(const catalogue::Stages& stages) {
    return std::count(stages.begin(), stages.end(), true) > 1;
}

std::string HexColourText(Rgb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", colour.R, colour.G, colour.B);
    return text;
}

std::optional<Rgb> LampColourOfStages(std::span<const catalogue::SpectralLine> lines,
                                      const catalogue::Stages& stages) {
    std::vector<EmissionLine> emitted;
    for (const catalogue::SpectralLine& line : lines) {
        if (!StageTicked(line.Stage, stages)) continue;
        emitted.push_back({view::ToNm(line.Wavelength, view::Units::Angstroms), line.Intensity});
    }
    return LampColour(emitted);
}

}  // namespace drawing
