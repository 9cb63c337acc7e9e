#include "core/elements/elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

namespace elements {
namespace {

// The three lists as the selectors show them, written out independently of the
// table so that a wrong position column shows up as a wrong name.
constexpr std::array<std::string_view, ElementCount> ExpectedPolish = {
    "Aktyn", "Ameryk", "Antymon", "Argon", "Arsen", "Astat", "Azot", "Bar", "Berkel", "Beryl", "Bizmut",
    "Bor", "Brom", "Cer", "Cez", "Chlor", "Chrom", "Cyna", "Cynk", "Cyrkon", "Dysproz", "Einstein ",
    "Erb", "Europ", "Fluor", "Fosfor", "Frans", "Gadolin", "Gal", "German", "Glin", "Hafn", "Hel", "Holm",
    "Ind", "Iryd", "Iterb", "Itr", "Jod", "Kadm", "Kaliforn", "Kiur", "Kobalt", "Krypton", "Krzem",
    "Ksenon", "Lantan", "Lit", "Lutet", "Magnez", "Mangan", "Miedź", "Molibden", "Neodym", "Neon",
    "Neptun", "Nikiel", "Niob", "Ołów", "Osm", "Pallad", "Platyna", "Pluton", "Polon", "Potas",
    "Prazeodym", "Promet", "Protaktyn", "Rad", "Radon", "Ren", "Rod", "Rtęć", "Rubid", "Ruten", "Samar",
    "Selen", "Siarka", "Skand", "Sód", "Srebro", "Stront", "Tal", "Tantal", "Technet", "Tellur", "Terb",
    "Tlen", "Tor", "Tul", "Tytan", "Uran", "Wanad", "Wapń", "Węgiel", "Wodór", "Wolfram", "Złoto",
    "Żelazo",
};
constexpr std::array<std::string_view, ElementCount> ExpectedEnglish = {
    "Actinium", "Aluminum", "Americium", "Antimony", "Argon", "Arsenic", "Astatine", "Barium",
    "Berkelium", "Beryllium", "Bismuth", "Boron", "Bromine", "Cadmium", "Calcium", "Californium",
    "Carbon", "Cerium", "Cesium", "Chlorine", "Chromium", "Cobalt", "Copper", "Curium", "Dysprosium",
    "Einsteinium ", "Erbium", "Europium", "Fluorine", "Francium", "Gadolinium", "Gallium", "Germanium",
    "Gold", "Hafnium", "Helium", "Holmium", "Hydrogen", "Indium", "Iodine", "Iridium", "Iron", "Krypton",
    "Lanthanum", "Lead", "Lithium", "Lutetium", "Magnesium", "Manganese", "Mercury", "Molybdenum",
    "Neodymium", "Neon", "Neptunium", "Nickel", "Niobium", "Nitrogen", "Osmium", "Oxygen", "Palladium",
    "Phosphorus", "Platinum", "Plutonium", "Polonium", "Potassium", "Praseodymium", "Promethium",
    "Protactinium", "Radium", "Radon", "Rhenium", "Rhodium", "Rubidium", "Ruthenium", "Samarium",
    "Scandium", "Selenium", "Silicon", "Silver", "Sodium", "Strontium", "Sulfur", "Tantalum",
    "Technetium", "Tellurium", "Terbium", "Thallium", "Thorium", "Thulium", "Tin", "Titanium", "Tungsten",
    "Uranium", "Vanadium", "Xenon", "Ytterbium", "Yttrium", "Zinc", "Zirconium",
};
constexpr std::array<std::string_view, ElementCount> ExpectedSymbols = {
    "Ac", "Ag", "Al", "Am", "Ar", "As", "At", "Au", "B", "Ba", "Be", "Bi", "Bk", "Br", "C", "Ca", "Cd",
    "Ce", "Cf", "Cl", "Cm", "Co", "Cr", "Cs", "Cu", "Dy", "Er", "Es", "Eu", "F", "Fe", "Fr", "Ga", "Gd",
    "Ge", "H", "He", "Hf", "Hg", "Ho", "I", "In", "Ir", "K", "Kr", "La", "Li", "Lu", "Mg", "Mn", "Mo",
    "N", "Na", "Nb", "Nd", "Ne", "Ni", "Np", "O", "Os", "P", "Pa", "Pb", "Pd", "Pm", "Po", "Pr", "Pt",
    "Pu", "Ra", "Rb", "Re", "Rh", "Rn", "Ru", "S", "Sb", "Sc", "Se", "Si", "Sm", "Sn", "Sr", "Ta", "Tb",
    "Tc", "Te", "Th", "Ti", "Tl", "Tm", "U", "V", "W", "Xe", "Y", "Yb", "Zn", "Zr",
};

TEST(ElementTable, ListsAreThoseOfTheSelectors) {
    EXPECT_EQ(PolishNames, ExpectedPolish);
    EXPECT_EQ(EnglishNames, ExpectedEnglish);
    EXPECT_EQ(Symbols, ExpectedSymbols);
    EXPECT_TRUE(std::is_sorted(Symbols.begin(), Symbols.end()));
    EXPECT_TRUE(std::is_sorted(EnglishNames.begin(), EnglishNames.end()));
}

// Symbol -> number -> names -> positions and back, for every element.
TEST(ElementTable, WalkOfAllElementsThroughTheMaps) {
    const ElementMaps maps = BuildElementMaps();
    for (int symbolIndex = 0; symbolIndex < ElementCount; ++symbolIndex) {
        SCOPED_TRACE(Symbols[symbolIndex]);
        const int zIndex = maps.SymbolIndexToZ[symbolIndex];
        ASSERT_GE(zIndex, 0);
        ASSERT_LT(zIndex, ElementCount);
        const ElementRow& row = ElementTable[zIndex];
        EXPECT_EQ(row.Z, zIndex + 1);
        EXPECT_EQ(row.Symbol, Symbols[symbolIndex]);
        EXPECT_EQ(row.SymbolPosition, symbolIndex);
        EXPECT_EQ(maps.ZToSymbolIndex[zIndex], symbolIndex);

        const int polishIndex = maps.ZToPolishIndex[zIndex];
        EXPECT_EQ(polishIndex, row.PolishPosition);
        EXPECT_EQ(PolishNames[polishIndex], row.PolishName);
        EXPECT_EQ(maps.PolishIndexToZ[polishIndex], zIndex);

        const int englishIndex = maps.ZToEnglishIndex[zIndex];
        EXPECT_EQ(englishIndex, row.EnglishPosition);
        EXPECT_EQ(EnglishNames[englishIndex], row.EnglishName);
        EXPECT_EQ(maps.EnglishIndexToZ[englishIndex], zIndex);
    }
}

TEST(ElementTable, KnownEntries) {
    const ElementMaps maps = BuildElementMaps();
    EXPECT_EQ(maps.ZToPolishIndex[0], 95);
    EXPECT_EQ(PolishNames[95], "Wodór");
    EXPECT_EQ(maps.ZToSymbolIndex[0], 35);
    EXPECT_EQ(maps.ZToEnglishIndex[0], 37);
    EXPECT_EQ(maps.PolishIndexToZ[0], 88);
    EXPECT_EQ(maps.EnglishIndexToZ[43], 56);
    EXPECT_EQ(EnglishNames[43], "Lanthanum");
    EXPECT_EQ(PolishNames[maps.ZToPolishIndex[56]], "Lantan");
    const ElementRow& einsteinium = ElementTable[98];
    EXPECT_EQ(einsteinium.Symbol, "Es");
    EXPECT_EQ(einsteinium.PolishName, "Einstein ");
    EXPECT_EQ(einsteinium.EnglishName, "Einsteinium ");
    EXPECT_EQ(maps.SymbolIndexToZ[27], 98);
}

struct ParseCase {
    std::string_view text;
    int z;
    bool corrected;
};

TEST(ParseAtomicNumber, ConvertsLikeStrtolAndClampsToTheTable) {
    const std::vector<ParseCase> cases = {
        {"", 1, true},        // the digit deleted
        {"0", 1, true},
        {"-", 1, true},       // a sign alone converts to 0
        {"-5", 1, true},
        {"+", 1, true},
        {"x", 1, true},
        {"- 3", 1, true},     // no blank between sign and digits
        {"5x", 5, false},     // trailing characters stay in the field
        {"1", 1, false},
        {"07", 7, false},
        {"57", 57, false},
        {"99", 99, false},
        {" 7", 7, false},     // leading white space is skipped
        {"\t8", 8, false},
        {"+3", 3, false},
        {"100", 99, true},
        {"123456789012345678901", 99, true},  // no overflow past the top
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        const AtomicNumberInput input = ParseAtomicNumber(c.text);
        EXPECT_EQ(input.Z, c.z);
        EXPECT_EQ(input.Corrected, c.corrected);
    }
}

}  // namespace
}  // namespace elements
