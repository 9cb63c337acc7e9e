#include "core/measured/text_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace measured {
namespace {

// No spectrometer reads beyond 2600 nm (the longest near-infrared ones stop at
// 2500), so an unlabelled axis reaching past it is in Angstroms.
constexpr double MaxUnlabelledNanometres = 2600.0;
constexpr double AngstromToNm = 0.1;
constexpr std::size_t MaxColumns = 2;
// Longer fields are no number a spectrometer writes; they are left unparsed.
constexpr std::size_t MaxNumberLength = 64;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

enum class Parsed { Number, NotANumber, NotFinite };

// One field as the "C" locale reads it, whatever the process locale; a decimal
// comma is read as a point when the separator allows it.
Parsed ParseNumber(std::string_view field, bool decimalComma, double& value) {
    if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
    field = Trim(field);
    if (!field.empty() && field.front() == '+') field.remove_prefix(1);
    if (field.empty() || field.size() > MaxNumberLength) return Parsed::NotANumber;
    std::array<char, MaxNumberLength> buffer{};
    std::copy(field.begin(), field.end(), buffer.begin());
    if (decimalComma) std::replace(buffer.begin(), buffer.begin() + field.size(), ',', '.');
    char* end = buffer.data() + field.size();
    const auto [ptr, ec] = std::from_chars(buffer.data(), end, value);
    if (ptr != end) return Parsed::NotANumber;
    if (ec == std::errc::result_out_of_range) {
        // Too small for a double is zero; too large is no finite value.
        const auto e = std::find_if(buffer.data(), end, [](char c) { return c == 'e' || c == 'E'; });
        if (e + 1 < end && e[1] == '-') {
            value = 0.0;
            return Parsed::Number;
        }
        return Parsed::NotFinite;
    }
    if (ec != std::errc()) return Parsed::NotANumber;
    return std::isfinite(value) ? Parsed::Number : Parsed::NotFinite;
}

// The fields of a line, split at its separator: a tab, else a semicolon, else a
// comma, else runs of blanks. One empty field at the end (a trailing separator)
// is dropped.
struct Fields {
    std::array<std::string_view, MaxColumns + 1> Items{};
    std::size_t Count = 0;  // fields in Items: up to MaxColumns + 1, as more is as bad as one more
    std::size_t Total = 0;  // fields in the line, to name in a refusal
    bool DecimalComma = false;
};

Fields SplitFields(std::string_view line) {
    Fields f;
    char separator = ' ';
    if (line.find('\t') != std::string_view::npos) separator = '\t';
    else if (line.find(';') != std::string_view::npos) separator = ';';
    else if (line.find(',') != std::string_view::npos) separator = ',';
    f.DecimalComma = separator == '\t' || separator == ';';
    std::string_view last;
    auto add = [&](std::string_view item) {
        if (f.Total < f.Items.size()) f.Items[f.Total] = item;
        last = item;
        ++f.Total;
    };
    if (separator == ' ') {
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && IsBlank(line[i])) ++i;
            if (i == line.size()) break;
            const std::size_t start = i;
            while (i < line.size() && !IsBlank(line[i])) ++i;
            add(line.substr(start, i - start));
        }
    } else {
        std::size_t start = 0;
        while (true) {
            const std::size_t stop = line.find(separator, start);
            add(line.substr(start, stop == std::string_view::npos ? std::string_view::npos : stop - start));
            if (stop == std::string_view::npos) break;
            start = stop + 1;
        }
        if (f.Total >= 2 && Trim(last).empty()) --f.Total;
    }
    f.Count = std::min(f.Total, f.Items.size());
    return f;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// The unit a header line names, from its words: nm, Angstrom, Å, or an A in
// brackets or after a slash ("Wavelength (A)", "lambda/A").
FileUnit UnitOfHeader(std::string_view line) {
    auto isWordByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    };
    std::size_t i = 0;
    while (i < line.size()) {
        if (!isWordByte(line[i])) {
            ++i;
            continue;
        }
        const std::size_t start = i;
        while (i < line.size() && isWordByte(line[i])) ++i;
        const std::string_view word = line.substr(start, i - start);
        if (EqualsIgnoringCase(word, "nm") || EqualsIgnoringCase(word, "nanometers") ||
            EqualsIgnoringCase(word, "nanometres"))
            return FileUnit::Nanometres;
        if (EqualsIgnoringCase(word, "angstrom") || EqualsIgnoringCase(word, "angstroms") ||
            EqualsIgnoringCase(word, "angstroem") || word == "\xC3\x85" || word == "\xE2\x84\xAB" ||
            EqualsIgnoringCase(word, "\xC3\x85ngstr\xC3\xB6m") || EqualsIgnoringCase(word, "\xC3\xA5ngstr\xC3\xB6m"))
            return FileUnit::Angstroms;
        const char before = start > 0 ? line[start - 1] : ' ';
        if (word == "A" && (before == '(' || before == '[' || before == '/')) return FileUnit::Angstroms;
    }
    return FileUnit::None;
}

