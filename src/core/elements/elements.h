#pragma once

#include <array>
#include <string_view>

namespace elements {

constexpr int ElementCount = 99;

struct ElementRow {
    int Z;
    std::string_view Symbol;
    int SymbolPosition;
    std::string_view PolishName;  // UTF-8, exactly as listed (element 99 keeps its trailing blank)
    int PolishPosition;
    std::string_view EnglishName;
    int EnglishPosition;
};

extern const std::array<ElementRow, ElementCount> ElementTable;

// The three lists in position order.
extern const std::array<std::string_view, ElementCount> PolishNames;   // PolskieStringi
extern const std::array<std::string_view, ElementCount> EnglishNames;  // AngielskieStringi
extern const std::array<std::string_view, ElementCount> Symbols;       // the symbol list's items

using Map = std::array<int, ElementCount>;

// The six maps; each pair is a pair of inverse permutations of 0..98.
struct ElementMaps {
    Map SymbolIndexToZ, ZToSymbolIndex;
    Map PolishIndexToZ, ZToPolishIndex;
    Map EnglishIndexToZ, ZToEnglishIndex;
};
ElementMaps BuildElementMaps();

// The atomic-number field's conversion: strtol-style prefix of the text, then clamped to 1..99.
// corrected is true when the field's text must be replaced by the clamped number.
struct AtomicNumberInput {
    int Z = 1;
    bool Corrected = false;
};
AtomicNumberInput ParseAtomicNumber(std::string_view text);

}  // namespace elements
