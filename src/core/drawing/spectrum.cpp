#include "core/drawing/spectrum.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/view/axis.h"

namespace drawing {

namespace {

constexpr Rgb Black{0, 0, 0};
constexpr double MinLineIntensity = 1.0;
constexpr char FirstStage = '1';
constexpr int StageCount = 5;

std::int32_t SaturatingSum(std::int32_t sum, double intensity) {
    const double total = sum + intensity;
    constexpr auto largest = std::numeric_limits<std::int32_t>::max();
    if (total >= static_cast<double>(largest)) return largest;
    return static_cast<std::int32_t>(total);
}

void Gather(SpectrumColumn& column, const catalogue::SpectralLine& line, double wavelength, double intensity) {
    column.Medium = line.Medium;
    column.Stage = line.Stage;
    column.IntensitySum = SaturatingSum(column.IntensitySum, intensity);
    column.Remarks.assign(line.Remarks.data(), line.Remarks.size());
    if (++column.LineCount == 1) column.FirstWavelength = wavelength;
}

}  // namespace

std::int32_t MeanIntensity(const Columns& columns) {
    std::int64_t sum = 1, count = 1;
    for (const SpectrumColumn& column : columns) {
        if (column.IntensitySum == 0) continue;
        sum += column.IntensitySum;
        ++count;
    }
    return static_cast<std::int32_t>(sum / count);
}

void ComputeLevels(Columns& columns, int exposure) {
    const double a = (exposure + 100.0) / MeanIntensity(columns);
    const double b = 1.2 * exposure;
    for (SpectrumColumn& column : columns) {
        if (column.IntensitySum == 0) continue;
        column.Level = static_cast<std::int32_t>(std::log10((column.IntensitySum + 1.0) * a + 11.0) * b - exposure);
    }
}

bool StageTicked(char stage, const catalogue::Stages& stages) {
    const int index = stage - FirstStage;
    return index >= 0 && index < StageCount && stages[static_cast<std::size_t>(index)];
}

double LineWavelengthIn(const catalogue::SpectralLine& line, view::Units units) {
    return view::FromAngstroms(line.Wavelength, units);
}

double DrawnIntensity(const catalogue::SpectralLine& line) {
    return line.Intensity >= MinLineIntensity ? line.Intensity : MinLineIntensity;
}

bool DrawsLine(const catalogue::SpectralLine& line, const catalogue::Stages& stages, double viewLeft,
               double viewRight, view::Units units) {
    if (!StageTicked(line.Stage, stages)) return false;
    const double w = LineWavelengthIn(line, units);
    return viewLeft < w && w < viewRight;
}

SpectrumOutcome DrawSpectrum(const SpectrumInput& input, Columns& columns, Canvas& canvas) {
    const RulerInput& view = input.Ruler;
    DrawRuler(view, canvas);
    for (SpectrumColumn& column : columns) column.Reset();

    // A view without a positive span (an element without records) holds no
    // lines; its band is still cleared, as for any pass without them.
    const view::Axis axis(view.ViewLeft, view.ViewRight, view.ScaleType, view.Layout.ClientWidth);
    const std::span<const catalogue::SpectralLine> lines =
        axis.Valid() ? input.Lines : std::span<const catalogue::SpectralLine>{};
    for (const catalogue::SpectralLine& line : lines) {
        if (!DrawsLine(line, input.Stages, view.ViewLeft, view.ViewRight, input.ScaleUnits)) continue;
        const double w = LineWavelengthIn(line, input.ScaleUnits);
        const auto c = static_cast<std::size_t>(axis.WavelengthToColumn(w));
        if (c < columns.size()) Gather(columns[c], line, w, DrawnIntensity(line));
    }

    const bool anyLines =
        std::any_of(columns.begin(), columns.end(), [](const SpectrumColumn& column) { return column.IntensitySum != 0; });
    ComputeLevels(columns, input.Exposure);

    const ColorModel model;
    const double unitToNm = input.ScaleUnits == view::Units::Nanometres ? 1.0 : view::AngstromToNm;
    const double leftNm = view.ViewLeft * unitToNm, rightNm = view.ViewRight * unitToNm;
    const int bandTop = view.Layout.BandTop(), bandEnd = view.Layout.BaseRow();
    const int drawnColumns = std::clamp(view.Layout.ClientWidth, 0, ColumnCount);
    std::array<Rgb, ColumnCount> colours;
    for (int x = 0; x < drawnColumns; ++x) {
        const std::int32_t level = columns[static_cast<std::size_t>(x)].Level;
        colours[static_cast<std::size_t>(x)] =
            level == 0 ? Black
                       : WavelengthColor(model, axis.ColumnToWavelength(x) * unitToNm, level, leftNm, rightNm,
                                         input.Switches);
    }
    canvas.ColumnBand(bandTop, bandEnd, std::span(colours).first(static_cast<std::size_t>(drawnColumns)));
    return anyLines ? SpectrumOutcome::LinesShown : SpectrumOutcome::NoLines;
}

}  // namespace drawing
