#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/drawing/spectrum.h"

namespace column_fixture {

// A column under one line, as a pass gathers it.
inline drawing::SpectrumColumn SingleLine(char stage, std::int32_t sum, char medium, double wavelength,
                                          std::string remarks) {
    drawing::SpectrumColumn column;
    column.LineCount = 1;
    column.IntensitySum = sum;
    column.Stage = stage;
    column.Medium = medium;
    column.FirstWavelength = wavelength;
    column.Remarks = std::move(remarks);
    return column;
}

// A column under several lines.
inline drawing::SpectrumColumn SeveralLines(std::int32_t count, std::int32_t sum) {
    drawing::SpectrumColumn column = SingleLine('2', sum, 'A', 500.0, " B  ");
    column.LineCount = count;
    return column;
}

}  // namespace column_fixture
