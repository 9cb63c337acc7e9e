#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>

#include "core/elements/elements.h"

namespace {

// The periodic table as a chemistry book lists it, written here apart from the table under test.
constexpr char PeriodicTable[] =
    "H He Li Be B C N O F Ne Na Mg Al Si P S Cl Ar K Ca Sc Ti V Cr Mn Fe Co Ni Cu Zn Ga Ge As Se Br Kr "
    "Rb Sr Y Zr Nb Mo Tc Ru Rh Pd Ag Cd In Sn Sb Te I Xe Cs Ba La Ce Pr Nd Pm Sm Eu Gd Tb Dy Ho Er Tm Yb Lu "
    "Hf Ta W Re Os Ir Pt Au Hg Tl Pb Bi Po At Rn Fr Ra Ac Th Pa U Np Pu Am Cm Bk Cf Es";

TEST(AtomicNumbers, NameTheSymbolsOfThePeriodicTable) {
    std::istringstream symbols(PeriodicTable);
    std::string symbol;
    int z = 0;
    while (symbols >> symbol) {
        ++z;
        ASSERT_LE(z, elements::ElementCount);
        EXPECT_EQ(elements::ElementTable[static_cast<std::size_t>(z - 1)].Symbol, symbol) << "Z = " << z;
        EXPECT_EQ(elements::ElementTable[static_cast<std::size_t>(z - 1)].Z, z);
    }
    EXPECT_EQ(z, elements::ElementCount);
}

// NIST's line lists are named after the symbol and the spectrum (Fe_II.csv): each
// symbol they name is one of the table's, and every element of the table has one.
TEST(AtomicNumbers, AgreeWithTheSymbolsTheNistLineListsName) {
    std::set<std::string> named;
    for (const char* folder : {"strong", "asd"})
        for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(IRIDANE_NIST_LINES) / folder)) {
            const std::string name = entry.path().filename().string();
            named.insert(name.substr(0, name.find('_')));
        }
    std::set<std::string> table;
    for (const elements::ElementRow& row : elements::ElementTable) table.insert(std::string(row.Symbol));
    EXPECT_EQ(named, table);
}

}  // namespace