// The word lowered: ASCII, and the capitals of Polish and Ukrainian words that
// name pixels (Cyrillic А-Я, І, Ї, Є, Ґ; Ł).
std::string Lowered(std::string_view word) {
    std::string out(word);
    for (std::size_t i = 0; i < out.size(); ++i) {
        auto& c = reinterpret_cast<unsigned char&>(out[i]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        } else if (i + 1 < out.size()) {
            auto& next = reinterpret_cast<unsigned char&>(out[i + 1]);
            const unsigned code = ((c & 0x1Fu) << 6) | (next & 0x3Fu);
            unsigned lower = code;
            if (code >= 0x410 && code <= 0x42F) lower = code + 0x20;
            else if (code >= 0x400 && code <= 0x40F) lower = code + 0x50;
            else if (code == 0x490 || code == 0x141) lower = code + 1;
            if ((c & 0xE0u) == 0xC0u && lower != code) {
                c = static_cast<unsigned char>(0xC0u | (lower >> 6));
                next = static_cast<unsigned char>(0x80u | (lower & 0x3Fu));
            }
        }
    }
    return out;
}

// Whether a header's first word names the first column as pixels, in English,
// Polish, German or Ukrainian.
bool HeaderNamesPixels(std::string_view line) {
    while (!line.empty() && (line.front() == '#' || IsBlank(line.front()) || line.front() == '"')) line.remove_prefix(1);
    std::size_t end = 0;
    while (end < line.size() && ((line[end] >= 'a' && line[end] <= 'z') || (line[end] >= 'A' && line[end] <= 'Z') ||
                                 static_cast<unsigned char>(line[end]) >= 0x80))
        ++end;
    static constexpr std::string_view Words[] = {
        "pixel", "pixels", "px", "channel", "channels", "index",                // English (and German Pixel, Index)
        "piksel", "piksele", "pikseli", "kana\xC5\x82", "kanal", "indeks",      // Polish
        "kan\xC3\xA4le", "bildpunkt", "bildpunkte",                             // German (Kanal as Polish)
        "\xD0\xBF\xD1\x96\xD0\xBA\xD1\x81\xD0\xB5\xD0\xBB\xD1\x8C",             // піксель
        "\xD0\xBF\xD1\x96\xD0\xBA\xD1\x81\xD0\xB5\xD0\xBB\xD1\x96",             // пікселі
        "\xD0\xBF\xD1\x96\xD0\xBA\xD1\x81\xD0\xB5\xD0\xBB\xD1\x96\xD0\xB2",     // пікселів
        "\xD0\xBA\xD0\xB0\xD0\xBD\xD0\xB0\xD0\xBB",                             // канал
        "\xD1\x96\xD0\xBD\xD0\xB4\xD0\xB5\xD0\xBA\xD1\x81",                     // індекс
    };
    const std::string word = Lowered(line.substr(0, end));
    return std::find(std::begin(Words), std::end(Words), word) != std::end(Words);
}

TextFailure Fail(TextFailureReason reason, std::string_view fileName, std::size_t line,
                 std::vector<std::uint64_t> arguments = {}) {
    return TextFailure{reason, std::string(fileName), line, std::move(arguments)};
}

}  // namespace

