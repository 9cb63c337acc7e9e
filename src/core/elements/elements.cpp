#include "core/elements/elements.h"

#include <cstddef>

namespace elements {

// One row per element in the order of Z; the three lists and the six maps are
// all read from the position columns, so the table is the only place they live.
constexpr std::array<ElementRow, ElementCount> ElementTable = {{
    {1, "H", 35, "Wodór", 95, "Hydrogen", 37},
    {2, "He", 36, "Hel", 32, "Helium", 35},
    {3, "Li", 46, "Lit", 47, "Lithium", 45},
    {4, "Be", 10, "Beryl", 9, "Beryllium", 9},
    {5, "B", 8, "Bor", 11, "Boron", 11},
    {6, "C", 14, "Węgiel", 94, "Carbon", 16},
    {7, "N", 51, "Azot", 6, "Nitrogen", 56},
    {8, "O", 58, "Tlen", 87, "Oxygen", 58},
    {9, "F", 29, "Fluor", 24, "Fluorine", 28},
    {10, "Ne", 55, "Neon", 54, "Neon", 52},
    {11, "Na", 52, "Sód", 79, "Sodium", 79},
    {12, "Mg", 48, "Magnez", 49, "Magnesium", 47},
    {13, "Al", 2, "Glin", 30, "Aluminum", 1},
    {14, "Si", 79, "Krzem", 44, "Silicon", 77},
    {15, "P", 60, "Fosfor", 25, "Phosphorus", 60},
    {16, "S", 75, "Siarka", 77, "Sulfur", 81},
    {17, "Cl", 19, "Chlor", 15, "Chlorine", 19},
    {18, "Ar", 4, "Argon", 3, "Argon", 4},
    {19, "K", 43, "Potas", 64, "Potassium", 64},
    {20, "Ca", 15, "Wapń", 93, "Calcium", 14},
    {21, "Sc", 77, "Skand", 78, "Scandium", 75},
    {22, "Ti", 88, "Tytan", 90, "Titanium", 90},
    {23, "V", 92, "Wanad", 92, "Vanadium", 93},
    {24, "Cr", 22, "Chrom", 16, "Chromium", 20},
    {25, "Mn", 49, "Mangan", 50, "Manganese", 48},
    {26, "Fe", 30, "Żelazo", 98, "Iron", 41},
    {27, "Co", 21, "Kobalt", 42, "Cobalt", 21},
    {28, "Ni", 56, "Nikiel", 56, "Nickel", 54},
    {29, "Cu", 24, "Miedź", 51, "Copper", 22},
    {30, "Zn", 97, "Cynk", 18, "Zinc", 97},
    {31, "Ga", 32, "Gal", 28, "Gallium", 31},
    {32, "Ge", 34, "German", 29, "Germanium", 32},
    {33, "As", 5, "Arsen", 4, "Arsenic", 5},
    {34, "Se", 78, "Selen", 76, "Selenium", 76},
    {35, "Br", 13, "Brom", 12, "Bromine", 12},
    {36, "Kr", 44, "Krypton", 43, "Krypton", 42},
    {37, "Rb", 70, "Rubid", 73, "Rubidium", 72},
    {38, "Sr", 82, "Stront", 81, "Strontium", 80},
    {39, "Y", 95, "Itr", 37, "Yttrium", 96},
    {40, "Zr", 98, "Cyrkon", 19, "Zirconium", 98},
    {41, "Nb", 53, "Niob", 57, "Niobium", 55},
    {42, "Mo", 50, "Molibden", 52, "Molybdenum", 50},
    {43, "Tc", 85, "Technet", 84, "Technetium", 83},
    {44, "Ru", 74, "Ruten", 74, "Ruthenium", 73},
    {45, "Rh", 72, "Rod", 71, "Rhodium", 71},
    {46, "Pd", 63, "Pallad", 60, "Palladium", 59},
    {47, "Ag", 1, "Srebro", 80, "Silver", 78},
    {48, "Cd", 16, "Kadm", 39, "Cadmium", 13},
    {49, "In", 41, "Ind", 34, "Indium", 38},
    {50, "Sn", 81, "Cyna", 17, "Tin", 89},
    {51, "Sb", 76, "Antymon", 2, "Antimony", 3},
    {52, "Te", 86, "Tellur", 85, "Tellurium", 84},
    {53, "I", 40, "Jod", 38, "Iodine", 39},
    {54, "Xe", 94, "Ksenon", 45, "Xenon", 94},
    {55, "Cs", 23, "Cez", 14, "Cesium", 18},
    {56, "Ba", 9, "Bar", 7, "Barium", 7},
    {57, "La", 45, "Lantan", 46, "Lanthanum", 43},
    {58, "Ce", 17, "Cer", 13, "Cerium", 17},
    {59, "Pr", 66, "Prazeodym", 65, "Praseodymium", 65},
    {60, "Nd", 54, "Neodym", 53, "Neodymium", 51},
    {61, "Pm", 64, "Promet", 66, "Promethium", 66},
    {62, "Sm", 80, "Samar", 75, "Samarium", 74},
    {63, "Eu", 28, "Europ", 23, "Europium", 27},
    {64, "Gd", 33, "Gadolin", 27, "Gadolinium", 30},
    {65, "Tb", 84, "Terb", 86, "Terbium", 85},
    {66, "Dy", 25, "Dysproz", 20, "Dysprosium", 24},
    {67, "Ho", 39, "Holm", 33, "Holmium", 36},
    {68, "Er", 26, "Erb", 22, "Erbium", 26},
    {69, "Tm", 90, "Tul", 89, "Thulium", 88},
    {70, "Yb", 96, "Iterb", 36, "Ytterbium", 95},
    {71, "Lu", 47, "Lutet", 48, "Lutetium", 46},
    {72, "Hf", 37, "Hafn", 31, "Hafnium", 34},
    {73, "Ta", 83, "Tantal", 83, "Tantalum", 82},
    {74, "W", 93, "Wolfram", 96, "Tungsten", 91},
    {75, "Re", 71, "Ren", 70, "Rhenium", 70},
    {76, "Os", 59, "Osm", 59, "Osmium", 57},
    {77, "Ir", 42, "Iryd", 35, "Iridium", 40},
    {78, "Pt", 67, "Platyna", 61, "Platinum", 61},
    {79, "Au", 7, "Złoto", 97, "Gold", 33},
    {80, "Hg", 38, "Rtęć", 72, "Mercury", 49},
    {81, "Tl", 89, "Tal", 82, "Thallium", 86},
    {82, "Pb", 62, "Ołów", 58, "Lead", 44},
    {83, "Bi", 11, "Bizmut", 10, "Bismuth", 10},
    {84, "Po", 65, "Polon", 63, "Polonium", 63},
    {85, "At", 6, "Astat", 5, "Astatine", 6},
    {86, "Rn", 73, "Radon", 69, "Radon", 69},
    {87, "Fr", 31, "Frans", 26, "Francium", 29},
    {88, "Ra", 69, "Rad", 68, "Radium", 68},
    {89, "Ac", 0, "Aktyn", 0, "Actinium", 0},
    {90, "Th", 87, "Tor", 88, "Thorium", 87},
    {91, "Pa", 61, "Protaktyn", 67, "Protactinium", 67},
    {92, "U", 91, "Uran", 91, "Uranium", 92},
    {93, "Np", 57, "Neptun", 55, "Neptunium", 53},
    {94, "Pu", 68, "Pluton", 62, "Plutonium", 62},
    {95, "Am", 3, "Ameryk", 1, "Americium", 2},
    {96, "Cm", 20, "Kiur", 41, "Curium", 23},
    {97, "Bk", 12, "Berkel", 8, "Berkelium", 8},
    {98, "Cf", 18, "Kaliforn", 40, "Californium", 15},
    {99, "Es", 27, "Einstein ", 21, "Einsteinium ", 25},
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
static_assert(IsPermutation(&ElementRow::PolishPosition));
static_assert(IsPermutation(&ElementRow::EnglishPosition));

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

constexpr std::array<std::string_view, ElementCount> PolishNames =
    ListByPosition(&ElementRow::PolishPosition, &ElementRow::PolishName);
constexpr std::array<std::string_view, ElementCount> EnglishNames =
    ListByPosition(&ElementRow::EnglishPosition, &ElementRow::EnglishName);
constexpr std::array<std::string_view, ElementCount> Symbols =
    ListByPosition(&ElementRow::SymbolPosition, &ElementRow::Symbol);

ElementMaps BuildElementMaps() {
    constexpr MapPair symbol = MapsOf(&ElementRow::SymbolPosition);
    constexpr MapPair polish = MapsOf(&ElementRow::PolishPosition);
    constexpr MapPair english = MapsOf(&ElementRow::EnglishPosition);
    return {symbol.IndexToZ, symbol.ZToIndex, polish.IndexToZ, polish.ZToIndex, english.IndexToZ,
            english.ZToIndex};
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

}  // namespace elements
