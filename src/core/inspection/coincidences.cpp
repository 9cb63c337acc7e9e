#include "core/inspection/coincidences.h"

#include "core/inspection/line_cursor.h"

namespace inspection {

namespace {

constexpr int CoincidenceCount = 2;

}  // namespace

std::vector<int> CoincidentColumns(std::span<const drawing::Columns* const> strips) {
    std::vector<int> coincident;
    for (std::size_t x = 0; x < drawing::ColumnCount; ++x) {
        int withLines = 0;
        for (const drawing::Columns* strip : strips)
            if (HasLines((*strip)[x])) ++withLines;
        if (withLines >= CoincidenceCount) coincident.push_back(static_cast<int>(x));
    }
    return coincident;
}

}  // namespace inspection
