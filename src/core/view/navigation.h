#pragma once

#include <string>

#include "core/view/axis.h"

namespace view {

constexpr double MinZoomSpan = 0.001;
constexpr double PointThreshold = 0.000001;
constexpr double MinSelectedRange = 0.0005;
constexpr int CentreColumn = 320;
constexpr int SelectionRowOffset = 32;

// The view of the visible-spectrum mode and of the full-spectrum mode, after
// the caller has put the element's full range into the state.
void ShowVisibleSpectrum(ViewState& state, Units units);
void ShowFullSpectrum(ViewState& state);

// Zoom out 2x; always redraws.
void ZoomOut(ViewState& state, Units units);

enum class ZoomRefusal { None, SpanTooSmall, RangeTooSmall };
struct ZoomInResult {
    ZoomRefusal Refusal = ZoomRefusal::None;
    bool Redraw = true;  // false only after the span refusal
};
// Zoom in: about the centre, about a clicked point or onto the dragged range.
ZoomInResult ZoomIn(ViewState& state, Units units, int clientWidth);

// The scroll buttons; return true when the bound was reached (beep).
bool ScrollLeft(ViewState& state, Units units);
bool ScrollRight(ViewState& state, Units units);

// The halves of a mouse press and release over the strip that touch the state;
// the drawing of the mark stays with the strip. SelectionPress returns whether a previous
// selection's mark must be wiped (the ruler redrawn).
bool SelectionPress(ViewState& state, double x);
void SelectionRelease(ViewState& state, double x);

}  // namespace view
