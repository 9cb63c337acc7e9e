#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/failure.h"
#include "core/catalogue/scan.h"
#include "core/drawing/absorption.h"
#include "core/catalogue/stages.h"
#include "core/drawing/canvas.h"
#include "core/drawing/geometry.h"
#include "core/drawing/measurement_picture.h"
#include "core/drawing/spectrum.h"
#include "core/measured/measurement.h"
#include "core/settings/settings.h"
#include "session/light_bench.h"
#include "core/view/axis.h"
#include "core/view/navigation.h"

namespace session {

using catalogue::Stages;
constexpr int DefaultExposure = 50;

// What a change touched; observers redraw or re-read what depends on it.
enum class Change {
    Settings,  // the settings record (units, scale, colours, clock...)
    Language,  // the interface language was switched (also to the one in force)
    Element,   // the element and its lines
    TickedStages,
    Exposure,
    Colouring,
    View,      // the view moved without a pass (the pass follows when one is due)
    Pass,      // a pass ran: the last pass's result is new
    Measurement,  // a measured spectrum was opened, or its band, calibration or identification changed
    Light,        // the light bench: response, reference, dark, samples, series
    Comparison,   // the comparison's rows, their elements or stages
};

class Comparison;

class Observer {
public:
    virtual ~Observer() = default;
    virtual void SessionChanged(Change change) = 0;
};

// Where the catalogue is, and where start-up looked when it found none.
struct CatalogueSource {
    std::string Path = catalogue::CatalogFileName;
    std::vector<std::string> PlacesLooked;
};

// What a pass needs from the platform: the palette's colour of a stored colour
// (system colours), the locale's decimal separator and the ruler's units as
// the interface language writes them (view::UnitSuffix without it).
struct Environment {
    std::function<drawing::Rgb(std::int32_t stored)> StoredColour;
    std::function<char()> DecimalSeparator;
    std::function<std::string(view::Units)> UnitSuffix;
};

enum class PassKind { Rainbow, Emission, Absorption };

// The result of the last pass: what the band shows and the column accumulators
// the description of a column reads.
struct LastPass {
    PassKind Kind = PassKind::Rainbow;
    drawing::SpectrumOutcome Outcome = drawing::SpectrumOutcome::NoLines;
    drawing::RulerInput Ruler;
    drawing::Columns Columns{};
};

enum class StartRefusal { None, NoStageTicked };

// What one user is looking at: the settings record, the element and its
// lines, the ticked stages, the exposure and colouring, the view and the last
// pass. Windows read it and send it commands; the command line runs one with
// no window. Catalogue failures come back as values; the caller reports them.
class Session {
public:
    Session(shell::Settings settings, CatalogueSource source, Environment environment);
    ~Session();

    void AddObserver(Observer& observer);
    void RemoveObserver(Observer& observer);

    // The start-up scan; stepProgress is called about twenty times.
    std::optional<catalogue::Failure> ScanCatalogue(const std::function<void()>& stepProgress);
    const CatalogueSource& Catalogue() const { return source_; }
    const catalogue::ElementIndex& Index() const { return index_; }

    const shell::Settings& Settings() const { return settings_; }
    // The record as start-up reads it: the view follows its units and scale;
    // nothing is saved and the language is applied by the caller.
    void SetSettings(const shell::Settings& settings);
    // Where the record is kept between runs. Without a store (the command line) nothing is saved.
    void KeepSettingsIn(shell::KeyValueStore& store, shell::Dialogs& dialogs);
    // The one save of the record; false when the store refused it (its dialogs said why).
    bool SaveSettings();
    // The record as the options dialog hands it back on OK: applied, saved, a
    // new language switched to, and a pass.
    void ConfirmSettings(const shell::Settings& settings);
    shell::Language Language() const { return settings_.InterfaceLanguage; }
    // The language buttons and menu: saved and switched to, even to the language in force.
    void SwitchLanguage(shell::Language language);
    // The absorption view on or off: saved, and a pass.
    void ToggleAbsorption();

    // The comparison of several elements on this axis, its rows as last kept.
    session::Comparison& Compared();

