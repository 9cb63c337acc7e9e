#include "core/inspection/description.h"

#include <charconv>
#include <cstdlib>
#include <vector>

#include "core/drawing/number_format.h"

namespace inspection {

namespace {

constexpr int StatusSignificantDigits = 7;
constexpr int StatusDecimals = 3;
constexpr std::int32_t FirstGenitivePluralCount = 5;  // Polish: 2-4 "linie", from 5 on "linii"

struct TextPair {
    const char* Polish;
    const char* English;
};

constexpr TextPair StageWords[] = {
    {"niezjonizowanego", "neutral"},
    {"zjonizowanego", "singly ionized"},
    {"podwójnie zjonizowanego", "doubly ionized"},
    {"potrójnie zjonizowanego", "triply ionized"},
    {"poczwórnie zjonizowanego", "quadruply ionized"},
};

struct DescriptionTexts {
    TextPair SingleLineStart;     // + stage word
    TextPair SingleLineMiddle;    // + IntensitySum
    TextPair FewLines;            // count + this + IntensitySum (Polish below 5)
    TextPair ManyLines;           // count + this + IntensitySum (Polish from 5)
    TextPair WavelengthStart;     // + medium
    TextPair Air;
    TextPair Vacuum;
    TextPair WavelengthMiddle;    // + wavelength + suffix
    TextPair RemarksHeader;
    TextPair EnlargeHint;
};

constexpr DescriptionTexts Texts{
    {"1 linia spektralna pierwiastka ", "1 spectral line of "},
    {" o względnym natężeniu ", " element, with a relative intensity of "},
    {" linie spektralne o względnej sumie natężeń ", " spectral lines with a total relative intensity of "},
    {" linii spektralnych o względnej sumie natężeń ", " spectral lines with a total relative intensity of "},
    {"Długość fali tej linii w ", "The wavelength of this line in "},
    {"powietrzu", "air"},
    {"próżni", "vacuum"},
    {" wynosi ", " is "},
    {"Dodatkowe informacje:", "Additional information:"},
    {"Możesz zaznaczyć i powiększyć ten wycinek w celu zwiększenia rozdzielczości.",
     "You can select and enlarge this area to increase the details."},
};

// The remark texts exist in English only and are shown so in both languages.
struct RemarkText {
    char Letter;
    const char* Text;
};

constexpr RemarkText RemarkTexts[] = {
    {'B', "band head"},
    {'C', "complex"},
    {'D', "line consists of two unresolved lines"},
    {'H', "line is hazy"},
    {'L', "shaded to longer wavelengths"},
    {'P', "peturbed by a close line"},
    {'R', "easily reversed"},
    {'S', "shaded to shorter wavelengths"},
    {'W', "line is wide"},
};

// Only the 2nd and 3rd characters of the remarks field carry remark letters.
constexpr std::size_t RemarkPositions[] = {1, 2};

std::string Pick(const TextPair& pair, int language) { return language == 0 ? pair.Polish : pair.English; }

std::string StageWord(char stage, int language) {
    const int index = stage - '1';
    if (index < 0 || index >= static_cast<int>(std::size(StageWords))) return {};
    return Pick(StageWords[index], language);
}

const char* RemarkFor(char letter) {
    for (const RemarkText& remark : RemarkTexts)
        if (remark.Letter == letter) return remark.Text;
    return nullptr;
}

std::string RemarkLines(const std::string& remarks, int language) {
    std::string list;
    for (const std::string& word : RemarkWords(remarks)) list += word + '\n';
    if (list.empty()) return {};
    return Pick(Texts.RemarksHeader, language) + '\n' + list;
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

std::string DescribeColumn(const drawing::SpectrumColumn& column, int language, char decimalSeparator,
                           const std::string& unitSuffix) {
    if (column.IntensitySum == 0) return {};
    const std::string sum = std::to_string(column.IntensitySum);

    if (column.LineCount == 1) {
        std::string d = Pick(Texts.SingleLineStart, language) + StageWord(column.Stage, language) +
                        Pick(Texts.SingleLineMiddle, language) + sum + '\n';
        d += Pick(Texts.WavelengthStart, language) + Pick(column.Medium == 'A' ? Texts.Air : Texts.Vacuum, language) +
             Pick(Texts.WavelengthMiddle, language) + drawing::FormatGeneral(column.FirstWavelength, decimalSeparator) +
             UnbrokenSuffix(unitSuffix) + '\n';
        return d + RemarkLines(column.Remarks, language);
    }

    const TextPair& linesText = column.LineCount < FirstGenitivePluralCount ? Texts.FewLines : Texts.ManyLines;
    return std::to_string(column.LineCount) + Pick(linesText, language) + sum + '\n' +
           Pick(Texts.EnlargeHint, language);
}

}  // namespace inspection
