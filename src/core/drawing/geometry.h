#pragma once

namespace drawing {

// The band with its ruler in the main window's client area: every window and
// picture that shares the main window's axis uses these, so that a column is
// the same wavelength everywhere.
constexpr int BandWidth = 632;
constexpr int BandTop = 66;
constexpr int BandBottom = 221;
constexpr int BandHeight = BandBottom - BandTop;

// The layout the drawing passes depend on, in rows of the canvas: by default
// the main window's client area, where the band starts below the tool bar and
// the ruler ends at the lower panel.
struct Geometry {
    int ClientWidth = drawing::BandWidth;  // CW
    int WindowWidth = 640;        // outer width
    int StripTop = drawing::BandTop;  // the band starts here
    int StripBottom = drawing::BandBottom;  // the ruler strip ends here
    int RulerHeight = 32;

    int BandTop() const { return StripTop; }
    int BaseRow() const { return StripBottom - RulerHeight; }  // ruler's top line, 189
};

constexpr int ColumnCount = 640;

}  // namespace drawing
