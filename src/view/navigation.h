#pragma once

#include <string>

#include "view/axis.h"

namespace view {

constexpr double MinZoomSpan = 0.001;
constexpr double PointThreshold = 0.000001;
constexpr double MinSelectedRange = 0.0005;
constexpr int CentreColumn = 320;
constexpr int SelectionRowOffset = 32;

// The view of the visible-spectrum mode (BitBtn5Click) and of the full-spectrum
// mode (BitBtn6Click), after the caller has run LoadElementRange into the state.
void ShowVisibleSpectrum(ViewState& state, int scaleUnits);
void ShowFullSpectrum(ViewState& state);

// ZmniejszClick: always redraws.
void ZoomOut(ViewState& state, int scaleUnits);

enum class ZoomRefusal { None, SpanTooSmall, RangeTooSmall };
struct ZoomInResult {
    ZoomRefusal Refusal = ZoomRefusal::None;
    bool Redraw = true;  // false only after the span refusal
};
// PowiekszClick: about the centre, about a clicked point or onto the dragged range.
ZoomInResult ZoomIn(ViewState& state, int scaleUnits, int clientWidth);

// ScLeftButtonClick / ScRightButtonClick; return true when the bound was reached (beep).
bool ScrollLeft(ViewState& state, int scaleUnits);
bool ScrollRight(ViewState& state, int scaleUnits);

// FormMouseDown / FormMouseUp halves that touch the state; the drawing of the
// mark stays with the window. SelectionPress returns whether a previous
// selection's mark must be wiped (the ruler redrawn).
bool SelectionPress(ViewState& state, double x);
void SelectionRelease(ViewState& state, double x);

struct WarningText {
    std::string Text;
    std::string Caption;
};
WarningText ZoomWarning(ZoomRefusal refusal, int language);

}  // namespace view
