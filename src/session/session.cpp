#include "session/session.h"

#include <algorithm>
#include <utility>

#include "core/drawing/absorption.h"
#include "core/drawing/rainbow.h"
#include "core/elements/elements.h"

namespace session {
namespace {

// Keeps the first failure a reader reports and gives control back, so that the
// reader stops its pass and the caller gets the failure as a value.
class FirstFailure : public catalogue::FailureReporter {
public:
    void Report(const catalogue::Failure& failure) override {
        if (!failure_) failure_ = failure;
    }
    const std::optional<catalogue::Failure>& Failure() const { return failure_; }

private:
    std::optional<catalogue::Failure> failure_;
};

}  // namespace

Session::Session(shell::Settings settings, CatalogueSource source, Environment environment)
    : settings_(std::move(settings)), source_(std::move(source)), environment_(std::move(environment)) {
    ApplySettingsToView();
}

void Session::AddObserver(Observer& observer) { observers_.push_back(&observer); }

void Session::RemoveObserver(Observer& observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), &observer), observers_.end());
}

void Session::Notify(Change change) {
    // An observer may remove itself while it is told.
    const std::vector<Observer*> observers = observers_;
    for (Observer* observer : observers)
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            observer->SessionChanged(change);
}

std::optional<catalogue::Failure> Session::ScanCatalogue(const std::function<void()>& stepProgress) {
    FirstFailure reporter;
    index_ = catalogue::ScanCatalog(source_.Path, reporter, stepProgress ? stepProgress : [] {});
    return reporter.Failure();
}

void Session::ApplySettingsToView() {
    view::ChangeScaleUnits(view_, settings_.ScaleUnits);
    view::ApplyScaleSettings(view_, settings_.LogScale, settings_.LogBase);
}

void Session::SetSettings(const shell::Settings& settings) {
    if (settings == settings_) return;
    const bool unitsChanged = settings.ScaleUnits != settings_.ScaleUnits;
    settings_ = settings;
    ApplySettingsToView();
    if (unitsChanged) UpdateElementRange();
    Notify(Change::Settings);
}

catalogue::ElementLines Session::LoadLines(int z, std::optional<catalogue::Failure>& failure) const {
    FirstFailure reporter;
    catalogue::ElementLines lines = catalogue::LoadElementLines(source_.Path, index_, z, reporter);
    failure = reporter.Failure();
    return lines;
}

std::optional<catalogue::Failure> Session::SetElement(int z) {
    std::optional<catalogue::Failure> failure;
    view_.CurrentZ = z;
    lines_ = LoadLines(z, failure);
    UpdateElementRange();
    if (view_.FullMode) {
        view::ShowFullSpectrum(view_);
    } else {
        const auto [left, right] = view::VisibleRangeIn(Units());
        view_.ViewLeft = left;
        view_.ViewRight = right;
    }
    Notify(Change::Element);
    return failure;
}

void Session::UpdateElementRange() {
    const catalogue::ElementRange range = catalogue::RangeOfLines(lines_, Units());
    view_.FullLeft = range.FullLeft;
    view_.FullRight = range.FullRight;
}

void Session::SetStages(const Stages& stages) {
    if (stages == stages_) return;
    stages_ = stages;
    Notify(Change::TickedStages);
}

void Session::SetExposure(int exposure) {
    if (exposure == exposure_) return;
    exposure_ = exposure;
    Notify(Change::Exposure);
}

void Session::SetColouring(bool on) {
    if (on == colouring_) return;
    colouring_ = on;
    Notify(Change::Colouring);
}

StartRefusal Session::Start() {
    if (!view_.SpectrumShown && view_.FullMode) {
        UpdateElementRange();
        view::ShowFullSpectrum(view_);
    }
    if (std::none_of(stages_.begin(), stages_.end(), [](bool ticked) { return ticked; }))
        return StartRefusal::NoStageTicked;
    view_.SpectrumShown = true;
    Redraw();
    return StartRefusal::None;
}

void Session::ShowVisibleSpectrum() {
    view_.SpectrumShown = true;
    view_.FullMode = false;
    UpdateElementRange();
    view::ShowVisibleSpectrum(view_, Units());
    Redraw();
}

void Session::ShowFullSpectrum() {
    view_.SpectrumShown = true;
    view_.FullMode = true;
    UpdateElementRange();
    view::ShowFullSpectrum(view_);
    Redraw();
}

