#include "core/catalogue/reader.h"

#include <cerrno>
#include <cstdio>
#include <sys/types.h>

#include "core/catalogue/file.h"

namespace catalogue {

bool ReadRecords(const std::string& path, std::uint64_t firstRecord, std::uint64_t byteLimit,
                 ReaderKind reader, FailureReporter& reporter,
                 const std::function<void(const CatalogRecord&)>& onRecord) {
    try {
        errno = 0;
        const CatalogFile file = OpenForReading(path, reader, reporter);
        if (!file) return false;
        if (fseeko(file.get(), static_cast<off_t>(firstRecord * RecordSize), SEEK_SET) != 0) {
            reporter.Report({FailureKind::System, reader, errno, firstRecord});
            return false;
        }
        CatalogRecord record;
        std::uint64_t taken = 0;
        std::uint64_t number = firstRecord;
        while (taken < byteLimit) {
            const std::size_t got = fread_unlocked(record.Bytes.data(), 1, RecordSize, file.get());
            if (got < RecordSize) {
                if (std::ferror(file.get())) {
                    reporter.Report({FailureKind::System, reader, errno, number});
                    return false;
                }
                break;  // end of file; a trailing fragment is not a record
            }
            taken += RecordSize;
            if (!record.EndsWithCr()) {
                reporter.Report({FailureKind::BadRecord, reader, 0, number});
                return false;
            }
            onRecord(record);
            ++number;
        }
        return true;
    } catch (...) {
        reporter.Report({FailureKind::Other, reader, 0, 0});
        return false;
    }
}

}  // namespace catalogue
