#include "ui/collated_order.h"

#include <QCollator>
#include <algorithm>
#include <numeric>

namespace shell {

NameListOrder CollatedOrder(const NamesByZ& names, const QLocale& locale) {
    NameListOrder order{};
    std::iota(order.begin(), order.end(), 0);
    const QCollator collator(locale);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return collator.compare(names[static_cast<std::size_t>(a)], names[static_cast<std::size_t>(b)]) < 0;
    });
    return order;
}

}  // namespace shell
