#pragma once

#include <optional>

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

}  // namespace inspection
