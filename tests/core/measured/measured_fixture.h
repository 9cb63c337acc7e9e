#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/measured/identification.h"
#include "core/measured/measurement.h"
#include "core/measured/polynomial.h"
#include "core/measured/reference.h"

namespace fixture {

// The default catalogue the build makes from the project's NIST line lists.
const catalogue::ElementLines& LinesOf(int z);
// All 99 elements, as the window loads them for identification.
const std::vector<measured::ElementReference>& AllElements();

// A line to draw, in nm, with its height in the picture.
struct DrawnLine {
    double Nm = 0.0;
    double Height = 0.0;
};

// The element's lines of the given stages between lowNm and highNm, their
// catalogue intensities scaled so that the strongest is peakHeight and then
// multiplied by a factor between 1/2 and 2 drawn from the seed, as a lamp
// differs from NIST's figures. Lines drawn under minHeight are left out.
std::vector<DrawnLine> LampLines(int z, catalogue::Stages stages, double lowNm, double highNm, double peakHeight,
                                 std::uint32_t seed, double minHeight = 0.0);

// How a spectrum is drawn: pixel x has wavelength Scale(x); Gaussian lines of
// FwhmPixels on a background Offset + Slope * x, with Gaussian noise, clipped
// at Saturation.
struct Rendering {
    measured::Polynomial Scale;
    std::size_t Pixels = 2000;
    double FwhmPixels = 4.0;
    double Offset = 50.0;
    double Slope = 0.02;
    double Noise = 1.0;
    double Saturation = 1e300;
    std::uint32_t Seed = 1;
};

// The pixel whose wavelength is nm (Scale is monotonic over the pixels), or a negative value when none is.
double PixelOf(const measured::Polynomial& scale, std::size_t pixels, double nm);

std::vector<double> Render(std::span<const DrawnLine> lines, const Rendering& how);

// A colour camera's red, green and blue response to light of a wavelength
// (a shape of its own, not the one the calibration assumes).
std::array<double, 3> CameraColour(double nm);

// The lines drawn in each of a camera's channels (each its own noise), and
// the brightness a photo's band gives: their mean.
struct ColourProfiles {
    std::vector<double> Red, Green, Blue, Brightness;
};
ColourProfiles RenderColours(std::span<const DrawnLine> lines, const Rendering& how);

// An RGB photo of the profiles' length by height, dark (3) but for the band in rows top..bottom-1.
measured::Photo PhotoOf(const ColourProfiles& profiles, int height, int top, int bottom);

// A blue-to-red scale of 1800 pixels from 380 to 740 nm that bends as a
// camera lens bends it (a quadratic and a cubic term), and its mirror image.
measured::Polynomial PhoneScale();
measured::Polynomial MirroredPhoneScale();

}  // namespace fixture
