#include "core/drawing/number_format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace drawing {

namespace {

constexpr int SignificantDigits = 15;
constexpr int SmallestFixedExponent = -5;

}  // namespace

std::string FormatGeneral(double value, char decimalSeparator) {
    if (value == 0.0) return "0";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific,
                                   SignificantDigits - 1).ptr;
    if (!std::isfinite(value)) return std::string(buffer, end);

    // buffer holds [-]d.ddddddddddddddde[+-]xx
    const std::string text(buffer, end);
    const bool negative = text[0] == '-';
    const std::size_t ePos = text.find('e');
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < ePos; ++i)
        if (text[i] != '.') digits += text[i];
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    const int exponent = std::atoi(text.c_str() + ePos + 1);

    std::string out = negative ? "-" : "";
    if (exponent < SmallestFixedExponent || exponent >= SignificantDigits) {
        out += digits[0];
        if (digits.size() > 1) out += decimalSeparator + digits.substr(1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += '0';
        out += decimalSeparator;
        out += std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= integerDigits) {
            out += digits + std::string(integerDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, integerDigits);
            out += decimalSeparator;
            out += digits.substr(integerDigits);
        }
    }
    return out;
}

}  // namespace drawing
