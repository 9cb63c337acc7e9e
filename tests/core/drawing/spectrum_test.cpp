#include "core/drawing/spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/record.h"
#include "pixel_canvas.h"
#include "core/view/axis.h"

namespace {

using drawing::Columns;
using drawing::Rgb;
using drawing::SpectrumInput;
using drawing::SpectrumOutcome;
using testing_canvas::PixelCanvas;

constexpr Rgb Black{0, 0, 0};
constexpr Rgb Junk{9, 9, 9};
const drawing::Geometry Layout;

struct Line {
    char Stage = '1';
    std::string Intensity = "100";
    std::string Remarks = "    ";
    std::string Wavelength = "5890.0";
    char Medium = 'A';
};

// The line as the loader parses it from its record.
catalogue::SpectralLine Parsed(const Line& line) {
    catalogue::CatalogRecord r;
    r.Bytes.fill(' ');
    r.Bytes[catalogue::StageByte] = line.Stage;
    std::copy(line.Intensity.begin(), line.Intensity.end(), &r.Bytes[catalogue::IntensityOffset]);
    std::copy(line.Remarks.begin(), line.Remarks.end(), &r.Bytes[catalogue::RemarksOffset]);
    std::copy(line.Wavelength.begin(), line.Wavelength.end(), &r.Bytes[catalogue::WavelengthOffset]);
    r.Bytes[catalogue::MediumByte] = line.Medium;
    r.Bytes[catalogue::CrByte] = '\r';
    r.Bytes[catalogue::LfByte] = '\n';
    return catalogue::ParseLine(r);
}

// A pass over an element holding the given lines, in that order.
class SpectrumPass : public testing::Test {
protected:
    void Write(const std::vector<Line>& lines) {
        lines_.clear();
        for (const Line& line : lines) lines_.push_back(Parsed(line));
        input_.Lines = lines_;
    }

    SpectrumOutcome Draw() {
        canvas_ = PixelCanvas(Layout.WindowWidth, Layout.StripBottom, Junk);
        return drawing::DrawSpectrum(input_, columns_, canvas_);
    }

    // The colour of column x, checked to be the same on every row of the band.
    Rgb BandColor(int x) const {
        const Rgb color = canvas_.At(x, Layout.BandTop());
        for (int y = Layout.BandTop(); y < Layout.BaseRow(); ++y) EXPECT_EQ(canvas_.At(x, y), color) << x << "," << y;
        EXPECT_EQ(canvas_.At(x, Layout.BandTop() - 1), Junk) << x;
        return color;
    }

    std::vector<int> LitColumns() const {
        std::vector<int> lit;
        for (int x = 0; x < Layout.ClientWidth; ++x)
            if (BandColor(x) != Black) lit.push_back(x);
        return lit;
    }

