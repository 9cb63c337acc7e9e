// Arbitrary bytes as catalog.dat, through the scan, the range of every element
// and the field readers. Failures are reported and the pass goes on, as a
// reporter that never ends the process would let it. The input is a file in
// memory (memfd), so that no run leaves anything in the temporary folder and
// no input costs a file on disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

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

// The readers open a path: this one names the memory file the input is copied into.
int CatalogueFile() {
    static const int fd = [] {
        const int made = memfd_create("catalog.dat", MFD_CLOEXEC);
        if (made < 0) std::abort();
        return made;
    }();
    return fd;
}

const std::string& CataloguePath() {
    static const std::string path = "/proc/self/fd/" + std::to_string(CatalogueFile());
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(CatalogueFile(), 0) != 0 ||
        pwrite(CatalogueFile(), data, size, 0) != static_cast<ssize_t>(size))
        std::abort();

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
