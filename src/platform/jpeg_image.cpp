#include "platform/jpeg_image.h"

#include <QFile>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace platform {

namespace {

struct ErrorManager {
    jpeg_error_mgr base;  // first, so that libjpeg's pointer to it is ours too
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void ErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<ErrorManager*>(info->err);
    manager->base.format_message(info, manager->message);
    std::longjmp(manager->jump, 1);
}

// libjpeg only warns about truncated or damaged data and fills the rest with
// grey; such a picture is corrupt for us.
void EmitMessage(j_common_ptr info, int level) {
    if (level < 0)
        ErrorExit(info);
}

// Kept apart so that no object with a destructor lives between setjmp and
// longjmp; the photo is the caller's. A size the header gives above the limit
// ends it before any pixel is decoded.
bool Decode(FILE* file, ErrorManager& errors, measured::Photo& photo, std::optional<measured::PhotoFailure>& size) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = EmitMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    size = measured::CheckPhotoSize(info.image_width, info.image_height);
    if (size) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    photo.Width = static_cast<int>(info.output_width);
    photo.Height = static_cast<int>(info.output_height);
    photo.Stride = static_cast<std::size_t>(info.output_width) * 3;
    photo.Format = measured::PixelFormat::Rgb888;
    photo.Pixels.resize(photo.Stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = photo.Pixels.data() + photo.Stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::variant<measured::Photo, JpegFailure> DecodeJpeg(const QString& path) {
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) return JpegFailure{std::nullopt, QString::fromLocal8Bit(std::strerror(errno))};
    ErrorManager errors{};
    measured::Photo photo;
    std::optional<measured::PhotoFailure> size;
    const bool decoded = Decode(file, errors, photo, size);
    std::fclose(file);
    if (size) return JpegFailure{size, {}};
    if (!decoded) return JpegFailure{std::nullopt, QString::fromLocal8Bit(errors.message)};
    return photo;
}

QImage LoadJpeg(const QString& path, QString* error) {
    auto decoded = DecodeJpeg(path);
    if (const auto* failure = std::get_if<JpegFailure>(&decoded)) {
        if (error != nullptr) {
            if (!QFile::exists(path))
                *error = QStringLiteral("Cannot open the picture %1: %2.").arg(path, failure->Reason);
            else if (failure->Size)
                *error = QStringLiteral("Cannot read the picture %1: it is larger than %2 megapixels.")
                             .arg(path)
                             .arg(measured::MaxPhotoPixels / 1'000'000);
            else
                *error = QStringLiteral("Cannot read the picture %1: %2.").arg(path, failure->Reason);
        }
        return {};
    }
    const measured::Photo& photo = std::get<measured::Photo>(decoded);
    if (error != nullptr) error->clear();
    return QImage(photo.Pixels.data(), photo.Width, photo.Height, static_cast<qsizetype>(photo.Stride),
                  QImage::Format_RGB888)
        .copy();
}

}  // namespace platform
