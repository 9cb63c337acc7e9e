#pragma once

#include <string>

#include "core/measured/spectrum.h"

namespace fixture {

// A two-column spectrum of data/light/ read by the program's own reader.
measured::Spectrum LightTable(const std::string& fileName);

// The ASTM G173 global tilt spectrum of sunlight at the ground, lowNm..highNm.
measured::Spectrum SunlightAtGround(double lowNm, double highNm);

// A spectrum in nm sampled every stepNm from lowNm to highNm.
template <typename F>
measured::Spectrum Sampled(double lowNm, double highNm, double stepNm, F value) {
    measured::Spectrum s;
    s.Unit = measured::XUnit::Nanometres;
    for (double nm = lowNm; nm <= highNm + 1e-9; nm += stepNm) {
        s.X.push_back(nm);
        s.Intensity.push_back(value(nm));
    }
    return s;
}

// Deterministic noise in [-1, 1] for sample i.
double Jitter(std::size_t i);

}  // namespace fixture
