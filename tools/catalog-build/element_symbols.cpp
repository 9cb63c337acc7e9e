#include "element_symbols.h"

#include "core/elements/elements.h"

namespace catalog_build {

static_assert(ElementCount == elements::ElementCount);

std::string_view SymbolOf(int z) {
    return z >= 1 && z <= ElementCount ? elements::ElementTable[z - 1].Symbol : std::string_view{};
}

int AtomicNumberOf(std::string_view symbol) {
    for (const auto& row : elements::ElementTable)
        if (row.Symbol == symbol) return row.Z;
    return 0;
}

}  // namespace catalog_build
