#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "core/elements/elements.h"

namespace shell {

// A translation's element names and their name-list order, as the build
// sorted them with the language's collation (tools/element-order).
struct BuiltElementOrder {
    const char* Code;                                          // the language's code
    std::array<const char*, elements::ElementCount> NamesByZ;  // UTF-8, index Z - 1
    std::array<std::uint8_t, elements::ElementCount> PositionToZ;  // zero-based Z at each position
};

// One for each translation and for the source language; generated at build time.
extern const std::span<const BuiltElementOrder> BuiltElementOrders;

}  // namespace shell
