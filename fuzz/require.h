#pragma once

// A property every input must keep; a broken one stops the fuzzer with the input.
inline void Require(bool holds) {
    if (!holds) __builtin_trap();
}
