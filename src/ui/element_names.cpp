#include "ui/element_names.h"

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "ui/collated_order.h"
#include "ui/element_orders.h"

namespace shell {

QString ElementName(int z) {
    const std::string_view name = elements::ElementTable[static_cast<std::size_t>(z - 1)].Name;
    return QCoreApplication::translate("Element", std::string(name).c_str());
}

QString ElementSymbol(int z) {
    const std::string_view symbol = elements::ElementTable[static_cast<std::size_t>(z - 1)].Symbol;
    return QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
}

QString SymbolAndName(int z) { return ElementSymbol(z) + ' ' + ElementName(z).trimmed(); }

namespace {

// The order the build sorted these names in for the locale's language; none
// when the installed translation's names are not those the build saw.
std::optional<NameListOrder> BuiltOrder(const QLocale& locale, const NamesByZ& byZ) {
    const QString code = QLocale::languageToCode(locale.language());
    for (const BuiltElementOrder& built : BuiltElementOrders) {
        if (code != QLatin1String(built.Code)) continue;
        for (std::size_t z = 0; z < byZ.size(); ++z)
            if (byZ[z] != QString::fromUtf8(built.NamesByZ[z])) return std::nullopt;
        NameListOrder order{};
        std::copy(built.PositionToZ.begin(), built.PositionToZ.end(), order.begin());
        return order;
    }
    return std::nullopt;
}

}  // namespace

ElementNameList SortedElementNames(const QLocale& locale) {
    NamesByZ byZ;
    for (int z = 1; z <= elements::ElementCount; ++z) byZ[static_cast<std::size_t>(z - 1)] = ElementName(z);
    // Not value_or: the collator is made only where the build's order does not serve.
    const std::optional<NameListOrder> built = BuiltOrder(locale, byZ);
    const NameListOrder order = built ? *built : CollatedOrder(byZ, locale);
    ElementNameList list;
    for (int position = 0; position < elements::ElementCount; ++position) {
        const int z = order[static_cast<std::size_t>(position)];
        list.Names << byZ[static_cast<std::size_t>(z)];
        list.PositionToZ[static_cast<std::size_t>(position)] = z;
        list.ZToPosition[static_cast<std::size_t>(z)] = position;
    }
    return list;
}

}  // namespace shell
