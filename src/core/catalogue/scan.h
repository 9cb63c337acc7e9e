#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/catalogue/failure.h"
#include "core/catalogue/record.h"
#include "core/elements/elements.h"
#include "core/view/scale.h"

namespace catalogue {

constexpr int ElementCount = elements::ElementCount;

// Entry k (0..98): the first record of the element with atomic number k + 1;
// entry 99: the number of whole records in the file.
using ElementIndex = std::array<std::uint32_t, ElementCount + 1>;

// The order the index relies on: every change of byte 1 starts the group of
// the next element, from 1 to 99. Byte 0 holds the tens from 10 on; below 10
// it is free, so the units digit alone must match there.
class GroupOrder {
public:
    enum class Step { SameGroup, NextGroup, OutOfOrder };
    Step Follow(const CatalogRecord& record);
    int Group() const { return group_; }  // the atomic number of the current group; 0 before the first
    int Expected() const { return expected_; }  // what the record refused by Follow should have been
    static int AtomicNumber(const CatalogRecord& record);  // -1 when byte 1 is no digit

private:
    int group_ = 0;
    int expected_ = 1;
    char units_ = 0;
};

// Reads the whole catalogue once and builds the index. A record out of the
// order above is reported as FailureKind::NotCatalogue with its number. stepProgress is called
// each time another twentieth of the file has been covered (about 20 times).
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