std::variant<TextSpectrum, TextFailure> ReadTextSpectrum(std::string_view bytes, std::string_view fileName) {
    if (bytes.size() > MaxTextBytes)
        return Fail(TextFailureReason::TooLarge, fileName, 0, {bytes.size(), MaxTextBytes});
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return Fail(TextFailureReason::Binary, fileName, 1);
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);

    std::vector<double> x, y;
    std::vector<std::size_t> rowLines;  // the line of each row, to name the one that is out of order
    std::size_t columns = 0;
    FileUnit headerUnit = FileUnit::None;
    bool pixelHeader = false;
    std::size_t lineNumber = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ++lineNumber;
        std::size_t stop = bytes.find_first_of("\n\r", pos);
        if (stop == std::string_view::npos) stop = bytes.size();
        const std::string_view raw = bytes.substr(pos, stop - pos);
        pos = stop + (bytes.substr(stop).starts_with("\r\n") ? 2 : 1);
        if (raw.find('\0') != std::string_view::npos) return Fail(TextFailureReason::Binary, fileName, lineNumber);

        const std::string_view line = Trim(raw);
        if (line.empty()) continue;
        const bool comment = line.front() == '#';
        const Fields fields = comment ? Fields{} : SplitFields(line);
        std::array<double, MaxColumns + 1> values{};
        Parsed first = Parsed::NotANumber;
        if (fields.Count > 0) first = ParseNumber(fields.Items[0], fields.DecimalComma, values[0]);
        if (comment || first == Parsed::NotANumber) {
            // A header line, a comment or a marker; before the rows it may name the unit.
            if (columns == 0) {
                const FileUnit unit = UnitOfHeader(line);
                if (unit != FileUnit::None) headerUnit = unit;
                if (!comment || !pixelHeader) pixelHeader = HeaderNamesPixels(line);
            }
            continue;
        }
        bool allNumbers = true;
        bool finite = first == Parsed::Number;
        for (std::size_t i = 1; i < fields.Count && i <= MaxColumns; ++i) {
            const Parsed p = ParseNumber(fields.Items[i], fields.DecimalComma, values[i]);
            allNumbers = allNumbers && p != Parsed::NotANumber;
            finite = finite && p == Parsed::Number;
        }
        if (!allNumbers) {
            if (columns == 0) continue;  // a header line that starts with a number
            return Fail(TextFailureReason::BadNumber, fileName, lineNumber);
        }
        if (fields.Count > MaxColumns)
            return Fail(TextFailureReason::TooManyColumns, fileName, lineNumber, {fields.Total});
        if (!finite) return Fail(TextFailureReason::NotFinite, fileName, lineNumber);
        if (columns == 0) columns = fields.Count;
        if (fields.Count != columns)
            return Fail(TextFailureReason::ColumnCount, fileName, lineNumber, {columns, fields.Count});
        if (y.size() == MaxTextRows) return Fail(TextFailureReason::TooManyRows, fileName, lineNumber, {MaxTextRows});
        if (columns == 1) {
            y.push_back(values[0]);
        } else {
            x.push_back(values[0]);
            y.push_back(values[1]);
        }
        rowLines.push_back(lineNumber);
    }

    if (y.empty()) return Fail(TextFailureReason::NoNumbers, fileName, 0);
    if (y.size() == 1) return Fail(TextFailureReason::OneRow, fileName, rowLines.front());
    if (columns == 1) return TextSpectrum{PixelSpectrum(std::move(y)), FileUnit::None};

    const bool descending = x[1] < x[0];
    for (std::size_t i = 1; i < x.size(); ++i)
        if (descending ? !(x[i] < x[i - 1]) : !(x[i] > x[i - 1]))
            return Fail(TextFailureReason::NotMonotonic, fileName, rowLines[i]);
    if (pixelHeader) {
        // Pixel numbers are whole and consecutive: the samples are the pixels.
        for (std::size_t i = 0; i < x.size(); ++i)
            if (x[i] != std::floor(x[i]) || (i > 0 && std::abs(x[i] - x[i - 1]) != 1.0) || x[i] < 0.0)
                return Fail(TextFailureReason::PixelGap, fileName, rowLines[i]);
        if (descending) {
            std::reverse(x.begin(), x.end());
            std::reverse(y.begin(), y.end());
        }
        TextSpectrum result;
        result.Spectrum.X = std::move(x);
        result.Spectrum.Intensity = std::move(y);
        result.Spectrum.Unit = XUnit::Pixels;
        return result;
    }
    const std::size_t lowest = descending ? x.size() - 1 : 0;
    if (x[lowest] <= 0.0) return Fail(TextFailureReason::NotPositive, fileName, rowLines[lowest]);
    if (descending) {
        std::reverse(x.begin(), x.end());
        std::reverse(y.begin(), y.end());
    }
    FileUnit unit = headerUnit;
    if (unit == FileUnit::None) unit = x.back() > MaxUnlabelledNanometres ? FileUnit::Angstroms : FileUnit::Nanometres;
    if (unit == FileUnit::Angstroms)
        for (double& v : x) v *= AngstromToNm;
    TextSpectrum result;
    result.Spectrum.X = std::move(x);
    result.Spectrum.Intensity = std::move(y);
    result.Spectrum.Unit = XUnit::Nanometres;
    result.Unit = unit;
    return result;
}

}  // namespace measured
