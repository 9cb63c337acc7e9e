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

constexpr int ProgressParts = 20;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

int GroupOrder::AtomicNumber(const CatalogRecord& record) {
    const char tens = record.Bytes[AtomicNumberTensByte];
    const char units = record.AtomicNumberUnits();
    if (!IsDigit(units)) return -1;
    return (IsDigit(tens) ? (tens - '0') * 10 : 0) + (units - '0');
}

GroupOrder::Step GroupOrder::Follow(const CatalogRecord& record) {
    const bool newGroup = group_ == 0 || record.AtomicNumberUnits() != units_;
    expected_ = newGroup ? group_ + 1 : group_;
    const int z = AtomicNumber(record);
    const bool matches = expected_ <= ElementCount && z >= 0 && (z == expected_ || (expected_ < 10 && z % 10 == expected_));
    if (!matches) return Step::OutOfOrder;
    if (!newGroup) return Step::SameGroup;
    group_ = expected_;
    units_ = record.AtomicNumberUnits();
    return Step::NextGroup;
}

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
            // Some bytes, but not one record: something else under the catalogue's name.
            reporter.Report({size == 0 ? FailureKind::Empty : FailureKind::NotCatalogue, ReaderKind::Scan, 0, 0});
            index[ElementCount] = 0;
            return index;
        }
        if (fseeko(file.get(), 0, SEEK_SET) != 0) {
            reporter.Report({FailureKind::System, ReaderKind::Scan, errno, 0});
            return index;
        }

        CatalogRecord record;
        GroupOrder order;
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
            switch (order.Follow(record)) {
            case GroupOrder::Step::OutOfOrder:
                // Shuffled records or another file: the index would send elements to the wrong lines.
                reporter.Report({FailureKind::NotCatalogue, ReaderKind::Scan, 0, p / RecordSize});
                index[ElementCount] = static_cast<std::uint32_t>(size / RecordSize);
                return index;
            case GroupOrder::Step::NextGroup:
                index[static_cast<std::size_t>(order.Group() - 1)] = static_cast<std::uint32_t>(p / RecordSize);
                break;
            case GroupOrder::Step::SameGroup:
                break;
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
