#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/catalogue/failure.h"
#include "core/elements/elements.h"
#include "core/view/scale.h"

namespace catalogue {

constexpr int ElementCount = elements::ElementCount;

// Entry k (0..98): the first record of the element with atomic number k + 1;
// entry 99: the number of whole records in the file.
using ElementIndex = std::array<std::uint32_t, ElementCount + 1>;

// Reads the whole catalogue once and builds the index. stepProgress is called
// each time another twentieth of the file has been covered (about 20 times).
// Group starts past the 99th are not recorded.
ElementIndex ScanCatalog(const std::string& path, FailureReporter& reporter,
                         const std::function<void()>& stepProgress);

struct ElementRange {
    double FullLeft = 0.0;
    double FullRight = 0.0;
};

// The records of element z (1..99): first record and the byte limit of the
// reader protocol. An end entry below the start entry (a catalogue out of
// order) reads on to the end of the file, never past it.
struct ElementSlice {
    std::uint64_t FirstRecord = 0;
    std::uint64_t ByteLimit = 0;
};
ElementSlice SliceOf(const ElementIndex& index, int z);

// The range arithmetic alone, from the smallest and largest wavelength gathered
// (Angstroms, with min 0 meaning "none").
ElementRange RangeFromExtremes(double minAngstrom, double maxAngstrom, view::Units units);

}  // namespace catalogue
