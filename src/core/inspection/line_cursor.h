#pragma once

#include <optional>

#include "core/drawing/ruler.h"
#include "core/drawing/spectrum.h"

namespace inspection {

// A column with lines in it: the ones the description speaks of, whatever
// level the exposure gives them.
bool HasLines(const drawing::SpectrumColumn& column);

// The nearest column with lines strictly left or right of `column`; any
// column number is taken, so -1 or drawing::ColumnCount start from an edge.
std::optional<int> NextLineColumnLeft(const drawing::Columns& columns, int column);
std::optional<int> NextLineColumnRight(const drawing::Columns& columns, int column);

std::optional<int> FirstLineColumn(const drawing::Columns& columns);
std::optional<int> LastLineColumn(const drawing::Columns& columns);

// The keyboard's line cursor, held as the wavelength of the line it stands on
// (in Angstroms, whatever the units), so that it follows that line through
// every pass: a zoom, a scroll, a scale or units change. It is cleared when
// the line leaves the view or is no longer drawn, and by the caller when the
// element changes.
class LineCursor {
public:
    std::optional<int> Column() const { return column_; }
    // Onto a column of the pass; its first line is the one followed. A column without lines leaves it as it was.
    void PlaceAt(const drawing::Columns& columns, std::optional<int> column, view::Units units);
    // After a pass over that view, in those units: onto the followed line's column, or cleared.
    void Follow(const drawing::Columns& columns, const drawing::RulerInput& view, view::Units units);
    void Clear();

private:
    std::optional<double> angstroms_;
    std::optional<int> column_;
};

}  // namespace inspection
