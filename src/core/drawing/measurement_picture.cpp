#include "core/drawing/measurement_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/measured/peaks.h"
#include "core/view/axis.h"

namespace drawing {
namespace {

constexpr Rgb Black{0, 0, 0};
constexpr Rgb CurveColour{255, 255, 255};
constexpr Rgb StickColour{90, 170, 255};
constexpr Rgb PeakColour{255, 80, 80};
constexpr Rgb CursorColour{80, 255, 80};
constexpr int PeakMark = 5;
constexpr int GraphHeadroom = 8;  // rows above the highest value, clear of the peak marks
constexpr char PixelSuffix[] = " px";
constexpr double StandOut = 3.0;  // noise deviations above the background that the band shows
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

constexpr int GraphTop = MeasurementBandRows;
constexpr int GraphBottom = MeasurementBandRows + MeasurementGraphRows - 1;

int GraphRow(double relative) {
    return GraphBottom - static_cast<int>(std::clamp(relative, 0.0, 1.0) * (MeasurementGraphRows - GraphHeadroom));
}

void MarkPeak(Canvas& canvas, int x, Rgb colour) {
    canvas.SetPenColor(colour);
    for (int dx = -PeakMark; dx <= PeakMark; ++dx) canvas.VerticalLine(x + dx, GraphTop, GraphTop + PeakMark - std::abs(dx) + 1);
}

// The pixel axis: each column shows the highest sample of its share of the spectrum, so no narrow peak falls between columns.
std::vector<double> PixelColumns(const measured::Measurement& m, int width, std::vector<double>& samples) {
    const std::vector<double>& intensity = m.Spectrum().Intensity;
    const std::size_t n = intensity.size();
    std::vector<double> relative(static_cast<std::size_t>(width), NaN);
    samples.assign(static_cast<std::size_t>(width), NaN);
    if (n < 2) return relative;
    const auto [low, high] = std::minmax_element(intensity.begin(), intensity.end());
    const double span = *high - *low;
    const double perColumn = static_cast<double>(n - 1) / (width - 1);
    for (int x = 0; x < width; ++x) {
        const double position = x * perColumn;
        const auto first = static_cast<std::ptrdiff_t>(position);
        const auto next = static_cast<std::ptrdiff_t>((x + 1) * perColumn);
        const std::ptrdiff_t last = std::clamp<std::ptrdiff_t>(next - 1, first, static_cast<std::ptrdiff_t>(n) - 1);
        double value = intensity[static_cast<std::size_t>(first)];
        for (std::ptrdiff_t i = first; i <= last; ++i) value = std::max(value, intensity[static_cast<std::size_t>(i)]);
        relative[static_cast<std::size_t>(x)] = span > 0.0 ? (value - *low) / span : 0.0;
        samples[static_cast<std::size_t>(x)] = position;
    }
    return relative;
}

// What the band lights: the intensity above the spectrum's background (its
// median), and only where it stands out of the noise, as a pass lights only
// the columns that have lines.
std::vector<double> AboveBackground(const measured::Measurement& m, std::vector<double> relative) {
    const std::vector<double>& intensity = m.Spectrum().Intensity;
    if (intensity.size() < 2) return relative;
    const auto [low, high] = std::minmax_element(intensity.begin(), intensity.end());
    const double span = *high - *low;
    if (!(span > 0.0)) return relative;
    std::vector<double> sorted = intensity;
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2), sorted.end());
    const double background = (sorted[sorted.size() / 2] - *low) / span;
    const double threshold = background + StandOut * measured::NoiseOf(intensity) / span;
    for (double& r : relative)
        if (std::isfinite(r)) r = r > threshold && background < 1.0 ? (r - background) / (1.0 - background) : 0.0;
    return relative;
}

}  // namespace

Columns MeasuredLevels(std::span<const double> relative, int exposure) {
    Columns columns{};
    const std::size_t count = std::min(relative.size(), columns.size());
    for (std::size_t x = 0; x < count; ++x) {
        const double r = relative[x];
        if (std::isfinite(r) && r > 0.0)
            columns[x].IntensitySum = static_cast<std::int32_t>(std::min(r, 1.0) * MeasuredFullScale);
    }
    ComputeLevels(columns, exposure);
    return columns;
}