view::ZoomInResult Session::ZoomIn() {
    const view::ZoomInResult result = view::ZoomIn(view_, Units(), layout_.ClientWidth);
    if (result.Redraw) Redraw();
    return result;
}

view::ZoomInResult Session::ZoomAboutLine(double wavelength) {
    // A press and a release on the line's column: the zoom about a clicked point.
    const double x = view::Axis(view_, layout_.ClientWidth).WavelengthToX(wavelength);
    view::SelectionPress(view_, x);
    view::SelectionRelease(view_, x);
    return ZoomIn();
}

void Session::ZoomOut() {
    view::ZoomOut(view_, Units());
    Redraw();
}

bool Session::ScrollLeft() {
    const bool atBound = view::ScrollLeft(view_, Units());
    Redraw();
    return atBound;
}

bool Session::ScrollRight() {
    const bool atBound = view::ScrollRight(view_, Units());
    Redraw();
    return atBound;
}

void Session::CycleScaleType() {
    view::CycleScaleType(view_, settings_.LogScale, settings_.LogBase);
    Notify(Change::Settings);
    Redraw();
}

void Session::ToggleUnits() {
    settings_.ScaleUnits = Units() == view::Units::Nanometres ? view::Units::Angstroms : view::Units::Nanometres;
    view::ChangeScaleUnits(view_, Units());
    UpdateElementRange();
    Notify(Change::Settings);
    Redraw();
}

void Session::ShowRainbow() {
    view_.SpectrumShown = false;
    const auto [left, right] = view::VisibleRangeIn(Units());
    view_.ViewLeft = left;
    view_.ViewRight = right;
    Redraw();
}

void Session::ShowRange(double left, double right) {
    view_.SpectrumShown = true;
    view_.FullMode = false;
    UpdateElementRange();
    view_.ViewLeft = left;
    view_.ViewRight = right;
    Redraw();
}

void Session::AttachCanvas(drawing::Canvas* canvas, const drawing::Geometry& layout) {
    canvas_ = canvas;
    layout_ = layout;
}

drawing::RulerInput Session::RulerInputFor(const drawing::Geometry& layout) const {
    drawing::RulerInput input;
    input.ViewLeft = view_.ViewLeft;
    input.ViewRight = view_.ViewRight;
    input.ScaleType = view_.ScaleType;
    input.UnitSuffix = environment_.UnitSuffix ? environment_.UnitSuffix(view_.WavelengthUnits)
                                               : view::UnitSuffix(view_.WavelengthUnits);
    input.RulerColor = environment_.StoredColour ? environment_.StoredColour(settings_.RulerColor)
                                                 : drawing::Rgb{255, 255, 0};
    input.DecimalSeparator = environment_.DecimalSeparator ? environment_.DecimalSeparator() : '.';
    input.Layout = layout;
    input.Layout.RulerHeight = view_.RulerHeight;
    return input;
}

drawing::SpectrumInput Session::SpectrumInputFor(const drawing::Geometry& layout) const {
    drawing::SpectrumInput input;
    input.Exposure = exposure_;
    input.ScaleUnits = Units();
    input.Switches = {colouring_, settings_.DarkerBorderColors};
    input.Ruler = RulerInputFor(layout);
    return input;
}

void Session::Redraw() {
    if (canvas_ == nullptr) return;
    drawing::SpectrumInput input = SpectrumInputFor(layout_);
    pass_.Ruler = input.Ruler;
    const drawing::RainbowInput rainbow{input.ScaleUnits, input.Switches, input.Ruler};
    if (!view_.SpectrumShown) {
        pass_.Kind = PassKind::Rainbow;
        pass_.Outcome = drawing::SpectrumOutcome::NoLines;
        for (drawing::SpectrumColumn& column : pass_.Columns) column.Reset();
        drawing::DrawRainbow(rainbow, *canvas_);
    } else {
        input.Lines = lines_;
        input.Stages = stages_;
        pass_.Outcome = drawing::DrawSpectrum(input, pass_.Columns, *canvas_);
        pass_.Kind = PassKind::Emission;
        if (settings_.AbsorptionView) {
            // The emission pass only fills the columns; the absorption pass draws over all of it.
            drawing::DrawAbsorption(rainbow, pass_.Columns, *canvas_);
            pass_.Kind = PassKind::Absorption;
        }
    }
    Notify(Change::Pass);
}

void Session::RedrawSpectrum() {
    if (view_.SpectrumShown) Redraw();
}

}  // namespace session
