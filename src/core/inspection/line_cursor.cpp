#include "core/inspection/line_cursor.h"

#include <algorithm>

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

}  // namespace inspection
