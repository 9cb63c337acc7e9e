#include "ui/element_names.h"

#include <QCollator>
#include <QCoreApplication>
#include <algorithm>
#include <numeric>

namespace shell {

QString ElementName(int z) {
    const std::string_view name = elements::ElementTable[static_cast<std::size_t>(z - 1)].Name;
    return QCoreApplication::translate("Element", std::string(name).c_str());
}

ElementNameList SortedElementNames(const QLocale& locale) {
    std::array<QString, elements::ElementCount> byZ;
    for (int z = 1; z <= elements::ElementCount; ++z) byZ[static_cast<std::size_t>(z - 1)] = ElementName(z);
    std::array<int, elements::ElementCount> order{};
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator(locale);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(byZ[static_cast<std::size_t>(a)], byZ[static_cast<std::size_t>(b)]) < 0;
    });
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
