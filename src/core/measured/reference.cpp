#include "core/measured/reference.h"

#include "core/view/axis.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "core/elements/elements.h"

namespace measured {
namespace {

constexpr int Mercury = 80;

bool ByWavelength(const ReferenceLine& a, const ReferenceLine& b) { return a.Nm < b.Nm; }

// Peaks of the Eu3+ (red) and Tb3+ (green, blue-green, orange) phosphors as
// they are labelled on published spectra of tri-phosphor lamps: the
// public-domain "Fluorescent lighting spectrum peaks labelled" (Wikimedia
// Commons, in Wikipedia's "Fluorescent lamp" article) and Public Lab's
// compact-fluorescent measurements (research note "Twin Peaks, Tb or Hg?",
// 2015), which place terbium's green peak 2.5-4 nm short of mercury's 546.1 nm.
// Heights relative to europium's 611.6 nm, as those spectra show them; the
// bands are a few nm wide, their centres known to about a nm.
constexpr std::array<ReferenceLine, 11> Phosphors = {{
    {487.7, 300.0, PhosphorStage, 3.0},   // Tb3+
    {543.5, 900.0, PhosphorStage, 3.0},   // Tb3+
    {587.6, 150.0, PhosphorStage, 3.0},   // Tb3+
    {593.4, 100.0, PhosphorStage, 2.0},   // Eu3+
    {611.6, 1000.0, PhosphorStage, 2.0},  // Eu3+
    {625.7, 80.0, PhosphorStage, 3.0},    // Tb3+
    {631.1, 150.0, PhosphorStage, 2.0},   // Eu3+
    {650.8, 50.0, PhosphorStage, 2.0},    // Eu3+
    {662.6, 30.0, PhosphorStage, 2.0},    // Eu3+
    {707.0, 50.0, PhosphorStage, 2.0},    // Eu3+
    {712.3, 50.0, PhosphorStage, 2.0},    // Eu3+
}};

bool SameWord(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string_view Trimmed(std::string_view word) {
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.front()))) word.remove_prefix(1);
    while (!word.empty() && std::isspace(static_cast<unsigned char>(word.back()))) word.remove_suffix(1);
    return word;
}

std::optional<int> ElementOf(std::string_view word) {
    int z = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), z);
    if (error == std::errc{} && end == word.data() + word.size())
        return z >= 1 && z <= elements::ElementCount ? std::optional<int>(z) : std::nullopt;
    for (const elements::ElementRow& row : elements::ElementTable)
        if (SameWord(word, row.Symbol)) return row.Z;
    return std::nullopt;
}

// A smooth rise and fall between the edges where the response is half its best.
double Window(double nm, double lowHalf, double highHalf, double edgeWidth) {
    const double rise = 1.0 / (1.0 + std::exp(-(nm - lowHalf) / edgeWidth));
    const double fall = 1.0 / (1.0 + std::exp((nm - highHalf) / edgeWidth));
    return rise * fall;
}

}  // namespace

std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, const catalogue::Stages& stages) {
    std::vector<ReferenceLine> out;
    for (const catalogue::SpectralLine& line : lines) {
        const int stage = line.Stage - '0';
        if (!catalogue::HasStage(stages, stage)) continue;
        if (!(line.Wavelength > 0.0)) continue;
        out.push_back({view::ToNm(line.Wavelength, view::Units::Angstroms), line.Intensity > 1.0 ? line.Intensity : 1.0, stage, 0.0});
    }
    std::stable_sort(out.begin(), out.end(), ByWavelength);
    return out;
}

std::span<const ReferenceLine> PhosphorLines() { return Phosphors; }

double TypicalResponse(Instrument instrument, double nm) {
    // A colour camera: half its best near 420 and 650 nm, where the blue
    // filter's and the infrared-cut filter's edges lie; a silicon
    // spectrometer: half near 250 and 1000 nm.
    if (instrument == Instrument::Camera) return Window(nm, 420.0, 650.0, 15.0);
    return Window(nm, 250.0, 1000.0, 30.0);
}

std::optional<LampReference> ParseLampReference(std::string_view text) {
    LampReference lamp;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string_view word = Trimmed(text.substr(start, comma - start));
        start = comma + 1;
        std::optional<int> z;
        if (SameWord(word, FluorescentLampWord)) {
            lamp.Phosphors = true;
            z = Mercury;
        } else {
            z = ElementOf(word);
        }
        if (!z) return std::nullopt;
        if (std::find(lamp.Elements.begin(), lamp.Elements.end(), *z) == lamp.Elements.end()) lamp.Elements.push_back(*z);
    }
    return lamp;
}

std::string LampReferenceText(const LampReference& lamp) {
    std::string text;
    if (lamp.Phosphors) text = FluorescentLampWord;
    for (int z : lamp.Elements) {
        if (lamp.Phosphors && z == Mercury) continue;
        if (!text.empty()) text += ',';
        text += elements::ElementTable.at(static_cast<std::size_t>(z - 1)).Symbol;
    }
    return text;
}

}  // namespace measured
