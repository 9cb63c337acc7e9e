#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace elements {

constexpr int ElementCount = 99;

struct ElementRow {
    int Z;
    std::string_view Symbol;
    int SymbolPosition;
    // The English name, the source text of the translations (context "Element");
    // element 99's keeps the trailing blank its list item has always had.
    std::string_view Name;
};

extern const std::array<ElementRow, ElementCount> ElementTable;

// The symbol list's items, in position order.
extern const std::array<std::string_view, ElementCount> Symbols;

using Map = std::array<int, ElementCount>;

// The symbol list's maps, a pair of inverse permutations of 0..98 (zero-based Z).
struct ElementMaps {
    Map SymbolIndexToZ, ZToSymbolIndex;
};
ElementMaps BuildElementMaps();

// The atomic-number field's conversion: strtol-style prefix of the text, then clamped to 1..99.
// corrected is true when the field's text must be replaced by the clamped number.
struct AtomicNumberInput {
    int Z = 1;
    bool Corrected = false;
};
AtomicNumberInput ParseAtomicNumber(std::string_view text);

// The element whose symbol this is, in any mix of cases ("hg", "HG"); nothing for any other text.
std::optional<int> AtomicNumberOfSymbol(std::string_view symbol);

}  // namespace elements
