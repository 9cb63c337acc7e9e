#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/catalogue/failure.h"
#include "core/catalogue/record.h"
#include "core/catalogue/scan.h"

namespace catalogue {

// One record of an element, parsed once.
struct SpectralLine {
    double Wavelength = 0.0;  // in Angstroms
    double Intensity = 0.0;   // as the field reads; drawing::DrawnIntensity floors it at 1
    char Stage = ' ';         // '1' neutral .. '5' quadruply ionised; anything else is never drawn
    char Medium = ' ';        // 'A' in air, anything else in vacuum
    std::array<char, RemarksWidth> Remarks{};  // the four characters of the field

    bool InAir() const { return Medium == 'A'; }
    std::string RemarksText() const { return std::string(Remarks.data(), Remarks.size()); }
};

// An element's lines in file order.
using ElementLines = std::vector<SpectralLine>;

SpectralLine ParseLine(const CatalogRecord& record);

// The records of element z (1..99), read once through the reader protocol, as
// the range reader reads them. A failure goes to the reporter; when that gives
// control back, the lines read before it are kept.
ElementLines LoadElementLines(const std::string& path, const ElementIndex& index, int z, FailureReporter& reporter);

// The element's full wavelength range in the given units, with its 2.5 %
// margins, minimum span and lower limit.
ElementRange RangeOfLines(std::span<const SpectralLine> lines, view::Units units);

}  // namespace catalogue
