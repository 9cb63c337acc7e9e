#include "core/drawing/absorption.h"

#include <vector>

#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr int FullAbsorption = 100;
constexpr Rgb LetterColour{255, 255, 255};
constexpr int LetterTopMargin = 2;
constexpr int LetterHeight = 14;
constexpr int TickLength = 10;
constexpr int LetterGap = 2;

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

void DrawLetterMarks(const RulerInput& ruler, view::Units units, std::span<const LetterMark> marks, Canvas& canvas) {
    const view::Axis axis(ruler.ViewLeft, ruler.ViewRight, ruler.ScaleType, ruler.Layout.ClientWidth);
    if (!axis.Valid()) return;
    const double perNm = units == view::Units::Nanometres ? 1.0 : view::NmToAngstrom;
    const int top = ruler.Layout.BandTop() + LetterTopMargin;
    int lastRight = -LetterGap - 1;
    canvas.SetPenMode(PenMode::Copy);
    for (const LetterMark& mark : marks) {
        const double w = mark.Nm * perNm;
        if (!(w > ruler.ViewLeft && w < ruler.ViewRight)) continue;
        const int column = axis.WavelengthToColumn(w);
        const int width = canvas.TextWidth(mark.Text);
        const int left = column - width / 2;
        if (left < lastRight + LetterGap || left < 0 || left + width > ruler.Layout.ClientWidth) continue;
        canvas.TextOut(left, top, mark.Text, LetterColour);
        canvas.SetPenColor(LetterColour);
        canvas.VerticalLine(column, top + LetterHeight, top + LetterHeight + TickLength);
        lastRight = left + width;
    }
}

}  // namespace drawing
