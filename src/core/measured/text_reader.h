#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/measured/spectrum.h"

namespace measured {

// Bounds of what a text spectrum may hold; the caller may refuse a larger file
// by its size before reading it.
constexpr std::size_t MaxTextBytes = 64u * 1024u * 1024u;
constexpr std::size_t MaxTextRows = 2'000'000;

// The unit the wavelength column was written in (converted to nm on reading).
enum class FileUnit { Nanometres, Angstroms, None };

// Why a text file is no spectrum. The comment gives the failure's Line and
// Arguments for each; Line 0 means the file as a whole.
enum class TextFailureReason {
    TooLarge,           // Line 0; Arguments {size in bytes, limit in bytes}
    Binary,             // a NUL byte or a UTF-16 mark on Line
    TooManyRows,        // Line holds the first row past the limit; Arguments {limit}
    NoNumbers,          // Line 0: no row of numbers at all
    OneRow,             // Line holds the only row of numbers
    NotFinite,          // Line holds infinity, not-a-number or a number too large for a double
    BadNumber,          // Line starts as a row of numbers but holds a field that is none
    TooManyColumns,     // Line holds more than two numbers; Arguments {count}
    ColumnCount,        // Line's count differs from the first row's; Arguments {expected, found}
    NotMonotonic,       // Line's wavelength repeats or turns back
    NotPositive,        // Line's wavelength is zero or negative
    PixelGap,           // under a header naming pixels, Line's pixel number is not whole or not the next one
};

struct TextFailure {
    TextFailureReason Reason = TextFailureReason::NoNumbers;
    std::string FileName;
    std::size_t Line = 0;  // counted from 1
    std::vector<std::uint64_t> Arguments;
};

struct TextSpectrum {
    measured::Spectrum Spectrum;  // wavelengths in nm, ascending; or pixels for one column or a pixel column
    FileUnit Unit = FileUnit::None;
};

// Reads a text spectrum: one or two numeric columns separated by commas,
// semicolons, tabs or blanks, with header and '#' comment lines before or
// between the rows (a marker line such as ">>>>>Begin Spectral Data<<<<<"
// is one), a decimal comma where a semicolon or a tab separates, the unit
// from the header's words (nm, Angstrom, Å, (A)) or else from the range, and
// rows in either order. A header whose first word names pixels (pixel, px,
// channel, index, or the Polish, German or Ukrainian word) makes the first
// column pixel numbers: whole and consecutive, the spectrum in pixels. fileName
// only goes into a failure.
std::variant<TextSpectrum, TextFailure> ReadTextSpectrum(std::string_view bytes, std::string_view fileName);

}  // namespace measured
