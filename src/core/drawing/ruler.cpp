#include "core/drawing/ruler.h"

#include <cmath>
#include <cstdint>

#include "core/drawing/number_format.h"
#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr int TextTopAbovePanel = 15;
constexpr int SuffixRightMargin = 2;
constexpr int LongTickLength = 16;
constexpr int MediumTickLength = 8;
constexpr int ShortLinearTickLength = 4;
constexpr int ShortLogTickLength = 8;
constexpr int LabelRightMargin = 50;  // no label starts this close to the window's right edge
constexpr int LabelGap = 2;
constexpr int NoLabelYet = -3;
// The counter runs in hundredths of the decade; beyond this its values would not fit.
constexpr double CounterLimit = 4.0e18;

}  // namespace

void DrawRuler(const RulerInput& input, Canvas& canvas) {
    const Geometry& layout = input.Layout;
    const int clientWidth = layout.ClientWidth;
    const int stripBottom = layout.StripBottom;
    const int baseRow = layout.BaseRow();
    const int textTop = stripBottom - TextTopAbovePanel;

    canvas.FillRect(0, baseRow, clientWidth, stripBottom, Black);
    canvas.SetPenMode(PenMode::Copy);
    canvas.SetPenColor(input.RulerColor);
    canvas.TextOut(clientWidth - canvas.TextWidth(input.UnitSuffix) - SuffixRightMargin, textTop, input.UnitSuffix,
                   input.RulerColor);
    canvas.MoveTo(0, baseRow);
    canvas.LineTo(clientWidth - 1, baseRow);

    const view::Axis axis(input.ViewLeft, input.ViewRight, input.ScaleType, clientWidth);
    if (!axis.Valid()) return;

    double span = input.ViewRight - input.ViewLeft;
    int e = 0;
    while (span < 1.0 || span > 10.0) {
        if (span < 1.0) {
            span *= 10.0;
            ++e;
        } else {
            span *= 0.1;
            --e;
        }
    }
    const double decadeScale = std::pow(10.0, e);
    const double counterEnd = input.ViewRight * decadeScale * 100.0;
    const double counterStart = std::trunc(input.ViewLeft * decadeScale) * 100.0;
    if (!(std::fabs(counterEnd) < CounterLimit && std::fabs(counterStart) < CounterLimit)) return;

    const int longEnd = baseRow + LongTickLength;
    const int mediumEnd = baseRow + MediumTickLength;
    const int shortEnd = baseRow + (input.ScaleType == view::Scale::Linear ? ShortLinearTickLength : ShortLogTickLength);
    const int labelLimit = layout.WindowWidth - LabelRightMargin;
    int lastLabelRight = NoLabelYet;

    for (auto n = static_cast<std::int64_t>(counterStart); static_cast<double>(n) < counterEnd; ++n) {
        const bool isLong = n % 50 == 0;
        int tickEnd;
        if (isLong)
            tickEnd = longEnd;
        else if (n % 20 == 0)
            tickEnd = mediumEnd;
        else if (n % 10 == 0)
            tickEnd = shortEnd;
        else
            continue;

        const double value = static_cast<double>(n) / (decadeScale * 100.0);
        if (value < input.ViewLeft) continue;
        const double x = axis.WavelengthToX(value);
        const int column = static_cast<int>(x);
        canvas.MoveTo(column, baseRow);
        canvas.LineTo(column, tickEnd);

        if (isLong && x > lastLabelRight + LabelGap && x < labelLimit) {
            const std::string label = FormatGeneral(value, input.DecimalSeparator);
            canvas.TextOut(column, textTop, label, input.RulerColor);
            lastLabelRight = static_cast<int>(canvas.TextWidth(label) + x);
        }
    }
}

}  // namespace drawing