    int Element() const { return view_.CurrentZ; }
    // Loads the element's lines and moves the view to its visible or full range.
    std::optional<catalogue::Failure> SetElement(int z);
    const catalogue::ElementLines& Lines() const { return lines_; }
    // Another element's lines, for the comparison rows; the session's own are untouched.
    catalogue::ElementLines LoadLines(int z, std::optional<catalogue::Failure>& failure) const;

    const Stages& TickedStages() const { return stages_; }
    void SetStages(const Stages& stages);
    int Exposure() const { return exposure_; }
    void SetExposure(int exposure);
    bool Colouring() const { return colouring_; }
    void SetColouring(bool on);

    const view::ViewState& View() const { return view_; }
    // The strip's selection drag: the press and the release over column x; the
    // press returns whether a previous selection's mark must be wiped.
    bool PressSelection(double x);
    void ReleaseSelection(double x);

    // Commands; each that changes what the band shows runs a pass when a canvas is attached.
    StartRefusal Start();
    void ShowVisibleSpectrum();
    void ShowFullSpectrum();
    view::ZoomInResult ZoomIn();
    void ZoomOut();
    bool ScrollLeft();   // true: the bound was reached
    bool ScrollRight();  // true: the bound was reached
    void CycleScaleType();
    void ToggleUnits();
    void ShowRainbow();
    // The view over left..right in the current units (the command line's view).
    void ShowRange(double left, double right);
    // Zoom in about a wavelength (current units), as a click there and the zoom button do.
    view::ZoomInResult ZoomAboutLine(double wavelength);
    // An element with its stages, shown at once (a measurement's candidate).
    std::optional<catalogue::Failure> ShowElement(int z, const Stages& stages);

    // The band the passes draw into: the strip's backing image in the window,
    // an image of its own on the command line.
    void AttachCanvas(drawing::Canvas* canvas, const drawing::Geometry& layout);
    const drawing::Geometry& Layout() const { return layout_; }
    // Runs the pass the state calls for (rainbow, emission or absorption) and tells the observers.
    void Redraw();
    // Redraws only while a spectrum is shown (the exposure and stage boxes' rule).
    void RedrawSpectrum();
    const LastPass& Pass() const { return pass_; }

    // A pass as the main band draws it (view, units, scale, exposure, colouring),
    // onto another layout; the caller adds lines and stages.
    drawing::SpectrumInput SpectrumInputFor(const drawing::Geometry& layout) const;
    drawing::RulerInput RulerInputFor(const drawing::Geometry& layout) const;

    view::Units Units() const { return settings_.ScaleUnits; }
    // The locale's decimal separator, which the ruler and the status texts take.
    char DecimalSeparator() const { return environment_.DecimalSeparator ? environment_.DecimalSeparator() : '.'; }
    // The blank and the units' symbol after a wavelength, as the interface language writes it.
    std::string UnitSuffix(view::Units units) const {
        return environment_.UnitSuffix ? environment_.UnitSuffix(units) : view::UnitSuffix(units);
    }

    // The measured spectrum the user opened (nothing before the first) and its file.
    const measured::Measurement* Measurement() const { return measurement_ ? &*measurement_ : nullptr; }
    const std::string& MeasurementFile() const { return measurementFile_; }
    void SetMeasurement(measured::Measurement measurement, std::string file);
    // Commands on the measurement; each tells the observers. Catalogue failures come back as values.
    std::optional<measured::PhotoFailure> SetBandEdges(int top, int bottom);
    bool SetCalibration(const measured::Polynomial& polynomial);
    bool SetSavedCalibration(const measured::Calibration& calibration);
    // Against the lamp's elements' lines of stages I and II (and a fluorescent lamp's phosphors).
    measured::AutoCalibration CalibrateMeasurement(const measured::LampReference& lamp,
                                                   std::optional<catalogue::Failure>& failure);
    measured::ManualCalibration AddCalibrationPoint(const measured::CalibrationPoint& point);
    measured::ManualCalibration RemoveCalibrationPoint(std::size_t index);
    // Ranks every element of the catalogue (their lines read once a session).
    // By the dips for continuous light (measured::IsContinuous), else by the peaks, unless told.
    const measured::Identification* IdentifyMeasurement(
        std::optional<catalogue::Failure>& failure, const measured::IdentifyOptions& options = {},
        std::optional<measured::Measurement::LinesUsed> used = std::nullopt);
    // What the identification ranks by when not told.
    measured::Measurement::LinesUsed AutomaticLines() const;
    // The Fraunhofer lines with their atoms' wavelengths from the catalogue (read once a session).
    const std::vector<measured::FraunhoferLine>& FraunhoferLines(std::optional<catalogue::Failure>& failure);

