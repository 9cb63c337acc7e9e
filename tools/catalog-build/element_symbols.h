#pragma once

#include <string_view>

namespace catalog_build {

constexpr int ElementCount = 99;

// The chemical symbol of atomic number z (1..99), from the program's element table.
std::string_view SymbolOf(int z);

// The atomic number of a symbol as NIST writes it ("Fe"), or 0 when unknown.
int AtomicNumberOf(std::string_view symbol);

}  // namespace catalog_build
