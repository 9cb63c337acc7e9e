// Arbitrary bytes as catalog.dat, through the scan, the range of every element
// and the field readers. Failures are reported and the pass goes on, as a
// reporter that never ends the process would let it.
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/reader.h"
#include "core/catalogue/record.h"
#include "core/catalogue/scan.h"

namespace {

struct IgnoringReporter : catalogue::FailureReporter {
    void Report(const catalogue::Failure& failure) override {
        (void)catalogue::DescribeFailure(failure);
    }
};

const std::string& CataloguePath() {
    static const std::string path = "/tmp/fuzz-catalog-" + std::to_string(getpid()) + ".dat";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(CataloguePath().c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    IgnoringReporter reporter;
    const catalogue::ElementIndex index = catalogue::ScanCatalog(CataloguePath(), reporter, [] {});
    for (int z = 1; z <= catalogue::ElementCount; ++z) {
        const catalogue::ElementLines lines = catalogue::LoadElementLines(CataloguePath(), index, z, reporter);
        for (view::Units units : {view::Units::Nanometres, view::Units::Angstroms}) catalogue::RangeOfLines(lines, units);
        const auto slice = catalogue::SliceOf(index, z);
        catalogue::ReadRecords(CataloguePath(), slice.FirstRecord, slice.ByteLimit, catalogue::ReaderKind::Draw,
                               reporter, [](const catalogue::CatalogRecord& r) {
                                   volatile double sink = r.Intensity() + r.Wavelength();
                                   (void)sink;
                                   (void)r.Remarks();
                               });
    }
    for (std::size_t offset = 0; offset < size; offset += catalogue::RecordSize) {
        const std::size_t width = size - offset < 10 ? size - offset : 10;
        volatile double sink = catalogue::ReadNumberField(reinterpret_cast<const char*>(data) + offset, width);
        (void)sink;
    }
    return 0;
}
