#include "core/measured/saved_calibration.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

namespace measured {
namespace {

constexpr int FormatVersion = 1;
constexpr std::size_t MaxValueLength = 512;

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string Number(double v) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

// Up to N numbers separated by sep; false unless exactly count of them read, finite.
template <std::size_t N>
bool Numbers(std::string_view text, char separator, std::size_t count, std::array<double, N>& out) {
    std::size_t n = 0;
    while (true) {
        const std::size_t stop = text.find(separator);
        const std::string_view field = Trim(text.substr(0, stop));
        if (n == N || field.empty()) return false;
        const auto [ptr, ec] = std::from_chars(field.data(), field.data() + field.size(), out[n]);
        if (ec != std::errc() || ptr != field.data() + field.size() || !std::isfinite(out[n])) return false;
        ++n;
        if (stop == std::string_view::npos) break;
        text.remove_prefix(stop + 1);
    }
    return n == count;
}

bool Whole(double v, double low, double high) { return v == std::floor(v) && v >= low && v <= high; }

}  // namespace

std::string WriteSavedCalibration(const SavedCalibration& c) {
    const auto clean = [](std::string s) {
        std::replace_if(s.begin(), s.end(), [](char ch) { return ch == '\n' || ch == '\r' || ch == '\0'; }, ' ');
        return s.substr(0, MaxValueLength);
    };
    std::string text = "# Iridane calibration\n";
    text += "format=" + std::to_string(FormatVersion) + '\n';
    text += "name=" + clean(c.Name) + '\n';
    text += "date=" + clean(c.Date) + '\n';
    text += "image=" + std::to_string(c.ImageWidth) + 'x' + std::to_string(c.ImageHeight) + '\n';
    text += "samples=" + std::to_string(c.Samples) + '\n';
    text += "band=" + std::to_string(c.BandTop) + ',' + std::to_string(c.BandBottom) + '\n';
    text += "tilt=" + Number(c.Tilt) + '\n';
    text += "polynomial=" + Number(c.Polynomial.C[0]) + ',' + Number(c.Polynomial.C[1]) + ',' +
            Number(c.Polynomial.C[2]) + ',' + Number(c.Polynomial.C[3]) + '\n';
    text += "rms_nm=" + Number(c.RmsNm) + '\n';
    text += "lines=" + std::to_string(c.Lines) + '\n';
    text += "valid_nm=" + Number(c.Valid.Low) + ',' + Number(c.Valid.High) + '\n';
    if (!c.Camera.empty()) text += "camera=" + clean(c.Camera) + '\n';
    return text;
}

std::variant<SavedCalibration, SavedCalibrationFailure> ReadSavedCalibration(std::string_view bytes,
                                                                             std::string_view fileName) {
    using R = SavedCalibrationFailure::Reason;
    const auto fail = [&](R why, std::size_t line, std::string_view key = {}) {
        return SavedCalibrationFailure{why, std::string(fileName), line, std::string(key)};
    };
    if (bytes.size() > MaxSavedCalibrationBytes) return fail(R::TooLarge, 0);
    static constexpr std::string_view Keys[] = {"format", "name", "date", "image", "samples", "band",
                                                "tilt", "polynomial", "rms_nm", "lines", "valid_nm", "camera"};
    static constexpr std::string_view Required[] = {"format", "image", "samples", "polynomial", "valid_nm"};
    std::vector<std::string_view> seen;
    SavedCalibration c;
    std::size_t lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t stop = bytes.find('\n');
        std::string_view line = bytes.substr(0, stop);
        bytes.remove_prefix(stop == std::string_view::npos ? bytes.size() : stop + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.find('\0') != std::string_view::npos) return fail(R::Binary, lineNumber);
        line = Trim(line);
        if (line.empty() || line.front() == '#') continue;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) return fail(R::NotKeyValue, lineNumber);
        const std::string_view key = Trim(line.substr(0, equals)), value = Trim(line.substr(equals + 1));
        const auto known = std::find(std::begin(Keys), std::end(Keys), key);
        if (known == std::end(Keys)) continue;  // a later version's addition
        if (std::find(seen.begin(), seen.end(), *known) != seen.end()) return fail(R::Repeated, lineNumber, key);
        seen.push_back(*known);
        if (value.size() > MaxValueLength) return fail(R::BadValue, lineNumber, key);
        std::array<double, 4> n{};
        bool ok = true;
        if (key == "format") {
            ok = Numbers(value, ',', 1, n) && Whole(n[0], 1, 1e6);
            if (ok && n[0] > FormatVersion) return fail(R::NewerFormat, lineNumber, key);
        } else if (key == "name") {
            c.Name = std::string(value);
        } else if (key == "date") {
            c.Date = std::string(value);
        } else if (key == "camera") {
            c.Camera = std::string(value);
        } else if (key == "image") {
            ok = Numbers(value, 'x', 2, n) && Whole(n[0], 1, MaxPhotoPixels) && Whole(n[1], 0, MaxPhotoPixels) &&
                 n[0] * std::max(n[1], 1.0) <= static_cast<double>(MaxPhotoPixels);
            // Converted only once checked: a number out of int's range is no size.
            if (ok) {
                c.ImageWidth = static_cast<int>(n[0]);
                c.ImageHeight = static_cast<int>(n[1]);
            }
        } else if (key == "samples") {
            ok = Numbers(value, ',', 1, n) && Whole(n[0], 2, MaxPhotoPixels);
            if (ok) c.Samples = static_cast<std::size_t>(n[0]);
        } else if (key == "band") {
            ok = Numbers(value, ',', 2, n) && Whole(n[0], 0, MaxPhotoPixels) && Whole(n[1], n[0], MaxPhotoPixels);
            if (ok) {
                c.BandTop = static_cast<int>(n[0]);
                c.BandBottom = static_cast<int>(n[1]);
            }
        } else if (key == "tilt") {
            ok = Numbers(value, ',', 1, n) && std::abs(n[0]) <= 1.0;
            c.Tilt = n[0];
        } else if (key == "polynomial") {
            ok = Numbers(value, ',', 4, n) || Numbers(value, ',', 3, n) || Numbers(value, ',', 2, n);
            std::copy(n.begin(), n.end(), c.Polynomial.C.begin());
        } else if (key == "rms_nm") {
            ok = Numbers(value, ',', 1, n) && n[0] >= 0.0;
            c.RmsNm = n[0];
        } else if (key == "lines") {
            ok = Numbers(value, ',', 1, n) && Whole(n[0], 0, 1e6);
            if (ok) c.Lines = static_cast<std::size_t>(n[0]);
        } else if (key == "valid_nm") {
            ok = Numbers(value, ',', 2, n) && n[0] > 0.0 && n[1] > n[0];
            c.Valid = {n[0], n[1]};
        }
        if (!ok) return fail(R::BadValue, lineNumber, key);
    }
    for (const std::string_view key : Required)
        if (std::find(seen.begin(), seen.end(), key) == seen.end()) return fail(R::Missing, 0, key);
    if (c.ImageHeight > 0 && c.Samples != static_cast<std::size_t>(std::max(c.ImageWidth, c.ImageHeight)))
        return fail(R::BadValue, 0, "samples");
    return c;
}

