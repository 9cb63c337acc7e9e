#include "core/inspection/line_cursor.h"

#include <algorithm>

#include "core/view/axis.h"

namespace inspection {

bool HasLines(const drawing::SpectrumColumn& column) { return column.IntensitySum != 0; }

std::optional<int> NextLineColumnLeft(const drawing::Columns& columns, int column) {
    for (int x = std::min(column, drawing::ColumnCount) - 1; x >= 0; --x)
        if (HasLines(columns[static_cast<std::size_t>(x)])) return x;
    return std::nullopt;
}

std::optional<int> NextLineColumnRight(const drawing::Columns& columns, int column) {
    for (int x = std::max(column, -1) + 1; x < drawing::ColumnCount; ++x)
        if (HasLines(columns[static_cast<std::size_t>(x)])) return x;
    return std::nullopt;
}

std::optional<int> FirstLineColumn(const drawing::Columns& columns) { return NextLineColumnRight(columns, -1); }

std::optional<int> LastLineColumn(const drawing::Columns& columns) {
    return NextLineColumnLeft(columns, drawing::ColumnCount);
}


void LineCursor::PlaceAt(const drawing::Columns& columns, std::optional<int> column, view::Units units) {
    if (!column || *column < 0 || *column >= drawing::ColumnCount) return;
    const drawing::SpectrumColumn& lines = columns[static_cast<std::size_t>(*column)];
    if (!HasLines(lines)) return;
    column_ = column;
    angstroms_ = view::ToAngstroms(lines.FirstWavelength, units);
}

void LineCursor::Follow(const drawing::Columns& columns, const drawing::RulerInput& view, view::Units units) {
    if (!angstroms_) return;
    const double wavelength = view::FromAngstroms(*angstroms_, units);
    const view::Axis axis(view.ViewLeft, view.ViewRight, view.ScaleType, view.Layout.ClientWidth);
    // The pass draws only lines strictly inside the view.
    if (!axis.Valid() || !(wavelength > view.ViewLeft && wavelength < view.ViewRight)) {
        Clear();
        return;
    }
    const int column = axis.WavelengthToColumn(wavelength);
    if (column < 0 || column >= drawing::ColumnCount || !HasLines(columns[static_cast<std::size_t>(column)])) {
        Clear();
        return;
    }
    column_ = column;
}

void LineCursor::Clear() {
    angstroms_.reset();
    column_.reset();
}

}  // namespace inspection
