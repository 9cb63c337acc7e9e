#include "core/drawing/lamp_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/drawing/spectrum.h"
#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr double TableFirstNm = 380.0;
constexpr double TableStepNm = 5.0;
constexpr double MinLineIntensity = 1.0;  // as the renderer counts a line
constexpr double MaxChannel = 255.0;

struct Tristimulus {
    double X, Y, Z;
};

// The CIE 1931 2° standard observer's colour-matching functions x̄, ȳ, z̄:
// the CIE's table at 5 nm steps, from 380 to 780 nm.
constexpr Tristimulus MatchingFunctions[] = {
    {0.001368, 0.000039, 0.006450001},            // 380
    {0.002236, 0.000064, 0.01054999},             // 385
    {0.004243, 0.00012, 0.02005001},              // 390
    {0.00765, 0.000217, 0.03621},                 // 395
    {0.01431, 0.000396, 0.06785001},              // 400
    {0.02319, 0.00064, 0.1102},                   // 405
    {0.04351, 0.00121, 0.2074},                   // 410
    {0.07763, 0.00218, 0.3713},                   // 415
    {0.13438, 0.004, 0.6456},                     // 420
    {0.21477, 0.0073, 1.0390501},                 // 425
    {0.2839, 0.0116, 1.3856},                     // 430
    {0.3285, 0.01684, 1.62296},                   // 435
    {0.34828, 0.023, 1.74706},                    // 440
    {0.34806, 0.0298, 1.7826},                    // 445
    {0.3362, 0.038, 1.77211},                     // 450
    {0.3187, 0.048, 1.7441},                      // 455
    {0.2908, 0.06, 1.6692},                       // 460
    {0.2511, 0.0739, 1.5281},                     // 465
    {0.19536, 0.09098, 1.28764},                  // 470
    {0.1421, 0.1126, 1.0419},                     // 475
    {0.09564, 0.13902, 0.8129501},                // 480
    {0.05795001, 0.1693, 0.6162},                 // 485
    {0.03201, 0.20802, 0.46518},                  // 490
    {0.0147, 0.2586, 0.3533},                     // 495
    {0.0049, 0.323, 0.272},                       // 500
    {0.0024, 0.4073, 0.2123},                     // 505
    {0.0093, 0.503, 0.1582},                      // 510
    {0.0291, 0.6082, 0.1117},                     // 515
    {0.06327, 0.71, 0.07824999},                  // 520
    {0.1096, 0.7932, 0.05725001},                 // 525
    {0.1655, 0.862, 0.04216},                     // 530
    {0.2257499, 0.9148501, 0.02984},              // 535
    {0.2904, 0.954, 0.0203},                      // 540
    {0.3597, 0.9803, 0.0134},                     // 545
    {0.4334499, 0.9949501, 0.008749999},          // 550
    {0.5120501, 1.0, 0.005749999},                // 555
    {0.5945, 0.995, 0.0039},                      // 560
    {0.6784, 0.9786, 0.002749999},                // 565
    {0.7621, 0.952, 0.0021},                      // 570
    {0.8425, 0.9154, 0.0018},                     // 575
    {0.9163, 0.87, 0.001650001},                  // 580
    {0.9786, 0.8163, 0.0014},                     // 585
    {1.0263, 0.757, 0.0011},                      // 590
    {1.0567, 0.6949, 0.001},                      // 595
    {1.0622, 0.631, 0.0008},                      // 600
    {1.0456, 0.5668, 0.0006},                     // 605
    {1.0026, 0.503, 0.00034},                     // 610
    {0.9384, 0.4412, 0.00024},                    // 615
    {0.8544499, 0.381, 0.00019},                  // 620
    {0.7514, 0.321, 0.0001},                      // 625
    {0.6424, 0.265, 0.00004999999},               // 630
    {0.5419, 0.217, 0.00003},                     // 635
    {0.4479, 0.175, 0.00002},                     // 640
    {0.3608, 0.1382, 0.00001},                    // 645
    {0.2835, 0.107, 0.0},                         // 650
    {0.2187, 0.0816, 0.0},                        // 655
    {0.1649, 0.061, 0.0},                         // 660
    {0.1212, 0.04458, 0.0},                       // 665
    {0.0874, 0.032, 0.0},                         // 670
    {0.0636, 0.0232, 0.0},                        // 675
    {0.04677, 0.017, 0.0},                        // 680
    {0.0329, 0.01192, 0.0},                       // 685
    {0.0227, 0.00821, 0.0},                       // 690
    {0.01584, 0.005723, 0.0},                     // 695
    {0.01135916, 0.004102, 0.0},                  // 700
    {0.008110916, 0.002929, 0.0},                 // 705
    {0.005790346, 0.002091, 0.0},                 // 710
    {0.004109457, 0.001484, 0.0},                 // 715
    {0.002899327, 0.001047, 0.0},                 // 720
    {0.00204919, 0.00074, 0.0},                   // 725
    {0.001439971, 0.00052, 0.0},                  // 730
    {0.0009999493, 0.0003611, 0.0},               // 735
    {0.0006900786, 0.0002492, 0.0},               // 740
    {0.0004760213, 0.0001719, 0.0},               // 745
    {0.0003323011, 0.00012, 0.0},                 // 750
    {0.0002348261, 0.0000848, 0.0},               // 755
    {0.0001661505, 0.00006, 0.0},                 // 760
    {0.000117413, 0.0000424, 0.0},                // 765
    {0.00008307527, 0.00003, 0.0},                // 770
    {0.00005870652, 0.0000212, 0.0},              // 775
    {0.00004150994, 0.00001499, 0.0},             // 780
};
constexpr std::size_t TableRows = std::size(MatchingFunctions);
constexpr double TableLastNm = TableFirstNm + TableStepNm * (TableRows - 1);
static_assert(TableLastNm == 780.0);

