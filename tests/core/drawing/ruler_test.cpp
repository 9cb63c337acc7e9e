#include "core/drawing/ruler.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "pixel_canvas.h"
#include "core/view/axis.h"

namespace {

using drawing::Geometry;
using drawing::Rgb;
using drawing::RulerInput;
using testing_canvas::PixelCanvas;

constexpr Rgb RulerGreen{0, 200, 50};
constexpr Rgb Junk{9, 9, 9};
const Geometry Layout;
const int BaseRow = Layout.BaseRow();
const int TextTop = Layout.StripBottom - 15;

RulerInput Input(double left, double right, view::Scale scale = view::Scale::Linear, std::string suffix = view::SuffixNm,
                 char separator = '.') {
    RulerInput input;
    input.ViewLeft = left;
    input.ViewRight = right;
    input.ScaleType = scale;
    input.UnitSuffix = std::move(suffix);
    input.RulerColor = RulerGreen;
    input.DecimalSeparator = separator;
    return input;
}

PixelCanvas Draw(const RulerInput& input, int charWidth = 6) {
    PixelCanvas canvas(Layout.WindowWidth, Layout.StripBottom + 10, Junk, charWidth);
    drawing::DrawRuler(input, canvas);
    return canvas;
}

// Column -> tick length in rows, read from the pixels below the base row; a
// column that carries only the base line has no entry.
std::map<int, int> TickLengths(const PixelCanvas& canvas) {
    std::map<int, int> ticks;
    for (int x = 0; x < Layout.ClientWidth; ++x) {
        int length = 0;
        while (BaseRow + length < Layout.StripBottom && canvas.At(x, BaseRow + length) == RulerGreen) ++length;
        if (length > 1) ticks[x] = length;
    }
    return ticks;
}

std::vector<int> ColumnsOfLength(const std::map<int, int>& ticks, int length) {
    std::vector<int> columns;
    for (const auto& [x, l] : ticks)
        if (l == length) columns.push_back(x);
    return columns;
}

// The linear tick column of a round value: trunc((v - left) * CW / span).
std::vector<int> LinearColumns(const std::vector<double>& values, double left, double right) {
    std::vector<int> columns;
    for (const double v : values) columns.push_back(static_cast<int>((v - left) * (632.0 / (right - left))));
    return columns;
}

struct Label {
    int X;
    std::string Text;
};

std::vector<Label> Labels(const PixelCanvas& canvas, const std::string& suffix) {
    std::vector<Label> labels;
    for (const auto& text : canvas.Texts()) {
        EXPECT_EQ(text.Y, TextTop);
        EXPECT_EQ(text.Color, RulerGreen);
        if (text.Text != suffix) labels.push_back({text.X, text.Text});
    }
    return labels;
}

void ExpectLabels(const PixelCanvas& canvas, const std::string& suffix, const std::vector<Label>& expected) {
    const std::vector<Label> labels = Labels(canvas, suffix);
    ASSERT_EQ(labels.size(), expected.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].X, expected[i].X) << i;
        EXPECT_EQ(labels[i].Text, expected[i].Text) << i;
    }
}

TEST(DrawRuler, ClearsTheStripAndDrawsSuffixAndBaseLine) {
    const PixelCanvas canvas = Draw(Input(380.0, 780.0));
    for (int x = 0; x < Layout.ClientWidth; ++x) {
        EXPECT_EQ(canvas.At(x, BaseRow), x < Layout.ClientWidth - 1 ? RulerGreen : Rgb{}) << x;
        EXPECT_NE(canvas.At(x, Layout.StripBottom - 1), Junk) << x;
        EXPECT_EQ(canvas.At(x, BaseRow - 1), Junk) << x;  // the band above is left alone
    }
    EXPECT_EQ(canvas.At(Layout.ClientWidth, BaseRow + 5), Junk);
    ASSERT_FALSE(canvas.Texts().empty());
    const auto& suffix = canvas.Texts().front();
    EXPECT_EQ(suffix.Text, " nm");
    EXPECT_EQ(suffix.X, 632 - 18 - 2);
    EXPECT_EQ(suffix.Y, TextTop);
}

