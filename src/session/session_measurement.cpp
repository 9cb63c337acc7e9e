#include "session/session.h"

#include <cmath>

#include "core/elements/elements.h"
#include "core/measured/workflow.h"

// The session's commands on the measured spectrum.
namespace session {

void Session::SetMeasurement(measured::Measurement measurement, std::string file) {
    measurement_.emplace(std::move(measurement));
    measurement_->SetResponse(light_.AppliedResponse());
    measurementPixelAxis_ = false;
    measurementFile_ = std::move(file);
    Notify(Change::Measurement);
}

std::optional<measured::PhotoFailure> Session::SetBandEdges(int top, int bottom) {
    if (!measurement_) return std::nullopt;
    const auto failure = measurement_->SetBandEdges(top, bottom);
    if (!failure) Notify(Change::Measurement);
    return failure;
}

bool Session::SetCalibration(const measured::Polynomial& polynomial) {
    if (!measurement_ || !measurement_->SetPolynomial(polynomial)) return false;
    Notify(Change::Measurement);
    return true;
}

bool Session::SetSavedCalibration(const measured::Calibration& calibration) {
    if (!measurement_ || !measurement_->SetSavedCalibration(calibration)) return false;
    Notify(Change::Measurement);
    return true;
}

measured::AutoCalibration Session::CalibrateMeasurement(const measured::LampReference& lamp,
                                                        std::optional<catalogue::Failure>& failure) {
    failure.reset();
    if (!measurement_) return {};
    std::vector<std::vector<measured::ReferenceLine>> references;
    for (int z : lamp.Elements) {
        const catalogue::ElementLines lines = LoadLines(z, failure);
        if (failure) return {};
        references.push_back(measured::ReferenceLines(lines, catalogue::NeutralAndSinglyIonised));
    }
    if (lamp.Phosphors) {
        const auto phosphors = measured::PhosphorLines();
        references.emplace_back(phosphors.begin(), phosphors.end());
    }
    measured::AutoCalibration result = measurement_->CalibrateAgainst(references);
    Notify(Change::Measurement);
    return result;
}

measured::ManualCalibration Session::AddCalibrationPoint(const measured::CalibrationPoint& point) {
    if (!measurement_) return {};
    measured::ManualCalibration fit = measurement_->AddPoint(point);
    Notify(Change::Measurement);
    return fit;
}

measured::ManualCalibration Session::RemoveCalibrationPoint(std::size_t index) {
    if (!measurement_) return {};
    measured::ManualCalibration fit = measurement_->RemovePoint(index);
    Notify(Change::Measurement);
    return fit;
}

const measured::Identification* Session::IdentifyMeasurement(std::optional<catalogue::Failure>& failure,
                                                             const measured::IdentifyOptions& options,
                                                             std::optional<measured::Measurement::LinesUsed> used) {
    failure.reset();
    if (!measurement_ || !measurement_->HasScale()) return nullptr;
    const std::vector<measured::ElementReference>* all = ElementReferences(failure);
    if (!all) return nullptr;
    const std::vector<measured::FraunhoferLine>& lines = FraunhoferLines(failure);
    if (failure) return nullptr;
    const measured::Identification& result =
        measurement_->Identify(*all, options, used.value_or(AutomaticLines()), lines);
    Notify(Change::Measurement);
    return &result;
}

const std::vector<measured::ElementReference>* Session::ElementReferences(std::optional<catalogue::Failure>& failure) {
    failure.reset();
    if (allElements_.empty()) {
        std::vector<measured::ElementReference> all;
        for (int z = 1; z <= elements::ElementCount; ++z) {
            const catalogue::ElementLines lines = LoadLines(z, failure);
            if (failure) return nullptr;
            all.push_back(measured::MakeElementReference(z, lines));
        }
        allElements_ = std::move(all);
    }
    return &allElements_;
}

std::optional<catalogue::Failure> Session::ChooseCandidate(std::size_t rank) {
    if (!measurement_) return std::nullopt;
    const measured::Candidate* candidate = measurement_->ChooseCandidate(rank);
    if (candidate == nullptr) return std::nullopt;
    const int z = candidate->Z;
    const Stages stages = candidate->Stages;
    Notify(Change::Measurement);
    return ShowElement(z, stages);
}

measured::Measurement::Pick Session::PickCalibrationPeak(double position, double radius) {
    if (!measurement_) return measured::Measurement::Pick::NotInPixels;
    const measured::Measurement::Pick pick = measurement_->PickPeak(position, radius);
    if (pick == measured::Measurement::Pick::Picked) Notify(Change::Measurement);
    return pick;
}

std::optional<std::size_t> Session::NeighbourPeak(std::optional<std::size_t> from, int step) const {
    if (!measurement_ || measurement_->Peaks().empty()) return std::nullopt;
    const std::size_t count = measurement_->Peaks().size();
    if (!from) return step < 0 ? count - 1 : 0;
    if (step < 0) return *from > 0 ? std::optional<std::size_t>(*from - 1) : std::nullopt;
    return *from + 1 < count ? std::optional<std::size_t>(*from + 1) : std::nullopt;
}

std::optional<measured::ManualCalibration> Session::AddPickedCalibrationPoint(double nm) {
    if (!measurement_) return std::nullopt;
    std::optional<measured::ManualCalibration> fit = measurement_->AddPendingPoint(nm);
    if (fit) Notify(Change::Measurement);
    return fit;
}

std::vector<double> Session::OfferedCalibrationLines() const {
    if (!measurement_) return {};
    const std::vector<measured::ReferenceLine> lines =
        measured::ReferenceLines(lines_, stages_);
    const auto& pending = measurement_->PendingPixel();
    return measured::OfferedLines(lines, pending ? measurement_->NmAt(*pending) : std::nullopt);
}

bool Session::MeasurementOnPixels() const {
    return measurement_ && measurement_->InPixels() && (!measurement_->HasScale() || measurementPixelAxis_);
}

void Session::SetMeasurementPixelAxis(bool on) {
    if (measurementPixelAxis_ == on) return;
    measurementPixelAxis_ = on;
    Notify(Change::Measurement);
}

drawing::MeasurementPicture Session::DrawMeasurementOf(const measured::Measurement& measurement,
                                                       drawing::Canvas& canvas) const {
    drawing::Geometry layout;
    const drawing::SpectrumInput pass = SpectrumInputFor(layout);
    drawing::MeasurementInput input;
    input.Measurement = &measurement;
    input.OnPixels = !measurement.HasScale();
    input.Ruler = pass.Ruler;
    input.ScaleUnits = pass.ScaleUnits;
    input.Exposure = pass.Exposure;
    input.Switches = pass.Switches;
    input.Lines = lines_;
    input.Stages = stages_;
    return drawing::DrawMeasurement(input, canvas);
}

drawing::MeasurementPicture Session::DrawMeasurement(drawing::Canvas& canvas,
                                                     std::optional<std::size_t> cursorPeak) const {
    drawing::Geometry layout;
    const drawing::SpectrumInput pass = SpectrumInputFor(layout);
    drawing::MeasurementInput input;
    input.Measurement = Measurement();
    input.OnPixels = MeasurementOnPixels();
    input.Ruler = pass.Ruler;
    input.ScaleUnits = pass.ScaleUnits;
    input.Exposure = pass.Exposure;
    input.Switches = pass.Switches;
    input.Lines = lines_;
    input.Stages = stages_;
    input.CursorPeak = cursorPeak;
    return drawing::DrawMeasurement(input, canvas);
}

}  // namespace session
