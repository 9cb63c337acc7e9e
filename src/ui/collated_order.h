#pragma once

#include <QLocale>
#include <QString>
#include <array>

#include "core/elements/elements.h"

namespace shell {

using NamesByZ = std::array<QString, elements::ElementCount>;  // index Z - 1
using NameListOrder = std::array<int, elements::ElementCount>;  // zero-based Z at each position

// The names' order by the locale's collation; names that collate equal keep
// the order of Z. The build sorts each translation with it (tools/element-order),
// the program only names its translation does not hold.
NameListOrder CollatedOrder(const NamesByZ& names, const QLocale& locale);

}  // namespace shell
