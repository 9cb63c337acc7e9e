#include "core/catalogue/scan.h"

#include <cerrno>
#include <cstdio>
#include <limits>
#include <sys/stat.h>

#include "core/catalogue/file.h"
#include "core/catalogue/reader.h"
#include "core/catalogue/record.h"

namespace catalogue {

namespace {

constexpr char NoRecordByte = 1;  // no record holds it in byte 1
constexpr int ProgressParts = 20;

}  // namespace

ElementIndex ScanCatalog(const std::string& path, FailureReporter& reporter,
                         const std::function<void()>& stepProgress) {
    ElementIndex index{};
    std::uint64_t size = 0;
    try {
        errno = 0;
        const CatalogFile file = OpenForReading(path, ReaderKind::Scan, reporter);
        if (!file) return index;
        struct stat info {};
        if (fstat(fileno(file.get()), &info) != 0) {
            reporter.Report({FailureKind::System, ReaderKind::Scan, errno, 0});
            return index;
        }
        size = static_cast<std::uint64_t>(info.st_size);
        if (size < RecordSize) {
            reporter.Report({FailureKind::Empty, ReaderKind::Scan, 0, 0});
            index[ElementCount] = 0;
            return index;
        }
        if (fseeko(file.get(), 0, SEEK_SET) != 0) {
            reporter.Report({FailureKind::System, ReaderKind::Scan, errno, 0});
            return index;
        }

        CatalogRecord record;
        char remembered = NoRecordByte;
        int nextEntry = 0;
        std::uint64_t progress = 0;
        const std::uint64_t progressStep = size / ProgressParts;
        // One iteration more than there are records: the last read meets the end of the file.
        for (std::uint64_t p = 0; p < size + 1; p += RecordSize) {
            progress += RecordSize;
            if (progress >= progressStep) {
                progress = 0;
                stepProgress();
            }
            const std::size_t got = fread_unlocked(record.Bytes.data(), 1, RecordSize, file.get());
            if (got < RecordSize) {
                if (std::ferror(file.get())) {
                    reporter.Report({FailureKind::System, ReaderKind::Scan, errno, p / RecordSize});
                    index[ElementCount] = static_cast<std::uint32_t>(size / RecordSize);
                    return index;
                }
                continue;  // end of file, or a trailing fragment that is not a record
            }
            if (!record.EndsWithCr()) {
                reporter.Report({FailureKind::BadRecord, ReaderKind::Scan, 0, p / RecordSize});
                index[ElementCount] = static_cast<std::uint32_t>(size / RecordSize);
                return index;
            }
            if (record.AtomicNumberUnits() != remembered) {
                // Group starts past the 99th have no place in the table.
                if (nextEntry < ElementCount) index[nextEntry] = static_cast<std::uint32_t>(p / RecordSize);
                ++nextEntry;
                remembered = record.AtomicNumberUnits();
            }
        }
    } catch (...) {
        reporter.Report({FailureKind::Other, ReaderKind::Scan, 0, 0});
    }
    index[ElementCount] = static_cast<std::uint32_t>(size / RecordSize);
    return index;
}

ElementSlice SliceOf(const ElementIndex& index, int z) {
    if (z < 1 || z > ElementCount) return {};
    const std::uint64_t first = z == 1 ? 0 : index[z - 1];
    const std::uint64_t end = index[z];
    const std::uint64_t limit =
        end >= first ? (end - first) * RecordSize : std::numeric_limits<std::uint64_t>::max();
    return {first, limit};
}

ElementRange RangeFromExtremes(double minAngstrom, double maxAngstrom, view::Units units) {
    double low = minAngstrom, high = maxAngstrom;
    if (units == view::Units::Nanometres) {
        low *= 0.1;
        high *= 0.1;
    }
    ElementRange range{low, high};
    double span = range.FullRight - range.FullLeft;
    if (!(span >= 5.0)) span = 5.0;
    range.FullRight = range.FullRight + 0.025 * span;
    range.FullLeft = range.FullLeft - 0.025 * span;
    const double lowerLimit = units == view::Units::Nanometres ? 2.0 : 20.0;
    if (range.FullLeft < lowerLimit) range.FullLeft = lowerLimit;
    return range;
}

}  // namespace catalogue
