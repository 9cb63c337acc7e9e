#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/stages.h"

namespace measured {

// The stage of a line that no atom emits: a lamp's phosphor.
constexpr int PhosphorStage = 0;

// A catalogue line as a measurement sees it. Between 200 and 2000 nm, where
// spectrometers measure, the catalogue's wavelengths are the ones in air.
struct ReferenceLine {
    double Nm = 0.0;
    double Intensity = 1.0;  // the catalogue's, floored at 1 as the pass floors it
    int Stage = 1;
    double WidthNm = 0.0;    // a phosphor's band is this wide; an atom's line has none to speak of
};

// The lines of the given stages, in ascending wavelength.
std::vector<ReferenceLine> ReferenceLines(const catalogue::ElementLines& lines, const catalogue::Stages& stages);

// The narrow lines of the europium and terbium phosphors of a tri-phosphor
// fluorescent lamp, ascending, with their relative heights in such a lamp.
std::span<const ReferenceLine> PhosphorLines();

// What the instrument sees of a line: a camera (its filters cut the near
// ultraviolet and infrared) or a spectrometer.
enum class Instrument { Camera, Spectrometer };

// A typical relative response, 0..1, at a wavelength in nm.
double TypicalResponse(Instrument instrument, double nm);

// A named lamp to calibrate against: its elements' lines, and with a
// fluorescent lamp the phosphors' too.
struct LampReference {
    std::vector<int> Elements;  // atomic numbers, in the order given
    bool Phosphors = false;

    bool Empty() const { return Elements.empty() && !Phosphors; }
    bool operator==(const LampReference&) const = default;
};

// "Hg", "Hg,Ar", "18,80" or "fluorescent" (mercury and its phosphors), case
// ignored, words separated by commas; nothing when a word is none of these.
std::optional<LampReference> ParseLampReference(std::string_view text);

// The lamp named so that ParseLampReference reads it back: "fluorescent" or "Hg,Ar".
std::string LampReferenceText(const LampReference& lamp);

// The fluorescent lamp's word, as the command line and the reference box take it.
constexpr std::string_view FluorescentLampWord = "fluorescent";

}  // namespace measured
