// One spectrum pass, one ruler and one rainbow into the Qt canvas at the main
// window's client size. IRIDANE_CATALOG may name a real catalog.dat: its
// element with the most records is then measured too.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/scan.h"
#include "core/drawing/rainbow.h"
#include "core/drawing/spectrum.h"
#include "platform/qt_canvas.h"
#include "core/view/axis.h"

namespace {

constexpr int ClientHeight = 446;
constexpr int SyntheticRecords = 20000;
constexpr int SyntheticZ = 26;

struct AbortingReporter : catalogue::FailureReporter {
    void Report(const catalogue::Failure&) override { std::abort(); }
};

// A catalogue whose element 26 holds all the records, every other element one.
std::string SyntheticCatalogue() {
    const auto path = (std::filesystem::temp_directory_path() / "iridane-drawing-bench.dat").string();
    std::ofstream out(path, std::ios::binary);
    char line[61];
    auto write = [&](int z, int i) {
        std::snprintf(line, sizeof line, "%2d  %c %6d%-4s %10.4f A%29s\r\n", z, '1' + i % 5, 1 + i * 7919 % 5000,
                      i % 3 ? "    " : " BL ", 2000.0 + (i * 0.3719) - static_cast<int>(i * 0.3719 / 7000.0) * 7000.0,
                      "");
        out << line;
    };
    for (int z = 1; z <= catalogue::ElementCount; ++z) {
        const int records = z == SyntheticZ ? SyntheticRecords : 1;
        for (int i = 0; i < records; ++i) write(z, i);
    }
    return path;
}

struct Element {
    int Z = 1;
    catalogue::ElementLines Lines;
    catalogue::ElementRange Range;
};

// Element z of the catalogue, or with z 0 its element with the most records.
Element Prepare(const std::string& path, int z) {
    AbortingReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(path, reporter, [] {});
    Element element{z, {}, {}};
    if (z == 0) {
        for (int candidate = 1; candidate <= catalogue::ElementCount; ++candidate) {
            const auto records = [&](int c) {
                return index[static_cast<std::size_t>(c)] - index[static_cast<std::size_t>(c - 1)];
            };
            if (element.Z == 0 || records(candidate) > records(element.Z)) element.Z = candidate;
        }
    }
    element.Lines = catalogue::LoadElementLines(path, index, element.Z, reporter);
    element.Range = catalogue::RangeOfLines(element.Lines, view::Units::Nanometres);
    return element;
}

drawing::RulerInput Ruler(double left, double right) {
    drawing::RulerInput ruler;
    ruler.ViewLeft = left;
    ruler.ViewRight = right;
    return ruler;
}

void RunSpectrum(benchmark::State& state, const Element& element) {
    QImage image(drawing::Geometry{}.ClientWidth, ClientHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    platform::QtCanvas canvas(image);
    drawing::SpectrumInput input;
    input.Lines = element.Lines;
    input.Stages = {true, true, true, true, true};
    input.Ruler = Ruler(element.Range.FullLeft, element.Range.FullRight);
    drawing::Columns columns;
    int lines = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(drawing::DrawSpectrum(input, columns, canvas));
        benchmark::ClobberMemory();
    }
    for (const auto& column : columns) lines += column.LineCount;
    state.counters["lines"] = lines;
    state.counters["Z"] = element.Z;
}

void BM_DrawSpectrumSynthetic(benchmark::State& state) {
    static const Element element = Prepare(SyntheticCatalogue(), SyntheticZ);
    RunSpectrum(state, element);
}
BENCHMARK(BM_DrawSpectrumSynthetic)->Unit(benchmark::kMicrosecond);

void BM_DrawSpectrumRealCatalogue(benchmark::State& state) {
    const char* path = std::getenv("IRIDANE_CATALOG");
    if (path == nullptr || !std::filesystem::is_regular_file(path)) {
        state.SkipWithError("IRIDANE_CATALOG does not name a catalog.dat");
        return;
    }
    static const Element element = Prepare(path, 0);
    RunSpectrum(state, element);
}
BENCHMARK(BM_DrawSpectrumRealCatalogue)->Unit(benchmark::kMicrosecond);

void BM_DrawRuler(benchmark::State& state) {
    QImage image(drawing::Geometry{}.ClientWidth, ClientHeight, QImage::Format_RGB32);
    platform::QtCanvas canvas(image);
    const drawing::RulerInput input = Ruler(view::VisibleLeftNm, view::VisibleRightNm);
    for (auto _ : state) drawing::DrawRuler(input, canvas);
}
BENCHMARK(BM_DrawRuler)->Unit(benchmark::kMicrosecond);

void BM_DrawRainbow(benchmark::State& state) {
    QImage image(drawing::Geometry{}.ClientWidth, ClientHeight, QImage::Format_RGB32);
    platform::QtCanvas canvas(image);
    drawing::RainbowInput input;
    input.Ruler = Ruler(view::VisibleLeftNm, view::VisibleRightNm);
    for (auto _ : state) drawing::DrawRainbow(input, canvas);
}
BENCHMARK(BM_DrawRainbow)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication app(appArgc, argv);  // the window font needs it
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