// Linear between the two tabulated wavelengths around lambda (TableFirstNm..TableLastNm).
Tristimulus MatchingAt(double lambdaNm) {
    const double position = (lambdaNm - TableFirstNm) / TableStepNm;
    const auto below = std::min(static_cast<std::size_t>(position), TableRows - 2);
    const double t = position - static_cast<double>(below);
    const Tristimulus& a = MatchingFunctions[below];
    const Tristimulus& b = MatchingFunctions[below + 1];
    return {a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
}

// The IEC 61966-2-1 transfer curve: linear light to the encoded sRGB value.
double TransferCurve(double linear) {
    if (linear <= 0.0031308) return 12.92 * linear;
    return 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

int EightBits(double linear) { return static_cast<int>(std::lround(TransferCurve(linear) * MaxChannel)); }

}  // namespace

std::optional<Rgb> LampColour(std::span<const EmissionLine> lines) {
    Tristimulus sum{0.0, 0.0, 0.0};
    bool anyVisible = false;
    for (const EmissionLine& line : lines) {
        if (!(line.WavelengthNm >= TableFirstNm && line.WavelengthNm <= TableLastNm)) continue;
        const double intensity = line.Intensity >= MinLineIntensity ? line.Intensity : MinLineIntensity;
        const Tristimulus m = MatchingAt(line.WavelengthNm);
        sum = {sum.X + intensity * m.X, sum.Y + intensity * m.Y, sum.Z + intensity * m.Z};
        anyVisible = true;
    }
    if (!anyVisible) return std::nullopt;

    // IEC 61966-2-1 XYZ to linear sRGB.
    double r = 3.2406 * sum.X - 1.5372 * sum.Y - 0.4986 * sum.Z;
    double g = -0.9689 * sum.X + 1.8758 * sum.Y + 0.0415 * sum.Z;
    double b = 0.0557 * sum.X - 0.2040 * sum.Y + 1.0570 * sum.Z;

    // Out of gamut: the least white that makes every channel non-negative.
    const double smallest = std::min({r, g, b});
    if (smallest < 0.0) {
        r -= smallest;
        g -= smallest;
        b -= smallest;
    }
    // x̄ is positive all through the table, so X is, and a non-negative XYZ other
    // than black never maps to a grey of zero or less: the largest channel is above 0.
    const double largest = std::max({r, g, b});
    return Rgb{EightBits(r / largest), EightBits(g / largest), EightBits(b / largest)};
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
