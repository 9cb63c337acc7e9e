#include "core/view/axis.h"

#include <cmath>
#include <tuple>

namespace view {

namespace {

const double E = std::exp(1.0);

}  // namespace

double LogTransform(double p, int scaleType) {
    if (scaleType == ScaleLog10) return std::log10(10.0 * p + 1.0) / std::log10(11.0);
    return std::log(E * p + 1.0) / std::log(E + 1.0);
}

double InverseLogTransform(double q, int scaleType) {
    if (scaleType == ScaleLog10) return (std::pow(10.0, q * std::log10(11.0)) - 1.0) * 0.1;
    return (std::exp(q * std::log(E + 1.0)) - 1.0) / E;
}

std::pair<double, double> VisibleRangeIn(int scaleUnits) {
    if (scaleUnits == UnitsAngstroms) return {VisibleLeftNm * NmToAngstrom, VisibleRightNm * NmToAngstrom};
    return {VisibleLeftNm, VisibleRightNm};
}

Axis::Axis(double viewLeft, double viewRight, int scaleType, int clientWidth)
    : left_(viewLeft), right_(viewRight), scaleType_(scaleType), cw_(clientWidth), k_(0.0), valid_(false) {
    const double span = viewRight - viewLeft;
    // A view without a positive span is never divided by.
    if (clientWidth > 0 && span > 0.0 && std::isfinite(span)) {
        k_ = clientWidth / span;
        valid_ = std::isfinite(k_);
        if (!valid_) k_ = 0.0;
    }
}

int Axis::WarpedColumn(int linear) const {
    const int warped = static_cast<int>(cw_ * LogTransform(static_cast<double>(linear) / cw_, scaleType_));
    return warped < cw_ ? warped : cw_ - 1;
}

double Axis::WavelengthToX(double w) const {
    if (!valid_) return 0.0;
    const double p = (w - left_) * k_;
    if (scaleType_ == ScaleLinear) return p;
    return cw_ * LogTransform(p / cw_, scaleType_);
}

double Axis::ColumnToWavelength(double x) const {
    if (cw_ <= 0) return left_;
    const double span = right_ - left_;
    if (scaleType_ == ScaleLinear) return left_ + x * span / cw_;
    return left_ + InverseLogTransform(x / cw_, scaleType_) * span;
}

ScrollButtonStates EnableScrollButtons(const ViewState& state, int scaleUnits) {
    double low = state.FullLeft, high = state.FullRight;
    if (!state.SpectrumShown) std::tie(low, high) = VisibleRangeIn(scaleUnits);
    return {state.ViewLeft > low, state.ViewRight < high};
}

void CycleScaleType(ViewState& state, bool& settingLogScale, int& settingLogType) {
    switch (state.ScaleType()) {
        case ScaleLinear:
            state.LogScale = true;
            state.LogType = 1;
            settingLogScale = true;
            settingLogType = 0;
            break;
        case ScaleLog10:
            state.LogType = 2;
            settingLogScale = true;
            settingLogType = 1;
            break;
        default:
            state.LogScale = false;
            settingLogScale = false;
            break;
    }
}

bool ChangeScaleUnits(ViewState& state, int targetUnits) {
    if (targetUnits == UnitsNanometres && state.InAngstroms()) {
        state.UnitSuffix = SuffixNm;
        state.ViewLeft *= AngstromToNm;
        state.ViewRight *= AngstromToNm;
        return true;
    }
    if (targetUnits == UnitsAngstroms && !state.InAngstroms()) {
        state.UnitSuffix = SuffixAngstrom;
        state.ViewLeft *= NmToAngstrom;
        state.ViewRight *= NmToAngstrom;
        return true;
    }
    return false;
}

void ApplyScaleSettings(ViewState& state, bool settingLogScale, int settingLogType) {
    state.LogScale = settingLogScale;
    state.LogType = settingLogType == 1 ? 2 : 1;
}

}  // namespace view
