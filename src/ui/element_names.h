#pragma once

#include <QLocale>
#include <QStringList>

#include "core/elements/elements.h"

namespace shell {

// An element's name in the interface language: its translation in the context
// "Element", whose source text is the English name.
QString ElementName(int z);
QString ElementSymbol(int z);
// "Fe Żelazo": the symbol and the name in the interface language, as titles and pictures name an element.
QString SymbolAndName(int z);

// The name list of the interface language, in that language's alphabetical order.
struct ElementNameList {
    QStringList Names;           // in list order
    elements::Map PositionToZ;   // zero-based Z
    elements::Map ZToPosition;
};
// The installed translation's names sorted by the locale's collation; names
// that collate equal keep the order of Z. The order comes from the table the
// build sorted for that language when the names are the ones it saw.
ElementNameList SortedElementNames(const QLocale& locale);

}  // namespace shell
