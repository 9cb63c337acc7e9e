// The start-up scan against a plain read of the same file in 60-byte reads,
// and the load of one large element's lines with its range.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/scan.h"

namespace {

struct NullReporter : catalogue::FailureReporter {
    void Report(const catalogue::Failure&) override { std::abort(); }
};

std::string Record(int z, int i) {
    char line[128];  // the formats give 60 bytes; room to spare for the compiler's worst case
    std::snprintf(line, sizeof line, "%2d  %c %6d     %10.4f A%29s\r\n", z, '1' + i % 5, 1 + i % 1000,
                  2000.0 + i * 0.37, "");
    return line;
}

// Records spread over the 99 elements, or one element of the whole count.
std::string Synthetic(const std::string& name, int records, bool oneElement) {
    const auto path = (std::filesystem::temp_directory_path() / name).string();
    std::ofstream out(path, std::ios::binary);
    for (int i = 0; i < records; ++i) {
        const int z = oneElement ? 26 : 1 + static_cast<int>(static_cast<long long>(i) * 99 / records);
        out << Record(z, i);
    }
    return path;
}

const std::string& LargeCatalogue() {
    static const std::string path = Synthetic("iridane-bench-250k.dat", 250000, false);
    return path;
}

void BM_PlainRead(benchmark::State& state) {
    char buffer[60];
    for (auto _ : state) {
        std::FILE* f = std::fopen(LargeCatalogue().c_str(), "rb");
        std::setvbuf(f, nullptr, _IOFBF, 1 << 16);
        std::size_t total = 0;
        while (fread_unlocked(buffer, 1, sizeof buffer, f) == sizeof buffer) total += buffer[1];
        std::fclose(f);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

void BM_ScanCatalog(benchmark::State& state) {
    NullReporter reporter;
    for (auto _ : state) {
        int steps = 0;
        auto index = catalogue::ScanCatalog(LargeCatalogue(), reporter, [&] { ++steps; });
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_ScanCatalog)->Unit(benchmark::kMillisecond);

void BM_LoadElementLines20k(benchmark::State& state) {
    static const std::string path = Synthetic("iridane-bench-20k.dat", 20000, true);
    NullReporter reporter;
    catalogue::ElementIndex index{};
    index.fill(20000);  // element 26 holds records 0..19999
    for (int k = 0; k <= 25; ++k) index[k] = 0;
    for (auto _ : state) {
        const catalogue::ElementLines lines = catalogue::LoadElementLines(path, index, 26, reporter);
        auto range = catalogue::RangeOfLines(lines, view::Units::Nanometres);
        benchmark::DoNotOptimize(range);
    }
}
BENCHMARK(BM_LoadElementLines20k)->Unit(benchmark::kMicrosecond);

// The real catalogues, when IRIDANE_CATALOG (and IRIDANE_CATALOG_FULL) name them.
void BM_ScanRealCatalogue(benchmark::State& state, const char* variable) {
    const char* path = std::getenv(variable);
    if (!path) {
        state.SkipWithError("catalogue not given");
        return;
    }
    NullReporter reporter;
    for (auto _ : state) {
        auto index = catalogue::ScanCatalog(path, reporter, [] {});
        state.counters["records"] = index[catalogue::ElementCount];
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK_CAPTURE(BM_ScanRealCatalogue, Default, "IRIDANE_CATALOG")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScanRealCatalogue, Full, "IRIDANE_CATALOG_FULL")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
