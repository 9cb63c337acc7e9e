#include "catalogue/record.h"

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

}  // namespace

double ReadNumberField(const char* field, std::size_t width) {
    char text[RecordSize + 1] = {};
    if (width > RecordSize) width = RecordSize;
    std::memcpy(text, field, width);
    const double value = strtod_l(text, nullptr, CLocale());
    // Infinite or not-a-number values would make later truncations undefined.
    return std::isfinite(value) ? value : 0.0;
}

}  // namespace catalogue
