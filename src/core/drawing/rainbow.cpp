#include "core/drawing/rainbow.h"

#include <algorithm>

#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr double WhiteLightBrightness = 100.0;

}  // namespace

std::vector<Rgb> RainbowColors(const RainbowInput& input) {
    const RulerInput& view = input.Ruler;
    const view::Axis axis(view.ViewLeft, view.ViewRight, view.ScaleType, view.Layout.ClientWidth);
    if (!axis.Valid()) return {};

    const ColorModel model;
    const double unitToNm = input.ScaleUnits == view::Units::Nanometres ? 1.0 : view::AngstromToNm;
    const double leftNm = view.ViewLeft * unitToNm, rightNm = view.ViewRight * unitToNm;
    std::vector<Rgb> colors(static_cast<std::size_t>(std::clamp(view.Layout.ClientWidth, 0, ColumnCount)));
    for (std::size_t x = 0; x < colors.size(); ++x)
        colors[x] = WavelengthColor(model, axis.ColumnToWavelength(static_cast<double>(x)) * unitToNm,
                                    WhiteLightBrightness, leftNm, rightNm, input.Switches);
    return colors;
}

void DrawRainbow(const RainbowInput& input, Canvas& canvas) {
    DrawRuler(input.Ruler, canvas);
    const std::vector<Rgb> colors = RainbowColors(input);
    canvas.ColumnBand(input.Ruler.Layout.BandTop(), input.Ruler.Layout.BaseRow(), colors);
}

}  // namespace drawing