MeasurementPicture DrawMeasurement(const MeasurementInput& input, Canvas& canvas) {
    RulerInput ruler = input.Ruler;
    const int width = ruler.Layout.ClientWidth;
    ruler.Layout.StripTop = 0;
    ruler.Layout.StripBottom = MeasurementPictureRows;
    ruler.Layout.RulerHeight = MeasurementRulerRows;
    canvas.FillRect(0, 0, width, MeasurementPictureRows, Black);

    MeasurementPicture picture;
    const measured::Measurement* m = input.Measurement;
    const bool onPixels = m != nullptr && input.OnPixels;
    const double samples = m != nullptr ? static_cast<double>(m->Samples()) : 0.0;
    if (onPixels) {
        ruler.ViewLeft = 0.0;
        ruler.ViewRight = samples - 1.0;
        ruler.ScaleType = view::Scale::Linear;
        ruler.UnitSuffix = PixelSuffix;
    }
    DrawRuler(ruler, canvas);
    if (m == nullptr) return picture;

    const view::Axis axis(ruler.ViewLeft, ruler.ViewRight, ruler.ScaleType, width);
    const double unitToNm = input.ScaleUnits == view::Units::Angstroms ? view::AngstromToNm : 1.0;
    std::vector<double> columnNm(static_cast<std::size_t>(width), NaN);
    std::vector<double> relative;
    if (onPixels) {
        relative = PixelColumns(*m, width, picture.ColumnSamples);
    } else {
        for (int x = 0; x < width; ++x) columnNm[static_cast<std::size_t>(x)] = axis.ColumnToWavelength(x) * unitToNm;
        relative = m->RelativeIntensityAt(columnNm);
        picture.ColumnSamples.reserve(static_cast<std::size_t>(width));
        for (double nm : columnNm) picture.ColumnSamples.push_back(m->PositionAt(nm).value_or(NaN));
    }

    // The band, at the levels a spectrum's pass computes; grey where a column has no wavelength.
    const Columns levels = MeasuredLevels(AboveBackground(*m, relative), input.Exposure);
    ColorSwitches switches = input.Switches;
    if (onPixels) switches.Colouring = false;
    const ColorModel model;
    const double leftNm = ruler.ViewLeft * unitToNm, rightNm = ruler.ViewRight * unitToNm;
    std::vector<Rgb> colours(static_cast<std::size_t>(width), Black);
    for (int x = 0; x < width && static_cast<std::size_t>(x) < levels.size(); ++x) {
        const std::int32_t level = levels[static_cast<std::size_t>(x)].Level;
        if (level != 0)
            colours[static_cast<std::size_t>(x)] =
                WavelengthColor(model, onPixels ? 0.0 : columnNm[static_cast<std::size_t>(x)], level, leftNm, rightNm, switches);
    }
    canvas.ColumnBand(0, MeasurementBandRows - 1, colours);

    // The element's lines as sticks, their height by intensity among those in view.
    if (!onPixels) {
        double strongest = 1.0;
        for (const catalogue::SpectralLine& line : input.Lines)
            if (DrawsLine(line, input.Stages, ruler.ViewLeft, ruler.ViewRight, input.ScaleUnits))
                strongest = std::max(strongest, DrawnIntensity(line));
        canvas.SetPenColor(StickColour);
        for (const catalogue::SpectralLine& line : input.Lines) {
            if (!DrawsLine(line, input.Stages, ruler.ViewLeft, ruler.ViewRight, input.ScaleUnits)) continue;
            const int x = axis.WavelengthToColumn(LineWavelengthIn(line, input.ScaleUnits));
            canvas.VerticalLine(x, GraphRow(DrawnIntensity(line) / strongest), GraphBottom + 1);
        }
    }

    // The graph, one column at a time joined to the last, broken where the spectrum does not reach.
    canvas.SetPenColor(CurveColour);
    constexpr int NoRow = -1;
    int previous = NoRow;
    for (int x = 0; x < width; ++x) {
        const double r = relative[static_cast<std::size_t>(x)];
        if (!std::isfinite(r)) {
            previous = NoRow;
            continue;
        }
        const int row = GraphRow(r);
        const int from = previous == NoRow ? row : std::min(previous, row);
        const int to = previous == NoRow ? row : std::max(previous, row);
        canvas.VerticalLine(x, from, to + 1);
        previous = row;
    }

    // Where a sample position stands on this axis; nothing off the picture.
    const auto columnOf = [&](double position) -> std::optional<int> {
        if (onPixels) return static_cast<int>(position * (width - 1) / std::max(1.0, samples - 1.0));
        const std::optional<double> nm = m->NmAt(position);
        if (!nm) return std::nullopt;
        const double w = *nm / unitToNm;
        if (!(w > ruler.ViewLeft && w < ruler.ViewRight)) return std::nullopt;
        return axis.WavelengthToColumn(w);
    };
    if (onPixels || m->HasScale())
        for (std::size_t i = 0; i < m->Peaks().size(); ++i)
            if (const auto x = columnOf(m->Peaks()[i].Centre))
                MarkPeak(canvas, *x, input.CursorPeak == i ? CursorColour : PeakColour);
    if (const auto& pending = m->PendingPixel())
        if (const auto x = columnOf(*pending)) {
            canvas.SetPenColor(ruler.RulerColor);
            canvas.VerticalLine(*x, GraphTop, GraphBottom + 1);
        }
    return picture;
}

}  // namespace drawing
