#pragma once

#include <span>
#include <vector>

#include "core/drawing/spectrum.h"

namespace inspection {

// The columns, in ascending order, that have lines in at least two of the
// strips (all drawn on one axis, so a column is the same wavelength in each).
std::vector<int> CoincidentColumns(std::span<const drawing::Columns* const> strips);

}  // namespace inspection
