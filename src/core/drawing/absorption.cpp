#include "core/drawing/absorption.h"

#include <vector>

namespace drawing {

namespace {

constexpr int FullAbsorption = 100;

int Absorbed(int channel, int brightness) { return channel * (FullAbsorption - brightness) / FullAbsorption; }

}  // namespace

Rgb AbsorbedColor(Rgb rainbow, std::int32_t level) {
    if (level == 0) return rainbow;
    // The clamped brightness is a whole number, so integer arithmetic truncates exactly.
    const int brightness = static_cast<int>(ClampedBrightness(level));
    return {Absorbed(rainbow.R, brightness), Absorbed(rainbow.G, brightness), Absorbed(rainbow.B, brightness)};
}

void DrawAbsorption(const RainbowInput& input, const Columns& columns, Canvas& canvas) {
    DrawRuler(input.Ruler, canvas);
    std::vector<Rgb> colors = RainbowColors(input);
    for (std::size_t x = 0; x < colors.size(); ++x) colors[x] = AbsorbedColor(colors[x], columns[x].Level);
    canvas.ColumnBand(input.Ruler.Layout.BandTop(), input.Ruler.Layout.BaseRow(), colors);
}

}  // namespace drawing
