#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/measured/saved_calibration.h"
#include "session/session.h"

namespace session {

// The folder of saved calibrations, by file name; the platform keeps it in
// the settings' folder and writes each file atomically.
class CalibrationShelf {
public:
    virtual ~CalibrationShelf() = default;
    // The calibration files' names, sorted.
    virtual std::vector<std::string> Files() const = 0;
    // The file's bytes within measured::MaxSavedCalibrationBytes, or nothing and the system's reason.
    virtual std::optional<std::string> Read(const std::string& file, std::string& error) const = 0;
    // The error text, empty when the whole file was written.
    virtual std::string Write(const std::string& file, const std::string& bytes) = 0;
};

struct ShelvedCalibration {
    std::string File;
    measured::SavedCalibration Calibration;
};

struct UnreadableCalibration {
    std::string File;
    std::optional<measured::SavedCalibrationFailure> Failure;  // nothing: the file could not be read, see Error
    std::string Error;
};

struct ShelfContents {
    std::vector<ShelvedCalibration> Calibrations;  // in file order
    std::vector<UnreadableCalibration> Unreadable;
};

// Every calibration on the shelf, and the files that are none, for the user to be told.
ShelfContents ListSavedCalibrations(const CalibrationShelf& shelf);

// The file a calibration of this name is saved as: its letters, digits, '-'
// and '_' kept, the rest '_', with ".calibration"; "calibration" for a name of none.
std::string CalibrationFileName(const std::string& name);

struct SaveOutcome {
    bool NothingToSave = false;  // no measurement in pixels with a calibration
    std::string WriteError;      // the shelf's reason when the write failed
    std::string File;            // the file written
    bool Saved() const { return !NothingToSave && WriteError.empty(); }
};

// Saves the calibration of the session's measurement under name, dated date.
SaveOutcome SaveMeasurementCalibration(const Session& session, CalibrationShelf& shelf, const std::string& name,
                                       const std::string& date);

// Saves it as the live spectroscope's calibration of this camera: one file a
// camera and frame size, named by the camera's id, so that two cameras of one
// model keep theirs apart; a later one of that camera and size replaces it.
SaveOutcome SaveCameraCalibration(const Session& session, CalibrationShelf& shelf, const std::string& name,
                                  const std::string& date, const std::string& camera);

// The newest calibration made with this camera on frames of this size:
// a webcam behind a fixed grating keeps its scale.
const ShelvedCalibration* CameraCalibration(const ShelfContents& contents, const std::string& camera, int width,
                                            int height);

// Applies a saved calibration to the session's measurement (observers told);
// a calibration that does not fit is not applied and its mismatch comes back.
std::optional<measured::CalibrationMismatch> ApplySavedCalibration(Session& session,
                                                                   const measured::SavedCalibration& calibration);

}  // namespace session
