#include "platform/measured_file.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "platform/photo_decoders.h"

namespace platform {
namespace {

FileFailure SystemFailure(int error) {
    return {FileFailure::Reason::CannotOpen, QString::fromLocal8Bit(std::strerror(error)), 0, 0};
}

// Closes the descriptor on every way out.
struct Descriptor {
    int Fd = -1;
    ~Descriptor() {
        if (Fd >= 0) ::close(Fd);
    }
};

// Up to limit bytes from the start, or the system's error.
std::variant<std::vector<std::uint8_t>, int> ReadUpTo(int fd, std::uint64_t limit) {
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[1 << 16];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd, chunk, static_cast<std::size_t>(std::min<std::uint64_t>(sizeof chunk, limit - bytes.size())));
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + got);
    }
    return bytes;
}

// The whole file read by its format; or the system's error.
std::variant<measured::ReadResult, int> ReadWhole(int fd, const measured::MeasuredFormat& format, const std::string& fileName) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return errno;
    // No more than the bound even if the file grows meanwhile: the reader then refuses it as too large.
    auto bytes = ReadUpTo(fd, format.MaxBytes() + 1);
    if (const int* error = std::get_if<int>(&bytes)) return *error;
    return format.Read(std::get<std::vector<std::uint8_t>>(bytes), fileName);
}

}  // namespace

const measured::FormatRegistry& MeasuredFormats() {
    static const measured::FormatRegistry registry = [] {
        measured::FormatRegistry formats;
        AddPhotoFormats(formats);
        return formats;
    }();
    return registry;
}

namespace {

// An open regular file, its size, or why not: the type is looked at first,
// since opening a FIFO waits for a writer and a device never ends.
std::variant<std::pair<int, std::uint64_t>, FileFailure> OpenRegular(const QByteArray& name) {
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return SystemFailure(errno);
    if (!S_ISREG(status.st_mode)) return FileFailure{FileFailure::Reason::NotRegular, {}, 0, 0};
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return SystemFailure(errno);
    // Replaced between the two looks: the descriptor's own type decides.
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const int error = errno;
        ::close(fd);
        if (S_ISREG(status.st_mode)) return SystemFailure(error);
        return FileFailure{FileFailure::Reason::NotRegular, {}, 0, 0};
    }
    return std::pair{fd, static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

std::variant<std::vector<std::uint8_t>, FileFailure> ReadRegularFile(const QString& path, std::uint64_t limit) {
    auto opened = OpenRegular(QFile::encodeName(path));
    if (auto* failure = std::get_if<FileFailure>(&opened)) return *failure;
    const Descriptor file{std::get<0>(opened).first};
    auto bytes = ReadUpTo(file.Fd, limit + 1);
    if (const int* error = std::get_if<int>(&bytes)) return SystemFailure(*error);
    return std::move(std::get<std::vector<std::uint8_t>>(bytes));
}

std::variant<measured::Measurement, MeasuredFileFailure> OpenMeasurement(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    auto opened = OpenRegular(name);
    if (auto* failure = std::get_if<FileFailure>(&opened)) return MeasuredFileFailure{*failure};
    const Descriptor file{std::get<0>(opened).first};
    const std::uint64_t size = std::get<0>(opened).second;

    auto head = ReadUpTo(file.Fd, measured::SniffBytes);
    if (const int* error = std::get_if<int>(&head)) return MeasuredFileFailure{SystemFailure(*error)};
    const std::string fileName = name.toStdString();
    const measured::MeasuredFormat* format = MeasuredFormats().Sniff(std::get<std::vector<std::uint8_t>>(head), fileName);
    if (format == nullptr) return MeasuredFileFailure{FileFailure{FileFailure::Reason::NotAPicture, {}, 0, 0}};
    std::variant<measured::ReadResult, int> read = measured::ReadResult{format->Oversized(size, fileName)};
    if (size <= format->MaxBytes()) read = ReadWhole(file.Fd, *format, fileName);
    if (const int* error = std::get_if<int>(&read)) return MeasuredFileFailure{SystemFailure(*error)};
    auto& result = std::get<measured::ReadResult>(read);
    if (auto* measurement = std::get_if<measured::Measurement>(&result)) return std::move(*measurement);
    return std::visit(
        [](auto&& failure) -> MeasuredFileFailure {
            using T = std::decay_t<decltype(failure)>;
            if constexpr (std::is_same_v<T, measured::PictureFailure>) {
                using R = measured::PictureFailure::Reason;
                if (failure.Why == R::NotAPicture) return FileFailure{FileFailure::Reason::NotAPicture, {}, 0, 0};
                if (failure.Why == R::FileTooLarge)
                    return FileFailure{FileFailure::Reason::TooLarge, {}, failure.Bytes, measured::MaxPhotoFileBytes};
                return FileFailure{FileFailure::Reason::CorruptPicture, QString::fromStdString(failure.Detail), 0, 0};
            } else {
                return std::move(failure);
            }
        },
        std::move(std::get<measured::ReadFailure>(result)));
}

}  // namespace platform
