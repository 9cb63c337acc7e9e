#include "check.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "core/catalogue/record.h"
#include "core/catalogue/scan.h"
#include "element_symbols.h"
#include "line_list.h"

namespace catalog_build {

namespace {

using catalogue::RecordSize;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string Printable(std::string_view bytes) {
    std::string text;
    for (const unsigned char c : bytes) {
        if (std::isprint(c)) {
            text += static_cast<char>(c);
        } else {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02X", c);
            text += code;
        }
    }
    return text;
}

// A field the program reads as a number must hold one number and nothing
// else, or only blanks where blanks are allowed.
bool FieldIsNumber(std::string_view field, bool blankAllowed, double& value) {
    const auto first = field.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        value = 0.0;
        return blankAllowed;
    }
    std::string_view text = field.substr(first, field.find_last_not_of(' ') - first + 1);
    if (text.front() == '+') text.remove_prefix(1);
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// What is wrong with one record on its own, or empty.
std::string RecordFault(const catalogue::CatalogRecord& record) {
    const auto& b = record.Bytes;
    if (b[catalogue::CrByte] != '\r') return "byte 58 is not CR";
    if (b[catalogue::LfByte] != '\n') return "byte 59 is not LF";
    if (!IsDigit(b[catalogue::AtomicNumberUnitsByte]))
        return "atomic number '" + Printable({&b[0], 2}) + "' is not a number";
    double value = 0.0;
    const std::string_view intensity(&b[catalogue::IntensityOffset], catalogue::IntensityWidth);
    if (!FieldIsNumber(intensity, true, value) || value < 0.0)
        return "intensity '" + Printable(intensity) + "' is not a number of 0 or more";
    const std::string_view wavelength(&b[catalogue::WavelengthOffset], catalogue::WavelengthWidth);
    if (!FieldIsNumber(wavelength, false, value) || value <= 0.0)
        return "wavelength '" + Printable(wavelength) + "' is not a number above 0";
    return {};
}

std::string ElementName(int z) {
    const std::string_view symbol = SymbolOf(z);
    return std::to_string(z) + (symbol.empty() ? "" : " (" + std::string(symbol) + ")");
}

}  // namespace

CheckResult CheckCatalog(const std::filesystem::path& path) {
    CheckResult result;
    // Opening a FIFO would wait for a writer for ever; a folder or a device is no catalogue either.
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (!ec && status.type() != std::filesystem::file_type::regular) {
        result.AtRecord = false;
        result.Fault = FileTypeName(status.type()) + ", not a regular file";
        return result;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        result.AtRecord = false;
        result.Fault = std::string("cannot open: ") + std::strerror(errno);
        return result;
    }
    const auto fault = [&](std::string what) {
        result.FaultRecord = result.Records;
        result.Fault = std::move(what);
        return result;
    };
    catalogue::CatalogRecord record;
    catalogue::GroupOrder order;
    while (true) {
        in.read(record.Bytes.data(), RecordSize);
        const auto got = static_cast<std::size_t>(in.gcount());
        if (got == 0) break;
        if (got < RecordSize)
            return fault("incomplete record of " + std::to_string(got) +
                         " bytes: the file size is not a multiple of 60");
        if (std::string what = RecordFault(record); !what.empty()) return fault(what);
        const int groupBefore = order.Group();
        if (order.Follow(record) == catalogue::GroupOrder::Step::OutOfOrder) {
            const int z = catalogue::GroupOrder::AtomicNumber(record);
            const int expected = order.Expected();
            if (expected > groupBefore && expected > ElementCount)
                return fault("a group after element 99 (atomic number " + std::to_string(z) + ")");
            if (expected > groupBefore)
                return fault("atomic number " + std::to_string(z) + " where the next group must be element " +
                             ElementName(expected));
            return fault("atomic number " + std::to_string(z) + " inside the group of element " +
                         ElementName(groupBefore) + " (byte 1 must change at each new element)");
        }
        ++result.Records;
    }
    if (in.bad()) return fault("read error");
    if (result.Records == 0) return fault("empty catalogue");
    if (order.Group() < ElementCount)
        return fault("the catalogue ends after element " + ElementName(order.Group()) + "; elements " +
                     std::to_string(order.Group() + 1) + " to 99 are missing");
    result.Ok = true;
    return result;
}

}  // namespace catalog_build