    SpectrumInput input_;
    catalogue::ElementLines lines_;
    Columns columns_;
    PixelCanvas canvas_{1, 1};
};

TEST_F(SpectrumPass, SingleLineIsDrawnInItsColumnAtItsLevel) {
    Write({{.Wavelength = "5890.0"}});
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    // 589 nm lands in column trunc(209 * 1.58) = 330; sum 100 at exposure 50 gives level 99,
    // coloured for the column's own wavelength, 588.86 nm.
    EXPECT_EQ(LitColumns(), std::vector<int>{330});
    EXPECT_EQ(BandColor(330), (Rgb{252, 218, 0}));
    EXPECT_EQ(columns_[330].Level, 99);
    EXPECT_EQ(columns_[330].FirstWavelength, 5890.0 * 0.1);
    EXPECT_EQ(canvas_.At(0, Layout.BaseRow()), input_.Ruler.RulerColor);  // the ruler came first
}

TEST_F(SpectrumPass, AngstromViewGivesTheSameColumnAndColour) {
    Write({{.Wavelength = "5890.0"}});
    input_.ScaleUnits = view::Units::Angstroms;
    input_.Ruler.ViewLeft = 3800.0;
    input_.Ruler.ViewRight = 7800.0;
    input_.Ruler.UnitSuffix = view::SuffixAngstrom;
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    EXPECT_EQ(LitColumns(), std::vector<int>{330});
    EXPECT_EQ(BandColor(330), (Rgb{252, 218, 0}));
    EXPECT_EQ(columns_[330].FirstWavelength, 5890.0);
}

TEST_F(SpectrumPass, TwoLinesInOneColumn) {
    Write({{.Stage = '1', .Intensity = "2.7", .Remarks = " B  ", .Wavelength = "5890.01", .Medium = 'A'},
           {.Stage = '2', .Intensity = "3.6", .Remarks = " RW ", .Wavelength = "5890.02", .Medium = 'V'}});
    input_.Stages = {true, true, false, false, false};
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    const drawing::SpectrumColumn& column = columns_[330];
    EXPECT_EQ(column.LineCount, 2);
    EXPECT_EQ(column.IntensitySum, 5);  // trunc(trunc(0 + 2.7) + 3.6)
    EXPECT_DOUBLE_EQ(column.FirstWavelength, 589.001);
    EXPECT_EQ(column.Stage, '2');
    EXPECT_EQ(column.Medium, 'V');
    EXPECT_EQ(column.Remarks, " RW ");
    EXPECT_EQ(LitColumns(), std::vector<int>{330});
}

TEST_F(SpectrumPass, OnlyLinesStrictlyInsideTheViewAreDrawn) {
    Write({{.Wavelength = "3799.0"}, {.Wavelength = "3800.0"}, {.Wavelength = "3801.0"},
           {.Wavelength = "7800.0"}, {.Wavelength = "7801.0"}});
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    EXPECT_EQ(LitColumns(), std::vector<int>{0});
    EXPECT_DOUBLE_EQ(columns_[0].FirstWavelength, 380.1);
    int gathered = 0;
    for (const auto& column : columns_) gathered += column.LineCount;
    EXPECT_EQ(gathered, 1);
}

TEST_F(SpectrumPass, StagesOutsideOneToFiveAreNeverDrawnAndUntickedOnesAreDropped) {
    Write({{.Stage = '0'}, {.Stage = '6'}, {.Stage = ' '}, {.Stage = 'A'}, {.Stage = '9'},
           {.Stage = '3', .Wavelength = "5000.0"}});
    input_.Stages = {true, true, false, true, true};
    EXPECT_EQ(Draw(), SpectrumOutcome::NoLines);
    EXPECT_TRUE(LitColumns().empty());

    input_.Stages = {false, false, true, false, false};
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    EXPECT_EQ(LitColumns(), std::vector<int>{189});
}

TEST_F(SpectrumPass, LowAndMissingIntensitiesCountAsOne) {
    Write({{.Intensity = "0.4", .Wavelength = "4000.0"}, {.Intensity = "0", .Wavelength = "5000.0"},
           {.Intensity = "      ", .Wavelength = "6000.0"}, {.Intensity = "-7", .Wavelength = "7000.0"}});
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    for (const int x : {31, 189, 347, 505}) EXPECT_EQ(columns_[x].IntensitySum, 1) << x;
}

TEST_F(SpectrumPass, HugeIntensitiesSaturateTheColumnSum) {
    Write({{.Intensity = "9e+300", .Wavelength = "5000.0"}, {.Intensity = "9e+300", .Wavelength = "5000.1"},
           {.Intensity = "5", .Wavelength = "6000.0"}});
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    EXPECT_EQ(columns_[189].IntensitySum, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(columns_[189].LineCount, 2);
    EXPECT_GT(columns_[189].Level, 100);
    EXPECT_EQ(columns_[347].IntensitySum, 5);
    EXPECT_EQ(LitColumns(), (std::vector<int>{189, 347}));
}

TEST_F(SpectrumPass, ExposureZeroDrawsAllBlackButStillReportsLines) {
    Write({{.Wavelength = "5000.0"}, {.Wavelength = "6000.0"}});
    input_.Exposure = 0;
    EXPECT_EQ(Draw(), SpectrumOutcome::LinesShown);
    EXPECT_TRUE(LitColumns().empty());
    EXPECT_EQ(columns_[189].IntensitySum, 100);
}

TEST_F(SpectrumPass, NoLinesInViewLeavesTheBandBlack) {
    Write({{.Wavelength = "2000.0"}});
    EXPECT_EQ(Draw(), SpectrumOutcome::NoLines);
    EXPECT_TRUE(LitColumns().empty());
    EXPECT_EQ(canvas_.At(Layout.ClientWidth, Layout.BandTop()), Junk);  // nothing past the client width
}

TEST_F(SpectrumPass, ColouringOffDrawsGreyLevels) {
    Write({{.Wavelength = "5890.0"}});
    input_.Switches.Colouring = false;
    Draw();
    EXPECT_EQ(BandColor(330), (Rgb{252, 252, 252}));
}

TEST_F(SpectrumPass, PassRebuildsTheColumnsFromScratch) {
    Write({{.Wavelength = "5000.0"}});
    Draw();
    Write({{.Wavelength = "6000.0"}});
    Draw();
    EXPECT_EQ(columns_[189].LineCount, 0);
    EXPECT_EQ(columns_[189].Level, 0);
    EXPECT_EQ(columns_[347].LineCount, 1);
    EXPECT_EQ(LitColumns(), std::vector<int>{347});
}

// An element without records in a malformed catalogue has no range: the band
// is cleared, never left with the previous element's lines.
TEST_F(SpectrumPass, ViewWithoutPositiveSpanClearsTheBandToBlack) {
    Write({{.Wavelength = "5000.0"}});
    Draw();
    input_.Ruler.ViewLeft = input_.Ruler.ViewRight = 500.0;
    EXPECT_EQ(Draw(), SpectrumOutcome::NoLines);
    EXPECT_TRUE(LitColumns().empty());
    EXPECT_EQ(canvas_.At(0, Layout.BaseRow()), input_.Ruler.RulerColor);
    EXPECT_EQ(columns_[189].IntensitySum, 0);
}

struct LevelCase {
    std::vector<std::int32_t> Sums;
    int Exposure;
    std::int32_t Mean;
    std::vector<std::int32_t> Levels;
};

TEST(Levels, MeanIntensityAndExposure) {
    const LevelCase cases[] = {
        {{100}, 50, 50, {99}},
        {{100, 1}, 50, 34, {109, 27}},
        {{5, 20, 1000}, 50, 256, {19, 32, 116}},
        {{100}, 100, 50, {214}},
        {{100}, 1, 50, {1}},
        {{100, 7}, 0, 36, {0, 0}},
        {{}, 50, 1, {}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Sums.size() << " sums at exposure " << c.Exposure);
        Columns columns;
        for (std::size_t i = 0; i < c.Sums.size(); ++i) columns[100 * i + 7].IntensitySum = c.Sums[i];
        EXPECT_EQ(drawing::MeanIntensity(columns), c.Mean);
        drawing::ComputeLevels(columns, c.Exposure);
        for (std::size_t i = 0; i < c.Sums.size(); ++i) EXPECT_EQ(columns[100 * i + 7].Level, c.Levels[i]) << i;
        for (std::size_t x = 0; x < columns.size(); ++x) {
            if (x % 100 != 7 || x / 100 >= c.Sums.size()) {
                ASSERT_EQ(columns[x].Level, 0) << x;
            }
        }
    }
}

}  // namespace
