#pragma once

namespace drawing {

// The layout the drawing passes depend on, in rows of the canvas: by default
// the main window's client area, where the band starts below the tool bar and
// the ruler ends at the lower panel.
struct Geometry {
    int ClientWidth = 632;   // CW
    int WindowWidth = 640;   // outer width
    int StripTop = 66;       // the band starts here
    int StripBottom = 221;   // the ruler strip ends here
    int RulerHeight = 32;

    int BandTop() const { return StripTop; }
    int BaseRow() const { return StripBottom - RulerHeight; }  // ruler's top line, 189
};

constexpr int ColumnCount = 640;

}  // namespace drawing
