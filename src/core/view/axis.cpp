#include "core/view/axis.h"

#include <cmath>
#include <tuple>

namespace view {

namespace {

const double E = std::exp(1.0);

}  // namespace

double LogTransform(double p, Scale scale) {
    switch (scale) {
        case Scale::Log10: return std::log10(10.0 * p + 1.0) / std::log10(11.0);
        case Scale::Ln: return std::log(E * p + 1.0) / std::log(E + 1.0);
        case Scale::Linear: break;
    }
    return p;
}

double InverseLogTransform(double q, Scale scale) {
    switch (scale) {
        case Scale::Log10: return (std::pow(10.0, q * std::log10(11.0)) - 1.0) * 0.1;
        case Scale::Ln: return (std::exp(q * std::log(E + 1.0)) - 1.0) / E;
        case Scale::Linear: break;
    }
    return q;
}

std::pair<double, double> VisibleRangeIn(Units units) {
    if (units == Units::Angstroms) return {VisibleLeftNm * NmToAngstrom, VisibleRightNm * NmToAngstrom};
    return {VisibleLeftNm, VisibleRightNm};
}

Axis::Axis(double viewLeft, double viewRight, Scale scale, int clientWidth)
    : left_(viewLeft), right_(viewRight), scale_(scale), cw_(clientWidth), k_(0.0), valid_(false) {
    const double span = viewRight - viewLeft;
    // A view without a positive span is never divided by.
    if (clientWidth > 0 && span > 0.0 && std::isfinite(span)) {
        k_ = clientWidth / span;
        valid_ = std::isfinite(k_);
        if (!valid_) k_ = 0.0;
    }
}

int Axis::WarpedColumn(int linear) const {
    const int warped = static_cast<int>(cw_ * LogTransform(static_cast<double>(linear) / cw_, scale_));
    return warped < cw_ ? warped : cw_ - 1;
}

double Axis::WavelengthToX(double w) const {
    if (!valid_) return 0.0;
    const double p = (w - left_) * k_;
    if (scale_ == Scale::Linear) return p;
    return cw_ * LogTransform(p / cw_, scale_);
}

double Axis::ColumnToWavelength(double x) const {
    if (cw_ <= 0) return left_;
    const double span = right_ - left_;
    if (scale_ == Scale::Linear) return left_ + x * span / cw_;
    return left_ + InverseLogTransform(x / cw_, scale_) * span;
}

ScrollButtonStates EnableScrollButtons(const ViewState& state, Units units) {
    double low = state.FullLeft, high = state.FullRight;
    if (!state.SpectrumShown) std::tie(low, high) = VisibleRangeIn(units);
    return {state.ViewLeft > low, state.ViewRight < high};
}

void WriteScaleSettings(Scale scale, bool& settingLogScale, LogBase& settingLogBase) {
    settingLogScale = scale != Scale::Linear;
    if (scale == Scale::Log10) settingLogBase = LogBase::Log10;
    if (scale == Scale::Ln) settingLogBase = LogBase::Ln;
}

void CycleScaleType(ViewState& state, bool& settingLogScale, LogBase& settingLogBase) {
    switch (state.ScaleType) {
        case Scale::Linear: state.ScaleType = Scale::Log10; break;
        case Scale::Log10: state.ScaleType = Scale::Ln; break;
        case Scale::Ln: state.ScaleType = Scale::Linear; break;
    }
    WriteScaleSettings(state.ScaleType, settingLogScale, settingLogBase);
}

bool ChangeScaleUnits(ViewState& state, Units targetUnits) {
    if (targetUnits == state.WavelengthUnits) return false;
    const double factor = targetUnits == Units::Angstroms ? NmToAngstrom : AngstromToNm;
    state.WavelengthUnits = targetUnits;
    state.ViewLeft *= factor;
    state.ViewRight *= factor;
    return true;
}

void ApplyScaleSettings(ViewState& state, bool settingLogScale, LogBase settingLogBase) {
    if (!settingLogScale)
        state.ScaleType = Scale::Linear;
    else
        state.ScaleType = settingLogBase == LogBase::Ln ? Scale::Ln : Scale::Log10;
}

}  // namespace view
