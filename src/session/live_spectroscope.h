#pragma once

#include <optional>
#include <vector>

#include "core/catalogue/failure.h"
#include "core/measured/live.h"
#include "core/measured/reference.h"
#include "core/measured/measurement.h"
#include "core/measured/saved_calibration.h"

namespace session {

class Session;

// What the live spectroscope has made of the frames so far: the averaged
// spectrum on the live calibration, its ranking and the leader shown. The
// frames themselves are averaged where they arrive (measured::LiveSpectrum);
// this is what the window and the session share.
class LiveSpectroscope {
public:
    explicit LiveSpectroscope(Session& session) : session_(session) {}

    // The latest averaged profile along the band; the live calibration applies.
    void Update(std::vector<double> profile);
    const measured::Measurement* Current() const { return current_ ? &*current_ : nullptr; }

    // The calibration every update is placed on, until another is made or given.
    const std::optional<measured::Polynomial>& Calibration() const { return calibration_; }
    bool SetCalibration(const measured::Polynomial& polynomial);
    void ClearCalibration();
    // Calibrates the averaged spectrum with its frame against the lamp's
    // lines (as a photo is); it becomes the session's measurement either way,
    // and its scale the live calibration when the calibration holds.
    measured::AutoCalibration Calibrate(std::vector<double> averaged, measured::Photo frame, measured::Band band,
                                        const measured::LampReference& lamp, std::optional<catalogue::Failure>& failure);

    // Ranks the current spectrum against every element; the leader shown
    // changes only when a new one holds over several rankings.
    const measured::Identification* Identify(std::optional<catalogue::Failure>& failure);
    int Leader() const { return leader_.Shown(); }

    // A saved calibration for the frames, when it fits them (their size, the
    // band's rows): it becomes the live calibration; the mismatch otherwise.
    std::optional<measured::CalibrationMismatch> ApplySaved(const measured::SavedCalibration& calibration,
                                                            std::vector<double> averaged, measured::Photo frame,
                                                            measured::Band band);

    // The averaged spectrum with its frame becomes the session's measurement, on the live calibration.
    void Keep(std::vector<double> averaged, measured::Photo frame, measured::Band band);

private:
    Session& session_;
    std::optional<measured::Measurement> current_;
    std::optional<measured::Polynomial> calibration_;
    measured::SteadyLeader leader_;
};

}  // namespace session
