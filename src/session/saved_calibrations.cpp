#include "session/saved_calibrations.h"

namespace session {

ShelfContents ListSavedCalibrations(const CalibrationShelf& shelf) {
    ShelfContents contents;
    for (const std::string& file : shelf.Files()) {
        std::string error;
        const std::optional<std::string> bytes = shelf.Read(file, error);
        if (!bytes) {
            contents.Unreadable.push_back({file, std::nullopt, error});
            continue;
        }
        auto read = measured::ReadSavedCalibration(*bytes, file);
        if (auto* failure = std::get_if<measured::SavedCalibrationFailure>(&read))
            contents.Unreadable.push_back({file, std::move(*failure), {}});
        else
            contents.Calibrations.push_back({file, std::move(std::get<measured::SavedCalibration>(read))});
    }
    return contents;
}

std::string CalibrationFileName(const std::string& name) {
    std::string file;
    for (const char c : name) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        file += kept ? c : '_';
    }
    if (file.find_first_not_of('_') == std::string::npos) file = "calibration";
    return file + ".calibration";
}

namespace {

// A photo's calibration is filed by its name; a camera's by the camera and its
// frame size, one file each, whatever the name (two cameras of one model share it).
SaveOutcome SaveAs(const Session& session, CalibrationShelf& shelf, const std::string& name, const std::string& date,
                   const std::string& camera) {
    SaveOutcome outcome;
    const measured::Measurement* measurement = session.Measurement();
    auto calibration = measurement ? measured::CalibrationToSave(*measurement, name, date) : std::nullopt;
    if (!calibration) {
        outcome.NothingToSave = true;
        return outcome;
    }
    calibration->Camera = camera;
    outcome.File = camera.empty() ? CalibrationFileName(name)
                                  : CalibrationFileName("live-" + camera + "-" + std::to_string(calibration->ImageWidth) +
                                                        "x" + std::to_string(calibration->ImageHeight));
    outcome.WriteError = shelf.Write(outcome.File, measured::WriteSavedCalibration(*calibration));
    return outcome;
}

}  // namespace

SaveOutcome SaveMeasurementCalibration(const Session& session, CalibrationShelf& shelf, const std::string& name,
                                       const std::string& date) {
    return SaveAs(session, shelf, name, date, {});
}

SaveOutcome SaveCameraCalibration(const Session& session, CalibrationShelf& shelf, const std::string& name,
                                  const std::string& date, const std::string& camera) {
    return SaveAs(session, shelf, name, date, camera);
}

const ShelvedCalibration* CameraCalibration(const ShelfContents& contents, const std::string& camera, int width,
                                            int height) {
    if (camera.empty()) return nullptr;
    const ShelvedCalibration* newest = nullptr;
    for (const ShelvedCalibration& shelved : contents.Calibrations) {
        const measured::SavedCalibration& c = shelved.Calibration;
        if (c.Camera != camera || c.ImageWidth != width || c.ImageHeight != height) continue;
        // ISO 8601 dates in UTC sort as text.
        if (!newest || c.Date > newest->Calibration.Date) newest = &shelved;
    }
    return newest;
}

std::optional<measured::CalibrationMismatch> ApplySavedCalibration(Session& session,
                                                                   const measured::SavedCalibration& calibration) {
    const measured::Measurement* measurement = session.Measurement();
    if (!measurement) return measured::CalibrationMismatch::PhotoOrText;
    if (const auto mismatch = measured::CheckFits(calibration, *measurement)) return mismatch;
    const measured::Calibration kept{measured::CalibrationKind::Given, calibration.Polynomial, calibration.RmsNm,
                                     calibration.Lines, calibration.Valid};
    if (!session.SetSavedCalibration(kept)) return measured::CalibrationMismatch::NotMonotonic;
    return std::nullopt;
}

}  // namespace session
