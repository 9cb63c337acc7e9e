#include "core/catalogue/file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace catalogue {

CatalogFile OpenForReading(const std::string& path, ReaderKind reader, FailureReporter& reporter) {
    // Without O_NONBLOCK the open of a FIFO waits for a writer, for ever; a
    // regular file reads the same with it.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reporter.Report({FailureKind::System, reader, errno, 0});
        return nullptr;
    }
    const auto fail = [&](const Failure& failure) {
        close(fd);
        reporter.Report(failure);
        return nullptr;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0) return fail({FailureKind::System, reader, errno, 0});
    if (!S_ISREG(info.st_mode))
        return fail({FailureKind::NotRegularFile, reader, S_ISDIR(info.st_mode) ? EISDIR : 0, 0});
    CatalogFile file(fdopen(fd, "rb"));
    if (!file) return fail({FailureKind::System, reader, errno, 0});
    std::setvbuf(file.get(), nullptr, _IOFBF, 1 << 16);
    return file;
}

}  // namespace catalogue
