// The name lists come from the translations, each sorted by its language's
// collation: the Polish and English ones must be exactly the lists the
// selectors have always shown, the German and Ukrainian ones those of their alphabets.
#include "ui/element_names.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <string_view>

#include "ui/element_orders.h"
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
// German by DIN 5007-1 (umlauts as their vowels), Ukrainian by its alphabet.
const char* const ExpectedGerman[elements::ElementCount] = {
    "Actinium", "Aluminium", "Americium", "Antimon", "Argon", "Arsen", "Astat", "Barium", "Berkelium",
    "Beryllium", "Bismut", "Blei", "Bor", "Brom", "Cadmium", "Caesium", "Calcium", "Californium", "Cer",
    "Chlor", "Chrom", "Cobalt", "Curium", "Dysprosium", "Einsteinium", "Eisen", "Erbium", "Europium", "Fluor",
    "Francium", "Gadolinium", "Gallium", "Germanium", "Gold", "Hafnium", "Helium", "Holmium", "Indium", "Iod",
    "Iridium", "Kalium", "Kohlenstoff", "Krypton", "Kupfer", "Lanthan", "Lithium", "Lutetium", "Magnesium",
    "Mangan", "Molybdän", "Natrium", "Neodym", "Neon", "Neptunium", "Nickel", "Niob", "Osmium", "Palladium",
    "Phosphor", "Platin", "Plutonium", "Polonium", "Praseodym", "Promethium", "Protactinium", "Quecksilber",
    "Radium", "Radon", "Rhenium", "Rhodium", "Rubidium", "Ruthenium", "Samarium", "Sauerstoff", "Scandium",
    "Schwefel", "Selen", "Silber", "Silicium", "Stickstoff", "Strontium", "Tantal", "Technetium", "Tellur",
    "Terbium", "Thallium", "Thorium", "Thulium", "Titan", "Uran", "Vanadium", "Wasserstoff", "Wolfram", "Xenon",
    "Ytterbium", "Yttrium", "Zink", "Zinn", "Zirconium",
};
const char* const ExpectedUkrainian[elements::ElementCount] = {
    "Актиній", "Алюміній", "Америцій", "Аргентум", "Аргон", "Арсен", "Астат", "Аурум", "Барій", "Берилій",
    "Берклій", "Бісмут", "Бор", "Бром", "Ванадій", "Вольфрам", "Гадоліній", "Галій", "Гафній", "Гелій",
    "Германій", "Гідроген", "Гольмій", "Диспрозій", "Ейнштейній", "Ербій", "Європій", "Індій", "Іридій",
    "Ітербій", "Ітрій", "Йод", "Кадмій", "Калій", "Каліфорній", "Кальцій", "Карбон", "Кобальт", "Криптон",
    "Ксенон", "Купрум", "Кюрій", "Лантан", "Літій", "Лютецій", "Магній", "Манган", "Меркурій", "Молібден",
    "Натрій", "Неодим", "Неон", "Нептуній", "Нікол", "Ніобій", "Нітроген", "Оксиген", "Осмій", "Паладій",
    "Платина", "Плутоній", "Плюмбум", "Полоній", "Празеодим", "Прометій", "Протактиній", "Радій", "Радон",
    "Реній", "Родій", "Рубідій", "Рутеній", "Самарій", "Селен", "Силіцій", "Скандій", "Станум", "Стибій",
    "Стронцій", "Сульфур", "Талій", "Тантал", "Телур", "Тербій", "Технецій", "Титан", "Торій", "Тулій", "Уран",
    "Ферум", "Флуор", "Фосфор", "Францій", "Хлор", "Хром", "Цезій", "Церій", "Цинк", "Цирконій",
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
    const ListCase cases[] = {{Language::Polish, ListOf(ExpectedPolish)},
                              {Language::English, ListOf(ExpectedEnglish)},
                              {Language::German, ListOf(ExpectedGerman)},
                              {Language::Ukrainian, ListOf(ExpectedUkrainian)}};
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

// The start takes the order from the table the build sorted: one for each
// language, with the names of its translation as installed.
TEST(ElementNames, EveryLanguageHasTheBuildsOrderOfItsTranslation) {
    for (const Language language : shell::Languages) {
        shell::SetInterfaceLanguage(language);
        const auto built = std::find_if(shell::BuiltElementOrders.begin(), shell::BuiltElementOrders.end(),
                                        [&](const shell::BuiltElementOrder& order) {
                                            return std::string_view(order.Code) == shell::LanguageCode(language);
                                        });
        ASSERT_NE(built, shell::BuiltElementOrders.end()) << shell::LanguageCode(language);
        for (int z = 1; z <= elements::ElementCount; ++z)
            EXPECT_EQ(QString::fromUtf8(built->NamesByZ[static_cast<std::size_t>(z - 1)]), shell::ElementName(z));
    }
}

// Names the build did not sort for that language (here the English ones under
// German collation) are sorted as the list is made.
TEST(ElementNames, NamesTheBuildDidNotSortAreSortedByTheCollator) {
    shell::SetInterfaceLanguage(Language::English);
    EXPECT_EQ(shell::SortedElementNames(shell::LocaleOf(Language::German)).Names, ListOf(ExpectedEnglish));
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
