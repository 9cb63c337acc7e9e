// Arbitrary bytes as a measured text spectrum, then its peaks on its own axis.
// A refusal must name a line the bytes have; a spectrum must be what the
// reader promises (two or more rows, ascending finite wavelengths).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/measured/peaks.h"
#include "core/measured/text_reader.h"
#include "require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto result = measured::ReadTextSpectrum(bytes, "fuzz.txt");
    if (const auto* failure = std::get_if<measured::TextFailure>(&result)) {
        const auto breaks = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n') +
                                                     std::count(bytes.begin(), bytes.end(), '\r'));
        Require(failure->Line <= breaks + 1 && failure->FileName == "fuzz.txt");
        return 0;
    }
    const measured::Spectrum& s = std::get<measured::TextSpectrum>(result).Spectrum;
    Require(s.X.size() == s.Intensity.size() && s.X.size() >= 2 && s.X.size() <= measured::MaxTextRows);
    for (std::size_t i = 0; i < s.X.size(); ++i) {
        Require(std::isfinite(s.X[i]) && std::isfinite(s.Intensity[i]));
        Require(i == 0 || s.X[i] > s.X[i - 1]);
    }
    const std::vector<measured::Peak> peaks = measured::FindPeaks(s.Intensity);
    const auto last = static_cast<double>(s.X.size() - 1);
    for (const measured::Peak& p : peaks) Require(p.Centre >= 0.0 && p.Centre <= last && p.Fwhm >= 0.0);
    (void)measured::PlacePeaks(peaks, measured::WavelengthScale::OfAxis(s.X));
    return 0;
}
