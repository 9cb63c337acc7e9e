#include "core/elements/elements.h"

#include <algorithm>
#include <cstddef>

#include "core/translatable.h"

namespace elements {

// One row per element in the order of Z; the symbol list and its two maps are
// read from the position column, so the table is the only place they live. The
// name lists are the translations' (their order is that of each language).
constexpr std::array<ElementRow, ElementCount> ElementTable = {{
    {1, "H", 35, TRANSLATABLE("Element", "Hydrogen")},
    {2, "He", 36, TRANSLATABLE("Element", "Helium")},
    {3, "Li", 46, TRANSLATABLE("Element", "Lithium")},
    {4, "Be", 10, TRANSLATABLE("Element", "Beryllium")},
    {5, "B", 8, TRANSLATABLE("Element", "Boron")},
    {6, "C", 14, TRANSLATABLE("Element", "Carbon")},
    {7, "N", 51, TRANSLATABLE("Element", "Nitrogen")},
    {8, "O", 58, TRANSLATABLE("Element", "Oxygen")},
    {9, "F", 29, TRANSLATABLE("Element", "Fluorine")},
    {10, "Ne", 55, TRANSLATABLE("Element", "Neon")},
    {11, "Na", 52, TRANSLATABLE("Element", "Sodium")},
    {12, "Mg", 48, TRANSLATABLE("Element", "Magnesium")},
    {13, "Al", 2, TRANSLATABLE("Element", "Aluminum")},
    {14, "Si", 79, TRANSLATABLE("Element", "Silicon")},
    {15, "P", 60, TRANSLATABLE("Element", "Phosphorus")},
    {16, "S", 75, TRANSLATABLE("Element", "Sulfur")},
    {17, "Cl", 19, TRANSLATABLE("Element", "Chlorine")},
    {18, "Ar", 4, TRANSLATABLE("Element", "Argon")},
    {19, "K", 43, TRANSLATABLE("Element", "Potassium")},
    {20, "Ca", 15, TRANSLATABLE("Element", "Calcium")},
    {21, "Sc", 77, TRANSLATABLE("Element", "Scandium")},
    {22, "Ti", 88, TRANSLATABLE("Element", "Titanium")},
    {23, "V", 92, TRANSLATABLE("Element", "Vanadium")},
    {24, "Cr", 22, TRANSLATABLE("Element", "Chromium")},
    {25, "Mn", 49, TRANSLATABLE("Element", "Manganese")},
    {26, "Fe", 30, TRANSLATABLE("Element", "Iron")},
    {27, "Co", 21, TRANSLATABLE("Element", "Cobalt")},
    {28, "Ni", 56, TRANSLATABLE("Element", "Nickel")},
    {29, "Cu", 24, TRANSLATABLE("Element", "Copper")},
    {30, "Zn", 97, TRANSLATABLE("Element", "Zinc")},
    {31, "Ga", 32, TRANSLATABLE("Element", "Gallium")},
    {32, "Ge", 34, TRANSLATABLE("Element", "Germanium")},
    {33, "As", 5, TRANSLATABLE("Element", "Arsenic")},
    {34, "Se", 78, TRANSLATABLE("Element", "Selenium")},
    {35, "Br", 13, TRANSLATABLE("Element", "Bromine")},
    {36, "Kr", 44, TRANSLATABLE("Element", "Krypton")},
    {37, "Rb", 70, TRANSLATABLE("Element", "Rubidium")},
    {38, "Sr", 82, TRANSLATABLE("Element", "Strontium")},
    {39, "Y", 95, TRANSLATABLE("Element", "Yttrium")},
    {40, "Zr", 98, TRANSLATABLE("Element", "Zirconium")},
    {41, "Nb", 53, TRANSLATABLE("Element", "Niobium")},
    {42, "Mo", 50, TRANSLATABLE("Element", "Molybdenum")},
    {43, "Tc", 85, TRANSLATABLE("Element", "Technetium")},
    {44, "Ru", 74, TRANSLATABLE("Element", "Ruthenium")},
    {45, "Rh", 72, TRANSLATABLE("Element", "Rhodium")},
    {46, "Pd", 63, TRANSLATABLE("Element", "Palladium")},
    {47, "Ag", 1, TRANSLATABLE("Element", "Silver")},
    {48, "Cd", 16, TRANSLATABLE("Element", "Cadmium")},
    {49, "In", 41, TRANSLATABLE("Element", "Indium")},
    {50, "Sn", 81, TRANSLATABLE("Element", "Tin")},
    {51, "Sb", 76, TRANSLATABLE("Element", "Antimony")},
    {52, "Te", 86, TRANSLATABLE("Element", "Tellurium")},
    {53, "I", 40, TRANSLATABLE("Element", "Iodine")},
    {54, "Xe", 94, TRANSLATABLE("Element", "Xenon")},
    {55, "Cs", 23, TRANSLATABLE("Element", "Cesium")},
    {56, "Ba", 9, TRANSLATABLE("Element", "Barium")},
    {57, "La", 45, TRANSLATABLE("Element", "Lanthanum")},
    {58, "Ce", 17, TRANSLATABLE("Element", "Cerium")},
    {59, "Pr", 66, TRANSLATABLE("Element", "Praseodymium")},
    {60, "Nd", 54, TRANSLATABLE("Element", "Neodymium")},
    {61, "Pm", 64, TRANSLATABLE("Element", "Promethium")},
    {62, "Sm", 80, TRANSLATABLE("Element", "Samarium")},
    {63, "Eu", 28, TRANSLATABLE("Element", "Europium")},
    {64, "Gd", 33, TRANSLATABLE("Element", "Gadolinium")},
    {65, "Tb", 84, TRANSLATABLE("Element", "Terbium")},
    {66, "Dy", 25, TRANSLATABLE("Element", "Dysprosium")},
    {67, "Ho", 39, TRANSLATABLE("Element", "Holmium")},
    {68, "Er", 26, TRANSLATABLE("Element", "Erbium")},
    {69, "Tm", 90, TRANSLATABLE("Element", "Thulium")},
    {70, "Yb", 96, TRANSLATABLE("Element", "Ytterbium")},
    {71, "Lu", 47, TRANSLATABLE("Element", "Lutetium")},
    {72, "Hf", 37, TRANSLATABLE("Element", "Hafnium")},
    {73, "Ta", 83, TRANSLATABLE("Element", "Tantalum")},
    {74, "W", 93, TRANSLATABLE("Element", "Tungsten")},
    {75, "Re", 71, TRANSLATABLE("Element", "Rhenium")},
    {76, "Os", 59, TRANSLATABLE("Element", "Osmium")},
    {77, "Ir", 42, TRANSLATABLE("Element", "Iridium")},
    {78, "Pt", 67, TRANSLATABLE("Element", "Platinum")},
    {79, "Au", 7, TRANSLATABLE("Element", "Gold")},
    {80, "Hg", 38, TRANSLATABLE("Element", "Mercury")},
    {81, "Tl", 89, TRANSLATABLE("Element", "Thallium")},
    {82, "Pb", 62, TRANSLATABLE("Element", "Lead")},
    {83, "Bi", 11, TRANSLATABLE("Element", "Bismuth")},
    {84, "Po", 65, TRANSLATABLE("Element", "Polonium")},
    {85, "At", 6, TRANSLATABLE("Element", "Astatine")},
    {86, "Rn", 73, TRANSLATABLE("Element", "Radon")},
    {87, "Fr", 31, TRANSLATABLE("Element", "Francium")},
    {88, "Ra", 69, TRANSLATABLE("Element", "Radium")},
    {89, "Ac", 0, TRANSLATABLE("Element", "Actinium")},
    {90, "Th", 87, TRANSLATABLE("Element", "Thorium")},
    {91, "Pa", 61, TRANSLATABLE("Element", "Protactinium")},
    {92, "U", 91, TRANSLATABLE("Element", "Uranium")},
    {93, "Np", 57, TRANSLATABLE("Element", "Neptunium")},
    {94, "Pu", 68, TRANSLATABLE("Element", "Plutonium")},
    {95, "Am", 3, TRANSLATABLE("Element", "Americium")},
    {96, "Cm", 20, TRANSLATABLE("Element", "Curium")},
    {97, "Bk", 12, TRANSLATABLE("Element", "Berkelium")},
    {98, "Cf", 18, TRANSLATABLE("Element", "Californium")},
    {99, "Es", 27, TRANSLATABLE("Element", "Einsteinium ")},
}};

namespace {

using Column = int ElementRow::*;

constexpr bool IsPermutation(Column position) {
    std::array<bool, ElementCount> used{};
    for (const ElementRow& row : ElementTable) {
        const int p = row.*position;
        if (p < 0 || p >= ElementCount || used[static_cast<std::size_t>(p)]) return false;
        used[static_cast<std::size_t>(p)] = true;
    }
    return true;
}

constexpr bool RowsInOrderOfZ() {
    for (int i = 0; i < ElementCount; ++i)
        if (ElementTable[static_cast<std::size_t>(i)].Z != i + 1) return false;
    return true;
}

static_assert(RowsInOrderOfZ());
static_assert(IsPermutation(&ElementRow::SymbolPosition));

constexpr std::array<std::string_view, ElementCount> ListByPosition(Column position,
                                                                    std::string_view ElementRow::*text) {
    std::array<std::string_view, ElementCount> list{};
    for (const ElementRow& row : ElementTable) list[static_cast<std::size_t>(row.*position)] = row.*text;
    return list;
}

struct MapPair {
    Map IndexToZ;
    Map ZToIndex;
};

constexpr MapPair MapsOf(Column position) {
    MapPair maps{};
    for (const ElementRow& row : ElementTable) {
        const int p = row.*position;
        maps.IndexToZ[static_cast<std::size_t>(p)] = row.Z - 1;
        maps.ZToIndex[static_cast<std::size_t>(row.Z - 1)] = p;
    }
    return maps;
}

// The white space of the C conversion in the "C" locale.
constexpr bool IsCSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The field takes two characters; anything longer only needs to stay above the top.
constexpr long SaturatedValue = 1000;

}  // namespace

constexpr std::array<std::string_view, ElementCount> Symbols =
    ListByPosition(&ElementRow::SymbolPosition, &ElementRow::Symbol);

ElementMaps BuildElementMaps() {
    constexpr MapPair symbol = MapsOf(&ElementRow::SymbolPosition);
    return {symbol.IndexToZ, symbol.ZToIndex};
}

AtomicNumberInput ParseAtomicNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsCSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (value < SaturatedValue) value = value * 10 + (text[i] - '0');
    if (negative) value = -value;

    if (value < 1) return {1, true};
    if (value > ElementCount) return {ElementCount, true};
    return {static_cast<int>(value), false};
}

std::optional<int> AtomicNumberOfSymbol(std::string_view symbol) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (const ElementRow& row : ElementTable)
        if (std::equal(symbol.begin(), symbol.end(), row.Symbol.begin(), row.Symbol.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }))
            return row.Z;
    return std::nullopt;
}

}  // namespace elements
