#pragma once

#include <string>
#include <utility>

namespace view {

constexpr double VisibleLeftNm = 380.0;
constexpr double VisibleRightNm = 780.0;
constexpr double NmToAngstrom = 10.0;
constexpr double AngstromToNm = 0.1;
constexpr int UnitsNanometres = 0;
constexpr int UnitsAngstroms = 1;

constexpr int ScaleLinear = 0;
constexpr int ScaleLog10 = 1;
constexpr int ScaleLn = 2;

constexpr char SuffixNm[] = " nm";
constexpr char SuffixAngstrom[] = " \u00C5";

// The view state of the main window, with its values at creation.
struct ViewState {
    int CurrentZ = 1;
    double ViewLeft = VisibleLeftNm;
    double ViewRight = VisibleRightNm;
    double FullLeft = VisibleLeftNm;
    double FullRight = VisibleRightNm;
    bool SpectrumShown = false;
    bool LogScale = false;  // the log-scale flag
    int LogType = 1;        // 1 log10, 2 ln; read only while LogScale is set
    std::string UnitSuffix = SuffixNm;
    double ZoomFactor = 2.0;
    double ScrollStep = 0.1;
    int RulerHeight = 32;
    double SelectionStart = 0.0;
    double SelectionEnd = 0.0;
    bool SelectionMade = false;
    bool SelectionDragging = false;
    bool FullMode = false;  // the full-spectrum button is down

    // 0 linear, 1 log10, 2 ln.
    int ScaleType() const { return LogScale ? (LogType == 1 ? ScaleLog10 : ScaleLn) : ScaleLinear; }
    bool InAngstroms() const { return UnitSuffix != SuffixNm; }
};

// Both map 0 to 0 and 1 to 1 and are strictly increasing on [0, 1]; any scale
// type other than 1 is treated as ln.
double LogTransform(double p, int scaleType);
double InverseLogTransform(double q, int scaleType);

std::pair<double, double> VisibleRangeIn(int scaleUnits);

// The mapping between wavelength (current units) and client x for one pass or
// mouse operation. Total: a view whose span is not positive maps every
// wavelength to column 0 and every column to ViewLeft.
class Axis {
public:
    Axis(double viewLeft, double viewRight, int scaleType, int clientWidth);
    Axis(const ViewState& state, int clientWidth)
        : Axis(state.ViewLeft, state.ViewRight, state.ScaleType(), clientWidth) {}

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
        return scaleType_ == ScaleLinear ? linear : WarpedColumn(linear);
    }
    double WavelengthToX(double w) const;
    double ColumnToWavelength(double x) const;

private:
    int WarpedColumn(int linear) const;

    double left_, right_;
    int scaleType_;
    int cw_;
    double k_;
    bool valid_;
};

struct ScrollButtonStates {
    bool LeftEnabled = false;
    bool RightEnabled = false;
};
ScrollButtonStates EnableScrollButtons(const ViewState& state, int scaleUnits);

// The scale-type button's step through linear, log10, ln; writes the settings it mirrors
// (LogScale, LogType: 0 log10, 1 ln).
void CycleScaleType(ViewState& state, bool& settingLogScale, int& settingLogType);

// Brings the view into the target units; returns whether anything changed.
bool ChangeScaleUnits(ViewState& state, int targetUnits);

// Sets the state's scale from the settings, as at start-up and after the options dialog.
void ApplyScaleSettings(ViewState& state, bool settingLogScale, int settingLogType);

}  // namespace view
