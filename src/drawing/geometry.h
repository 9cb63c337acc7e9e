#pragma once

namespace drawing {

// The fixed layout of the main window that the drawing passes depend on.
struct Geometry {
    int ClientWidth = 632;   // CW
    int WindowWidth = 640;   // outer width
    int SpeedBarHeight = 66; // the band starts here
    int Panel1Top = 221;     // the ruler strip ends here
    int RulerHeight = 32;

    int BandTop() const { return SpeedBarHeight; }
    int BaseRow() const { return Panel1Top - RulerHeight; }  // ruler's top line, 189
};

constexpr int ColumnCount = 640;

}  // namespace drawing
