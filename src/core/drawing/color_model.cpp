#include "core/drawing/color_model.h"

namespace drawing {

namespace {

constexpr double MaxBrightness = 100.0;
constexpr double MinBrightness = 1.0;
constexpr double DarkeningFloor = 0.3;
constexpr double DarkenedBelowNm = 420.0;
constexpr double DarkenedAboveNm = 700.0;

struct Fractions {
    double R, G, B;
};

Fractions BandColor(double lambda) {
    if (lambda < 440.0) return {(440.0 - lambda) / 60.0, 0.0, 1.0};
    if (lambda < 490.0) return {0.0, (lambda - 440.0) * 0.02, 1.0};
    if (lambda < 510.0) return {0.0, 1.0, (510.0 - lambda) * 0.05};
    if (lambda < 580.0) return {(lambda - 510.0) / 70.0, 1.0, 0.0};
    if (lambda < 645.0) return {1.0, (645.0 - lambda) / 65.0, 0.0};
    return {1.0, 0.0, 0.0};
}

double BorderFactor(double lambda, const ColorModel& model) {
    if (lambda > DarkenedAboveNm) return DarkeningFloor + (1.0 - DarkeningFloor) * (model.UpperBound - lambda) * 0.0125;
    if (lambda < DarkenedBelowNm) return DarkeningFloor + (1.0 - DarkeningFloor) * (lambda - model.LowerBound) * 0.025;
    return 1.0;
}

}  // namespace

double ClampedBrightness(double colorIntensity) {
    if (colorIntensity > MaxBrightness) return MaxBrightness;
    if (!(colorIntensity >= MinBrightness)) return MinBrightness;
    return colorIntensity;
}

Rgb WavelengthColor(const ColorModel& model, double lambdaNm, double colorIntensity, double viewLeftNm,
                    double viewRightNm, const ColorSwitches& switches) {
    const double intensity = ClampedBrightness(colorIntensity);
    if (lambdaNm < model.LowerBound || lambdaNm > model.UpperBound || !switches.Colouring) {
        const int v = static_cast<int>(255.0 * intensity * 0.01);
        return {v, v, v};
    }

    Fractions c = BandColor(lambdaNm);
    if (switches.DarkerBorderColors && viewLeftNm >= model.LowerBound && viewRightNm <= model.UpperBound) {
        const double f = BorderFactor(lambdaNm, model);
        c = {c.R * f, c.G * f, c.B * f};
    }
    c = {(c.R * intensity) * 0.01, (c.G * intensity) * 0.01, (c.B * intensity) * 0.01};
    return {static_cast<int>(c.R * 255.0), static_cast<int>(c.G * 255.0), static_cast<int>(c.B * 255.0)};
}

}  // namespace drawing