    // The measurement's dark lines, ascending, each with the Fraunhofer line it is (if any).
    std::vector<measured::NamedDip> MeasurementDips(std::optional<catalogue::Failure>& failure);

    // The response, reference, dark and samples of the measured-light tools.
    const LightBench& Light() const { return light_; }
    // Changes the bench, applies its response to the measurement, and tells the observers.
    void ChangeLight(const std::function<void(LightBench&)>& change);
    // The Fraunhofer letters over the absorption view.
    bool FraunhoferLetters() const { return fraunhoferLetters_; }
    void SetFraunhoferLetters(bool on);
    // Every element's reference lines, read from the catalogue once a session.
    const std::vector<measured::ElementReference>* ElementReferences(std::optional<catalogue::Failure>& failure);
    // The candidate of this rank becomes the session's element with its stages, and the spectrum is shown.
    std::optional<catalogue::Failure> ChooseCandidate(std::size_t rank);

    // The calibration by hand: a click at a sample position (of either axis)
    // picks the found peak within radius samples; the wavelength then makes it a point.
    measured::Measurement::Pick PickCalibrationPeak(double position, double radius);
    // The keyboard's walk: the found peak next to the one picked (or the first),
    // step +1 or -1 in sample order; nothing when there is none that way.
    std::optional<std::size_t> NeighbourPeak(std::optional<std::size_t> from, int step) const;
    // Nothing (the wavelength unused) while no peak is picked.
    std::optional<measured::ManualCalibration> AddPickedCalibrationPoint(double nm);
    // The current element's lines of the ticked stages offered for the picked peak.
    std::vector<double> OfferedCalibrationLines() const;

    // Whether the measurement is shown over its pixels: always while it has no
    // scale, else when the user asks (to pick peaks for a calibration by hand).
    bool MeasurementOnPixels() const;
    void SetMeasurementPixelAxis(bool on);
    // The measurement's picture on the main window's axis (or its pixels), as the window shows it.
    drawing::MeasurementPicture DrawMeasurement(drawing::Canvas& canvas,
                                                std::optional<std::size_t> cursorPeak = std::nullopt) const;
    // Another measurement (a live spectrum) drawn as the session draws its own.
    drawing::MeasurementPicture DrawMeasurementOf(const measured::Measurement& measurement, drawing::Canvas& canvas) const;

private:
    friend class session::Comparison;
    void Notify(Change change);
    std::vector<drawing::LetterMark> FraunhoferMarks();
    bool SaveComparison(const shell::ComparisonSettings& rows);
    void UpdateElementRange();
    void ApplySettingsToView();

    shell::Settings settings_;
    shell::KeyValueStore* store_ = nullptr;
    shell::Dialogs* dialogs_ = nullptr;
    CatalogueSource source_;
    Environment environment_;
    catalogue::ElementIndex index_{};
    catalogue::ElementLines lines_;
    Stages stages_{true, false, false, false, false};
    int exposure_ = DefaultExposure;
    bool colouring_ = true;
    view::ViewState view_;
    drawing::Canvas* canvas_ = nullptr;
    drawing::Geometry layout_;
    LastPass pass_;
    std::vector<Observer*> observers_;
    std::optional<measured::Measurement> measurement_;
    std::string measurementFile_;
    std::vector<measured::ElementReference> allElements_;  // read at the first identification
    std::vector<measured::FraunhoferLine> fraunhoferLines_;  // read when first asked for
    LightBench light_;
    bool fraunhoferLetters_ = false;
    bool measurementPixelAxis_ = false;
    std::unique_ptr<session::Comparison> comparison_;       // made when first asked for
};

}  // namespace session
