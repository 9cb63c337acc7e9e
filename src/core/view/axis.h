#pragma once

#include <utility>

#include "core/view/scale.h"

namespace view {

constexpr double VisibleLeftNm = 380.0;
constexpr double VisibleRightNm = 780.0;
constexpr double NmToAngstrom = 10.0;
constexpr double AngstromToNm = 0.1;

constexpr char SuffixNm[] = " nm";
constexpr char SuffixAngstrom[] = " \u00C5";

// A wavelength between nm, the catalogue's Angstroms and the units shown.
constexpr double ToNm(double wavelength, Units units) {
    return units == Units::Angstroms ? wavelength * AngstromToNm : wavelength;
}
constexpr double FromNm(double nm, Units units) { return units == Units::Angstroms ? nm * NmToAngstrom : nm; }
constexpr double ToAngstroms(double wavelength, Units units) {
    return units == Units::Nanometres ? wavelength * NmToAngstrom : wavelength;
}
constexpr double FromAngstroms(double angstroms, Units units) {
    return units == Units::Nanometres ? angstroms * AngstromToNm : angstroms;
}

// The units' suffix after a wavelength: the ruler's and the status line's.
constexpr const char* UnitSuffix(Units units) { return units == Units::Angstroms ? SuffixAngstrom : SuffixNm; }

// The view state of the main window, with its values at creation.
struct ViewState {
    int CurrentZ = 1;
    double ViewLeft = VisibleLeftNm;
    double ViewRight = VisibleRightNm;
    double FullLeft = VisibleLeftNm;
    double FullRight = VisibleRightNm;
    bool SpectrumShown = false;
    Scale ScaleType = Scale::Linear;
    Units WavelengthUnits = Units::Nanometres;
    double ZoomFactor = 2.0;
    double ScrollStep = 0.1;
    int RulerHeight = 32;
    double SelectionStart = 0.0;
    double SelectionEnd = 0.0;
    bool SelectionMade = false;
    bool SelectionDragging = false;
    bool FullMode = false;  // the full-spectrum button is down

    bool InAngstroms() const { return WavelengthUnits == Units::Angstroms; }
};

// Where the fraction p of the span lies across the width, and back. Both map 0
// to 0 and 1 to 1 and are strictly increasing on [0, 1]; the linear scale's
// are the identity.
double LogTransform(double p, Scale scale);
double InverseLogTransform(double q, Scale scale);

std::pair<double, double> VisibleRangeIn(Units units);

// The mapping between wavelength (current units) and client x for one pass or
// mouse operation. Total: a view whose span is not positive maps every
// wavelength to column 0 and every column to ViewLeft.
class Axis {
public:
    Axis(double viewLeft, double viewRight, Scale scale, int clientWidth);
    Axis(const ViewState& state, int clientWidth)
        : Axis(state.ViewLeft, state.ViewRight, state.ScaleType, clientWidth) {}

    bool Valid() const { return valid_; }
    double PixelsPerUnit() const { return k_; }
    int ClientWidth() const { return cw_; }

    // For ViewLeft < w < ViewRight the column lies in 0..CW-1. Inline: the
    // spectrum pass calls it for every line in view.
    int WavelengthToColumn(double w) const {
        if (!valid_) return 0;
        double p = (w - left_) * k_;
        // Keeps rounding at the right edge (and wavelengths outside the view) in 0..CW-1.
        if (!(p >= 0.0)) p = 0.0;
        if (p > cw_ - 1) p = cw_ - 1;
        const int linear = static_cast<int>(p);
        return scale_ == Scale::Linear ? linear : WarpedColumn(linear);
    }
    double WavelengthToX(double w) const;
    double ColumnToWavelength(double x) const;

private:
    int WarpedColumn(int linear) const;

    double left_, right_;
    Scale scale_;
    int cw_;
    double k_;
    bool valid_;
};

struct ScrollButtonStates {
    bool LeftEnabled = false;
    bool RightEnabled = false;
};
ScrollButtonStates EnableScrollButtons(const ViewState& state, Units units);

// The settings that keep a scale: the log-scale flag and, for a log scale, its
// base (a linear scale leaves the stored base as it is).
void WriteScaleSettings(Scale scale, bool& settingLogScale, LogBase& settingLogBase);

// The scale-type button's step through linear, log10, ln; writes the settings it mirrors.
void CycleScaleType(ViewState& state, bool& settingLogScale, LogBase& settingLogBase);

// Brings the view into the target units; returns whether anything changed.
bool ChangeScaleUnits(ViewState& state, Units targetUnits);

// Sets the state's scale from the settings, as at start-up and after the options dialog.
void ApplyScaleSettings(ViewState& state, bool settingLogScale, LogBase settingLogBase);

}  // namespace view
