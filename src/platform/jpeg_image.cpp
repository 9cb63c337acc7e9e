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

// Kept apart so that no object with a destructor lives between setjmp and longjmp.
bool Decode(FILE* file, ErrorManager& errors, QImage& image) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = EmitMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        image = QImage();
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(errors.message, sizeof errors.message, "the picture is too large");
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

QImage LoadJpeg(const QString& path, QString* error) {
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (file == nullptr) {
        if (error != nullptr)
            *error = QStringLiteral("Cannot open the picture %1: %2.")
                         .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return {};
    }
    ErrorManager errors{};
    QImage image;
    const bool decoded = Decode(file, errors, image);
    std::fclose(file);
    if (!decoded) {
        if (error != nullptr)
            *error = QStringLiteral("Cannot read the picture %1: %2.")
                         .arg(path, QString::fromLocal8Bit(errors.message));
        return {};
    }
    if (error != nullptr)
        error->clear();
    return image;
}

}  // namespace platform
