#include "light_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <variant>

#include "core/measured/text_reader.h"

namespace fixture {
namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

measured::Spectrum LightTable(const std::string& fileName) {
    const std::string path = std::string(IRIDANE_LIGHT_DATA) + "/" + fileName;
    auto read = measured::ReadTextSpectrum(Contents(path), path);
    if (!std::holds_alternative<measured::TextSpectrum>(read)) {
        ADD_FAILURE() << path << " is refused";
        return {};
    }
    return std::get<measured::TextSpectrum>(read).Spectrum;
}

measured::Spectrum SunlightAtGround(double lowNm, double highNm) {
    std::istringstream lines(Contents(std::string(IRIDANE_LIGHT_DATA) + "/astm_g173.csv"));
    measured::Spectrum s;
    s.Unit = measured::XUnit::Nanometres;
    std::string line;
    std::getline(lines, line);  // the title
    std::getline(lines, line);  // the column names
    while (std::getline(lines, line)) {
        double nm = 0.0, outside = 0.0, global = 0.0;
        char comma = 0;
        std::istringstream row(line);
        row >> nm >> comma >> outside >> comma >> global;
        if (!row) continue;
        if (nm >= lowNm && nm <= highNm) {
            s.X.push_back(nm);
            s.Intensity.push_back(global);
        }
    }
    EXPECT_GT(s.X.size(), 100u);
    return s;
}

double Jitter(std::size_t i) {
    std::uint32_t x = static_cast<std::uint32_t>(i) * 2654435761u + 12345u;
    x ^= x >> 13;
    x *= 0x5bd1e995u;
    x ^= x >> 15;
    return static_cast<double>(x % 20001u) / 10000.0 - 1.0;
}

}  // namespace fixture
