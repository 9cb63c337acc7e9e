// Arbitrary bytes as a saved calibration file. A refusal names a line the
// bytes have; a calibration read is within its bounds and reads back the same
// once written.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/measured/saved_calibration.h"
#include "require.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = measured::ReadSavedCalibration(bytes, "fuzz.calibration");
    if (const auto* failure = std::get_if<measured::SavedCalibrationFailure>(&read)) {
        Require(failure->Line <= static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1);
        return 0;
    }
    const measured::SavedCalibration& c = std::get<measured::SavedCalibration>(read);
    Require(c.ImageWidth >= 1 && c.ImageHeight >= 0 && c.Samples >= 2 && c.BandTop <= c.BandBottom);
    Require(c.Valid.High > c.Valid.Low && c.RmsNm >= 0.0);
    const auto again = measured::ReadSavedCalibration(measured::WriteSavedCalibration(c), "again");
    const auto* same = std::get_if<measured::SavedCalibration>(&again);
    Require(same != nullptr);
    Require(same->Polynomial == c.Polynomial && same->ImageWidth == c.ImageWidth && same->Samples == c.Samples &&
            same->Valid.Low == c.Valid.Low && same->Valid.High == c.Valid.High && same->Tilt == c.Tilt);
    return 0;
}
