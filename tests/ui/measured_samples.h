#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

namespace samples {

// What a pupil's spectroscope records, drawn from the default catalogue's lines.

// A text spectrum in nm of the elements' neutral lines, 350 to 800 nm, as a
// spectrometer program exports it (a header, then "nm<TAB>counts" rows).
QByteArray LampTextSpectrum(const std::vector<int>& elements, unsigned seed = 1);

// A photo through a grating: the band across the middle rows of a dark
// 1800 x 300 picture, its columns on a bent phone-camera scale from 380 to
// 740 nm; with phosphors, a fluorescent lamp's strong 611, 543 and 488 nm peaks too.
// The lamp's line heights follow seed, the picture's noise noiseSeed (seed when 0),
// so that frames of one lamp differ only by their noise.
QImage LampPhoto(const std::vector<int>& elements, bool phosphors, unsigned seed = 1, unsigned noiseSeed = 0);

// The photo's rows of the band (the first and one past the last).
constexpr int PhotoBandTop = 120;
constexpr int PhotoBandBottom = 180;

}  // namespace samples
