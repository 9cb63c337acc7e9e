// The name lists come from the translations, each sorted by its language's
// collation: they must be exactly the lists the selectors have always shown.
#include "ui/element_names.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "ui/language.h"

namespace {

using shell::Language;

// Written out independently of the translations, in the selectors' order.
const char* const ExpectedPolish[elements::ElementCount] = {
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
const char* const ExpectedEnglish[elements::ElementCount] = {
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

QStringList ListOf(const char* const (&names)[elements::ElementCount]) {
    QStringList list;
    for (const char* name : names) list << QString::fromUtf8(name);
    return list;
}

struct ListCase {
    Language In;
    QStringList Expected;
};

TEST(ElementNames, EachLanguagesListIsItsTranslationSortedByItsCollation) {
    const ListCase cases[] = {{Language::Polish, ListOf(ExpectedPolish)}, {Language::English, ListOf(ExpectedEnglish)}};
    for (const ListCase& c : cases) {
        shell::SetInterfaceLanguage(c.In);
        const shell::ElementNameList list = shell::SortedElementNames(shell::LocaleOf(c.In));
        EXPECT_EQ(list.Names, c.Expected) << shell::LanguageCode(c.In);
        for (int position = 0; position < elements::ElementCount; ++position) {
            const int z = list.PositionToZ[static_cast<std::size_t>(position)];
            EXPECT_EQ(list.ZToPosition[static_cast<std::size_t>(z)], position);
            EXPECT_EQ(shell::ElementName(z + 1), list.Names[position]);
        }
    }
}

TEST(ElementNames, NamesFollowTheInterfaceLanguage) {
    shell::SetInterfaceLanguage(Language::Polish);
    EXPECT_EQ(shell::ElementName(26), "Żelazo");
    EXPECT_EQ(shell::ElementName(99), "Einstein ") << "the list item keeps its trailing blank";
    shell::SetInterfaceLanguage(Language::English);
    EXPECT_EQ(shell::ElementName(26), "Iron");
    EXPECT_EQ(shell::ElementName(99), "Einsteinium ");
}

}  // namespace
