#include "core/view/navigation.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace view {

namespace {

// With ZoomFactor 2 zoom out adds half the span on each side and zoom in takes a
// quarter off each side: the span doubles or halves.
constexpr double ZoomOutMarginFraction = 0.25;
constexpr double ZoomInMarginFraction = 0.125;

struct Range {
    double Left;
    double Right;
};

Range ClampToFull(Range range, const ViewState& state) {
    if (range.Left < state.FullLeft) range.Left = state.FullLeft;
    if (range.Right > state.FullRight) range.Right = state.FullRight;
    return range;
}

// While the rainbow is shown the visible range bounds the view as well.
Range ClampForRainbow(Range range, const ViewState& state, Units units) {
    if (state.SpectrumShown) return range;
    const auto [low, high] = VisibleRangeIn(units);
    if (range.Left < low) range.Left = low;
    if (range.Right > high) range.Right = high;
    return range;
}

// The two edges are clamped independently, so a view and a full range that lie
// apart can clamp to an empty or inverted view; such a result is dropped and the
// view stays as it was, so the view always keeps a positive span.
void SetViewIfUsable(ViewState& state, Range range) {
    const double span = range.Right - range.Left;
    if (!(span > 0.0) || !std::isfinite(span)) return;
    state.ViewLeft = range.Left;
    state.ViewRight = range.Right;
}

Range ZoomAboutClick(const ViewState& state, double span, double scale) {
    const double margin = span * state.ZoomFactor * ZoomInMarginFraction;
    const double shift = (state.SelectionStart - CentreColumn) * scale;
    return {state.ViewLeft + margin + shift, state.ViewRight - margin + shift};
}

}  // namespace

void ShowVisibleSpectrum(ViewState& state, Units units) {
    state.SpectrumShown = true;
    state.FullMode = false;
    std::tie(state.ViewLeft, state.ViewRight) = VisibleRangeIn(units);
}

void ShowFullSpectrum(ViewState& state) {
    state.SpectrumShown = true;
    state.FullMode = true;
    state.ViewLeft = state.FullLeft;
    state.ViewRight = state.FullRight;
}

void ZoomOut(ViewState& state, Units units) {
    const double margin = (state.ViewRight - state.ViewLeft) * state.ZoomFactor * ZoomOutMarginFraction;
    Range range = ClampToFull({state.ViewLeft - margin, state.ViewRight + margin}, state);
    SetViewIfUsable(state, ClampForRainbow(range, state, units));
}

ZoomInResult ZoomIn(ViewState& state, Units units, int clientWidth) {
    const double span = state.ViewRight - state.ViewLeft;
    if (span < MinZoomSpan) return {ZoomRefusal::SpanTooSmall, false};
    const double scale = span / clientWidth;

    if (!state.SelectionMade) {
        const double margin = span * state.ZoomFactor * ZoomInMarginFraction;
        SetViewIfUsable(state, ClampToFull({state.ViewLeft + margin, state.ViewRight - margin}, state));
        return {};
    }

    const Axis axis(state, clientWidth);
    const Range selected =
        ClampToFull({axis.ColumnToWavelength(state.SelectionStart), axis.ColumnToWavelength(state.SelectionEnd)},
                    state);
    const double selectedSpan = selected.Right - selected.Left;
    ZoomInResult result;
    if (selectedSpan < PointThreshold) {
        const Range zoomed = ClampToFull(ZoomAboutClick(state, span, scale), state);
        SetViewIfUsable(state, ClampForRainbow(zoomed, state, units));
    } else if (selectedSpan < MinSelectedRange) {
        result.Refusal = ZoomRefusal::RangeTooSmall;
    } else {
        SetViewIfUsable(state, ClampForRainbow(selected, state, units));
    }
    state.SelectionMade = false;
    return result;
}

bool ScrollLeft(ViewState& state, Units units) {
    const double limit = state.SpectrumShown ? state.FullLeft : VisibleRangeIn(units).first;
    const double span = state.ViewRight - state.ViewLeft;
    const double step = span * state.ScrollStep;
    if (state.ViewLeft - step > limit) {
        state.ViewLeft -= step;
        state.ViewRight -= step;
        return false;
    }
    state.ViewLeft = limit;
    state.ViewRight = limit + span;
    return true;
}

bool ScrollRight(ViewState& state, Units units) {
    const double limit = state.SpectrumShown ? state.FullRight : VisibleRangeIn(units).second;
    const double span = state.ViewRight - state.ViewLeft;
    const double step = span * state.ScrollStep;
    if (state.ViewRight + step < limit) {
        state.ViewRight += step;
        state.ViewLeft += step;
        return false;
    }
    state.ViewRight = limit;
    state.ViewLeft = limit - span;
    return true;
}

bool SelectionPress(ViewState& state, double x) {
    const bool wipeMark = state.SelectionMade;
    state.SelectionMade = false;
    state.SelectionDragging = true;
    state.SelectionStart = x < 0.0 ? 0.0 : x;
    return wipeMark;
}

void SelectionRelease(ViewState& state, double x) {
    state.SelectionEnd = x < 0.0 ? 0.0 : x;
    if (state.SelectionStart > state.SelectionEnd) std::swap(state.SelectionStart, state.SelectionEnd);
    state.SelectionDragging = false;
    state.SelectionMade = true;
}

}  // namespace view