TEST(DrawRuler, VisibleRangeLinearInNanometresAndAngstroms) {
    struct Case {
        double Left, Right;
        std::string Suffix;
        double Unit;  // nm per unit of the view
    };
    const Case cases[] = {{380.0, 780.0, view::SuffixNm, 1.0}, {3800.0, 7800.0, view::SuffixAngstrom, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Suffix);
        const PixelCanvas canvas = Draw(Input(c.Left, c.Right, view::Scale::Linear, c.Suffix));
        const auto ticks = TickLengths(canvas);
        const std::vector<int> longColumns{31, 110, 189, 268, 347, 426, 505, 584};
        EXPECT_EQ(ColumnsOfLength(ticks, 16), longColumns);
        // The counter starts on ViewLeft itself, a medium tick in column 0.
        std::vector<double> medium{380.0 * c.Unit}, small;
        for (int nm = 420; nm <= 760; nm += 20)
            if (nm % 50 != 0) medium.push_back(nm * c.Unit);
        for (int nm = 390; nm <= 770; nm += 20)
            if (nm % 50 != 0) small.push_back(nm * c.Unit);
        EXPECT_EQ(ColumnsOfLength(ticks, 8), LinearColumns(medium, c.Left, c.Right));
        EXPECT_EQ(ColumnsOfLength(ticks, 4), LinearColumns(small, c.Left, c.Right));
        EXPECT_EQ(ticks.size(), longColumns.size() + medium.size() + small.size());

        std::vector<Label> expected;
        for (std::size_t i = 0; i < longColumns.size(); ++i)
            expected.push_back({longColumns[i], std::to_string(static_cast<int>((400 + 50 * i) * c.Unit))});
        ExpectLabels(canvas, c.Suffix, expected);
        EXPECT_EQ(canvas.Texts().front().Text, c.Suffix);
    }
}

TEST(DrawRuler, LogarithmicScalesMoveTheSameRoundValues) {
    struct Case {
        view::Scale ScaleType;
        std::vector<int> LongColumns;
    };
    const Case cases[] = {
        {view::Scale::Log10, {106, 266, 365, 437, 493, 539, 579, 613}},
        {view::Scale::Ln, {61, 187, 286, 369, 440, 501, 555, 604}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ScaleType == view::Scale::Log10 ? "log10" : "ln");
        const PixelCanvas canvas = Draw(Input(380.0, 780.0, c.ScaleType));
        const auto ticks = TickLengths(canvas);
        EXPECT_EQ(ColumnsOfLength(ticks, 16), c.LongColumns);
        // Short ticks are as long as medium ones under a logarithmic scale.
        EXPECT_TRUE(ColumnsOfLength(ticks, 4).empty());
        EXPECT_EQ(ColumnsOfLength(ticks, 8).size(), 1u + 15u + 16u);

        const std::vector<Label> labels = Labels(canvas, " nm");
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.front().X, c.LongColumns.front());
        EXPECT_EQ(labels.front().Text, "400");
        EXPECT_LT(labels.back().X, 590);  // the tick at 750 nm lies too far right for a label
        EXPECT_NE(labels.back().Text, "750");
    }
}

TEST(DrawRuler, DecadeFollowsTheSpan) {
    {
        SCOPED_TRACE("500.5-520.5 nm");
        const PixelCanvas canvas = Draw(Input(500.5, 520.5));
        const auto ticks = TickLengths(canvas);
        EXPECT_EQ(ColumnsOfLength(ticks, 16), (std::vector<int>{142, 300, 458, 616}));
        EXPECT_EQ(ColumnsOfLength(ticks, 8),
                  LinearColumns({502, 504, 506, 508, 512, 514, 516, 518}, 500.5, 520.5));
        EXPECT_EQ(ColumnsOfLength(ticks, 4),
                  LinearColumns({501, 503, 507, 509, 511, 513, 517, 519}, 500.5, 520.5));
        ExpectLabels(canvas, " nm", {{142, "505"}, {300, "510"}, {458, "515"}});
    }
    {
        SCOPED_TRACE("121.5-2000 nm");
        const PixelCanvas canvas = Draw(Input(121.5, 2000.0));
        const auto ticks = TickLengths(canvas);
        EXPECT_EQ(ColumnsOfLength(ticks, 16), LinearColumns({500, 1000, 1500}, 121.5, 2000.0));
        EXPECT_EQ(ColumnsOfLength(ticks, 8),
                  LinearColumns({200, 400, 600, 800, 1200, 1400, 1600, 1800}, 121.5, 2000.0));
        EXPECT_EQ(ColumnsOfLength(ticks, 4), LinearColumns({300, 700, 900, 1100, 1300, 1700, 1900}, 121.5, 2000.0));
        const std::vector<int> longColumns = LinearColumns({500, 1000, 1500}, 121.5, 2000.0);
        ExpectLabels(canvas, " nm", {{longColumns[0], "500"}, {longColumns[1], "1000"}, {longColumns[2], "1500"}});
    }
}

