#include "core/catalogue/record.h"

#include <charconv>
#include <cstdint>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace catalogue {

namespace {

locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Fields as the catalogue holds them ("  6562.852"): at most 15 digits and no
// exponent make an exact integer over an exact power of ten, whose one
// division rounds exactly as strtod does.
bool ReadShortDecimal(const char* text, const char* end, double& value) {
    static constexpr double PowersOfTen[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7,
                                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    while (text < end && (*text == ' ' || *text == '\t')) ++text;
    const bool negative = text < end && *text == '-';
    if (negative) ++text;
    std::uint64_t mantissa = 0;  // wraps harmlessly past 19 digits; then refused below
    const char* start = text;
    for (; text < end && IsDigit(*text); ++text) mantissa = mantissa * 10 + (*text - '0');
    int digits = static_cast<int>(text - start), decimals = 0;
    if (text < end && *text == '.') {
        const char* fraction = ++text;
        for (; text < end && IsDigit(*text); ++text) mantissa = mantissa * 10 + (*text - '0');
        decimals = static_cast<int>(text - fraction);
        digits += decimals;
    }
    if (digits > 15) return false;  // the mantissa may no longer be exact
    if (digits == 0) return false;
    if (text < end && (*text == 'e' || *text == 'E' || *text == 'x' || *text == 'X')) return false;
    value = static_cast<double>(mantissa) / PowersOfTen[decimals];
    if (negative) value = -value;
    return true;
}

// Other plain decimals without strtod_l's cost; anything else (a '+' sign,
// hexadecimal, words, range errors) goes to strtod_l.
bool ReadPlainDecimal(const char* text, const char* end, double& value) {
    while (text < end && (*text == ' ' || *text == '\t')) ++text;
    const char* digits = *text == '-' ? text + 1 : text;
    if (digits >= end || !(IsDigit(*digits) || *digits == '.')) return false;
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc()) return false;
    return stop == end || (*stop != 'x' && *stop != 'X');
}

}  // namespace

double ReadNumberField(const char* field, std::size_t width) {
    if (width > RecordSize) width = RecordSize;
    double value = 0.0;
    if (!ReadShortDecimal(field, field + width, value)) {
        char text[RecordSize + 1] = {};
        std::memcpy(text, field, width);
        const char* end = text + std::strlen(text);
        if (!ReadPlainDecimal(text, end, value)) value = strtod_l(text, nullptr, CLocale());
    }
    // Infinite or not-a-number values would make later truncations undefined.
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace catalogue
