#include "core/inspection/description.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/drawing/number_format.h"
#include "core/translatable.h"

namespace inspection {

namespace {

constexpr int StatusSignificantDigits = 7;
constexpr int StatusDecimals = 3;
constexpr std::int32_t FirstManyLinesCount = 5;
constexpr int StageCount = 5;

// The catalogue's remark words, in English as its source gives them.
struct RemarkText {
    char Letter;
    const char* Text;
};

constexpr RemarkText RemarkTexts[] = {
    {'B', TRANSLATABLE("Remark", "band head")},
    {'C', TRANSLATABLE("Remark", "complex")},
    {'D', TRANSLATABLE("Remark", "line consists of two unresolved lines")},
    {'H', TRANSLATABLE("Remark", "line is hazy")},
    {'L', TRANSLATABLE("Remark", "shaded to longer wavelengths")},
    {'P', TRANSLATABLE("Remark", "perturbed by a close line")},
    {'R', TRANSLATABLE("Remark", "easily reversed")},
    {'S', TRANSLATABLE("Remark", "shaded to shorter wavelengths")},
    {'W', TRANSLATABLE("Remark", "line is wide")},
};

// Only the 2nd and 3rd characters of the remarks field carry remark letters.
constexpr std::size_t RemarkPositions[] = {1, 2};

const char* RemarkFor(char letter) {
    for (const RemarkText& remark : RemarkTexts)
        if (remark.Letter == letter) return remark.Text;
    return nullptr;
}

void ReplaceDecimalPoint(std::string& text, char decimalSeparator) {
    for (char& c : text)
        if (c == '.') c = decimalSeparator;
}

}  // namespace

std::vector<std::string> RemarkWords(const std::string& remarks) {
    std::vector<std::string> words;
    for (const std::size_t position : RemarkPositions) {
        if (position >= remarks.size()) break;
        if (const char* text = RemarkFor(remarks[position])) words.emplace_back(text);
    }
    return words;
}

std::string WavelengthStatusText(double wavelength, char decimalSeparator, const std::string& unitSuffix) {
    char buffer[64];
    // The scientific form rounds to the 7 significant digits and tells how many stand before the point.
    const auto scientificEnd = std::to_chars(buffer, buffer + sizeof buffer, wavelength, std::chars_format::scientific,
                                             StatusSignificantDigits - 1)
                                   .ptr;
    const std::string scientific(buffer, scientificEnd);
    const std::size_t ePos = scientific.find('e');
    std::string text;
    if (ePos == std::string::npos) {
        text = scientific;  // inf or nan
    } else {
        const int exponent = std::atoi(scientific.c_str() + ePos + 1);
        if (exponent >= StatusSignificantDigits) {
            text = scientific;
        } else {
            int decimals = StatusSignificantDigits - 1 - exponent;
            if (decimals > StatusDecimals) decimals = StatusDecimals;
            const auto fixedEnd =
                std::to_chars(buffer, buffer + sizeof buffer, wavelength, std::chars_format::fixed, decimals).ptr;
            text.assign(buffer, fixedEnd);
            if (decimals == 0) text += '.';
            text += std::string(static_cast<std::size_t>(StatusDecimals - decimals), '0');
        }
    }
    ReplaceDecimalPoint(text, decimalSeparator);
    return text + unitSuffix;
}

namespace {

// The label wraps at spaces: "6660.84" and "Å" must not land on two lines.
std::string UnbrokenSuffix(const std::string& unitSuffix) {
    return unitSuffix.starts_with(' ') ? "\u00A0" + unitSuffix.substr(1) : unitSuffix;
}

}  // namespace

ColumnDescription DescribeColumn(const drawing::SpectrumColumn& column, char decimalSeparator,
                                 const std::string& unitSuffix) {
    ColumnDescription d;
    if (column.IntensitySum == 0) return d;
    d.LineCount = column.LineCount;
    d.IntensitySum = column.IntensitySum;
    if (column.LineCount != 1) {
        d.Kind = column.LineCount < FirstManyLinesCount ? DescriptionKind::FewLines : DescriptionKind::ManyLines;
        return d;
    }
    d.Kind = DescriptionKind::SingleLine;
    const int stage = column.Stage - '1';
    d.StageIndex = stage >= 0 && stage < StageCount ? stage : -1;
    d.InAir = column.Medium == 'A';
    d.Wavelength = drawing::FormatGeneral(column.FirstWavelength, decimalSeparator) + UnbrokenSuffix(unitSuffix);
    d.Remarks = RemarkWords(column.Remarks);
    return d;
}

}  // namespace inspection
