#include "core/elements/elements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace elements {
namespace {

// The symbol list as its selector shows it, written out independently of the
// table so that a wrong position column shows up as a wrong symbol.
constexpr std::array<std::string_view, ElementCount> ExpectedSymbols = {
    "Ac", "Ag", "Al", "Am", "Ar", "As", "At", "Au", "B", "Ba", "Be", "Bi", "Bk", "Br", "C", "Ca", "Cd",
    "Ce", "Cf", "Cl", "Cm", "Co", "Cr", "Cs", "Cu", "Dy", "Er", "Es", "Eu", "F", "Fe", "Fr", "Ga", "Gd",
    "Ge", "H", "He", "Hf", "Hg", "Ho", "I", "In", "Ir", "K", "Kr", "La", "Li", "Lu", "Mg", "Mn", "Mo",
    "N", "Na", "Nb", "Nd", "Ne", "Ni", "Np", "O", "Os", "P", "Pa", "Pb", "Pd", "Pm", "Po", "Pr", "Pt",
    "Pu", "Ra", "Rb", "Re", "Rh", "Rn", "Ru", "S", "Sb", "Sc", "Se", "Si", "Sm", "Sn", "Sr", "Ta", "Tb",
    "Tc", "Te", "Th", "Ti", "Tl", "Tm", "U", "V", "W", "Xe", "Y", "Yb", "Zn", "Zr",
};

TEST(ElementTable, TheSymbolListIsThatOfItsSelector) {
    EXPECT_EQ(Symbols, ExpectedSymbols);
    EXPECT_TRUE(std::is_sorted(Symbols.begin(), Symbols.end()));
}

// Symbol -> number -> position and back, for every element; the name lists are
// the translations' (tests/ui/element_names_test.cpp).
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

        EXPECT_FALSE(row.Name.empty());
    }
}

TEST(ElementTable, KnownEntries) {
    const ElementMaps maps = BuildElementMaps();
    EXPECT_EQ(maps.ZToSymbolIndex[0], 35);
    EXPECT_EQ(ElementTable[0].Name, "Hydrogen");
    EXPECT_EQ(ElementTable[56].Name, "Lanthanum");
    const ElementRow& einsteinium = ElementTable[98];
    EXPECT_EQ(einsteinium.Symbol, "Es");
    EXPECT_EQ(einsteinium.Name, "Einsteinium ");
    EXPECT_EQ(maps.SymbolIndexToZ[27], 98);
}

struct ParseCase {
    std::string_view text;
    int z;
    bool corrected;
};

TEST(AtomicNumberOfSymbol, FindsEverySymbolInAnyCaseAndNothingElse) {
    for (const elements::ElementRow& row : elements::ElementTable) {
        EXPECT_EQ(elements::AtomicNumberOfSymbol(row.Symbol), row.Z) << row.Symbol;
        std::string shouted(row.Symbol);
        for (char& c : shouted) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(elements::AtomicNumberOfSymbol(shouted), row.Z) << shouted;
    }
    for (const char* text : {"", "X", "Hgg", "H ", "1", "Mercury"})
        EXPECT_EQ(elements::AtomicNumberOfSymbol(text), std::nullopt) << '"' << text << '"';
}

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