std::optional<SavedCalibration> CalibrationToSave(const Measurement& measurement, std::string name, std::string date) {
    if (!measurement.InPixels() || !measurement.Calibration()) return std::nullopt;
    const auto& calibration = *measurement.Calibration();
    SavedCalibration c;
    c.Name = std::move(name);
    c.Date = std::move(date);
    c.Samples = measurement.Samples();
    if (const measured::Photo* photo = measurement.Photo()) {
        c.ImageWidth = photo->Width;
        c.ImageHeight = photo->Height;
        c.BandTop = measurement.Band()->Top;
        c.BandBottom = measurement.Band()->Bottom;
        c.Tilt = measurement.Band()->Tilt;
    } else {
        c.ImageWidth = static_cast<int>(measurement.Samples());
    }
    c.Polynomial = calibration.Polynomial;
    c.RmsNm = calibration.RmsNm;
    c.Lines = calibration.Lines;
    c.Valid = calibration.ValidNm.value_or(measurement.Range().value_or(RangeNm{}));
    return c;
}

std::optional<CalibrationMismatch> CheckFits(const SavedCalibration& c, const Measurement& measurement) {
    if (!measurement.InPixels()) return CalibrationMismatch::NeedsNone;
    const measured::Photo* photo = measurement.Photo();
    if ((photo != nullptr) != (c.ImageHeight > 0)) return CalibrationMismatch::PhotoOrText;
    if (photo) {
        if (photo->Width != c.ImageWidth || photo->Height != c.ImageHeight) return CalibrationMismatch::ImageSize;
        const measured::Band& band = *measurement.Band();
        if (band.Bottom <= c.BandTop || band.Top >= c.BandBottom) return CalibrationMismatch::BandElsewhere;
    } else if (measurement.Samples() != c.Samples) {
        return CalibrationMismatch::ImageSize;
    }
    if (!IsMonotonic(c.Polynomial, static_cast<double>(measurement.Samples()))) return CalibrationMismatch::NotMonotonic;
    return std::nullopt;
}

}  // namespace measured