TEST(DrawRuler, FineViewWithDecimalComma) {
    const PixelCanvas canvas = Draw(Input(589.02, 589.62, view::Scale::Linear, view::SuffixNm, ','));
    const auto ticks = TickLengths(canvas);
    const std::vector<int> longColumns = ColumnsOfLength(ticks, 16);
    ASSERT_EQ(longColumns.size(), 12u);
    EXPECT_EQ(longColumns.front(), 31);
    EXPECT_EQ(longColumns[1], 84);
    EXPECT_EQ(longColumns[10], 558);
    EXPECT_EQ(longColumns.back(), 610);
    EXPECT_EQ(ColumnsOfLength(ticks, 8).size() + ColumnsOfLength(ticks, 4).size(), 60u - 12u);

    const std::vector<Label> labels = Labels(canvas, " nm");
    const char* texts[] = {"589,05", "589,1", "589,15", "589,2", "589,25", "589,3",
                           "589,35", "589,4",  "589,45", "589,5", "589,55"};
    ASSERT_EQ(labels.size(), std::size(texts));
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].Text, texts[i]);
        EXPECT_EQ(labels[i].X, longColumns[i]);
    }
}

TEST(DrawRuler, WideLabelsDropTheOnesThatWouldOverlap) {
    struct Case {
        int CharWidth;
        std::vector<Label> Expected;
    };
    // "400" is 3 characters: a label is kept only if it starts more than 2 pixels past the previous one's end.
    const Case cases[] = {
        {6, {{31, "400"}, {110, "450"}, {189, "500"}, {268, "550"}, {347, "600"}, {426, "650"}, {505, "700"},
             {584, "750"}}},
        {26, {{31, "400"}, {189, "500"}, {347, "600"}, {505, "700"}}},
        {25, {{31, "400"}, {110, "450"}, {189, "500"}, {268, "550"}, {347, "600"}, {426, "650"}, {505, "700"},
              {584, "750"}}},
        {60, {{31, "400"}, {268, "550"}, {505, "700"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.CharWidth);
        const PixelCanvas canvas = Draw(Input(380.0, 780.0), c.CharWidth);
        ExpectLabels(canvas, " nm", c.Expected);
        // Tick columns and lengths never depend on the font.
        EXPECT_EQ(ColumnsOfLength(TickLengths(canvas), 16),
                  (std::vector<int>{31, 110, 189, 268, 347, 426, 505, 584}));
    }
}

TEST(DrawRuler, ViewWithoutPositiveSpanDrawsStripSuffixAndBaseLineOnly) {
    const std::pair<double, double> views[] = {{500.0, 500.0}, {600.0, 500.0}};
    for (const auto& [left, right] : views) {
        SCOPED_TRACE(left);
        const PixelCanvas canvas = Draw(Input(left, right));
        EXPECT_TRUE(TickLengths(canvas).empty());
        ASSERT_EQ(canvas.Texts().size(), 1u);
        EXPECT_EQ(canvas.Texts().front().Text, " nm");
        EXPECT_EQ(canvas.At(0, BaseRow), RulerGreen);
        EXPECT_EQ(canvas.At(300, BaseRow + 3), Rgb{});
    }
}

}  // namespace
