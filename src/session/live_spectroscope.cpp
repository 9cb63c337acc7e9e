#include "session/live_spectroscope.h"

#include "session/session.h"

namespace session {

void LiveSpectroscope::Update(std::vector<double> profile) {
    current_ = measured::Measurement::OfText({measured::PixelSpectrum(std::move(profile)), measured::FileUnit::None});
    if (calibration_ && !current_->SetPolynomial(*calibration_)) calibration_.reset();
}

bool LiveSpectroscope::SetCalibration(const measured::Polynomial& polynomial) {
    if (current_ && !current_->SetPolynomial(polynomial)) return false;
    calibration_ = polynomial;
    return true;
}

void LiveSpectroscope::ClearCalibration() {
    calibration_.reset();
    if (current_) Update(current_->Spectrum().Intensity);
}

measured::AutoCalibration LiveSpectroscope::Calibrate(std::vector<double> averaged, measured::Photo frame,
                                                      measured::Band band, const measured::LampReference& lamp,
                                                      std::optional<catalogue::Failure>& failure) {
    session_.SetMeasurement(measured::Measurement::OfFrames(std::move(averaged), std::move(frame), band), {});
    measured::AutoCalibration result = session_.CalibrateMeasurement(lamp, failure);
    if (!failure && result.Status == measured::AutoStatus::Ok) SetCalibration(result.Polynomial);
    return result;
}

std::optional<measured::CalibrationMismatch> LiveSpectroscope::ApplySaved(const measured::SavedCalibration& calibration,
                                                                          std::vector<double> averaged,
                                                                          measured::Photo frame, measured::Band band) {
    const measured::Measurement frames = measured::Measurement::OfFrames(std::move(averaged), std::move(frame), band);
    if (const auto mismatch = measured::CheckFits(calibration, frames)) return mismatch;
    if (!SetCalibration(calibration.Polynomial)) return measured::CalibrationMismatch::NotMonotonic;
    return std::nullopt;
}

const measured::Identification* LiveSpectroscope::Identify(std::optional<catalogue::Failure>& failure) {
    failure.reset();
    if (!current_ || !current_->HasScale()) return nullptr;
    const std::vector<measured::ElementReference>* all = session_.ElementReferences(failure);
    if (!all) return nullptr;
    const measured::Identification& ranking = current_->Identify(*all);
    leader_.Update(ranking.Ranking.empty() || ranking.PeakCount == 0 ? 0 : ranking.Ranking.front().Z);
    return &ranking;
}

void LiveSpectroscope::Keep(std::vector<double> averaged, measured::Photo frame, measured::Band band) {
    measured::Measurement kept = measured::Measurement::OfFrames(std::move(averaged), std::move(frame), band);
    if (calibration_) kept.SetPolynomial(*calibration_);
    session_.SetMeasurement(std::move(kept), {});
}

}  // namespace session
