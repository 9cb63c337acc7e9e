#include "platform/photo_decoders.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include <jpeglib.h>
#include <png.h>

#include "core/measured/exif.h"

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

// One CMYK row to RGB. Adobe's files store the inks inverted (255 no ink), the others as they are.
void CmykToRgb(const std::uint8_t* cmyk, std::uint8_t* rgb, std::size_t width, bool inverted) {
    for (std::size_t x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const unsigned k = inverted ? cmyk[3] : 255u - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const unsigned ink = inverted ? cmyk[c] : 255u - cmyk[c];
            rgb[c] = static_cast<std::uint8_t>((ink * k + 127) / 255);
        }
    }
}

// Kept apart so that no object with a destructor lives between setjmp and
// longjmp; the photo and the CMYK row are the caller's. A size the header
// gives above the limit ends it before any pixel is decoded.
bool Decode(std::span<const std::uint8_t> bytes, ErrorManager& errors, measured::Photo& photo,
            std::vector<std::uint8_t>& cmykRow, std::optional<measured::PhotoFailure>& size) {
    jpeg_decompress_struct info;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = ErrorExit;
    errors.base.emit_message = EmitMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    size = measured::CheckPhotoSize(info.image_width, info.image_height);
    if (size) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_start_decompress(&info);
    photo.Width = static_cast<int>(info.output_width);
    photo.Height = static_cast<int>(info.output_height);
    photo.Stride = static_cast<std::size_t>(info.output_width) * 3;
    photo.Format = measured::PixelFormat::Rgb888;
    photo.Pixels.resize(photo.Stride * info.output_height);
    if (cmyk) cmykRow.resize(static_cast<std::size_t>(info.output_width) * 4);
    while (info.output_scanline < info.output_height) {
        std::uint8_t* out = photo.Pixels.data() + photo.Stride * info.output_scanline;
        JSAMPROW row = cmyk ? cmykRow.data() : out;
        jpeg_read_scanlines(&info, &row, 1);
        if (cmyk) CmykToRgb(cmykRow.data(), out, info.output_width, info.saw_Adobe_marker);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace

std::variant<measured::Photo, JpegFailure> DecodeJpeg(std::span<const std::uint8_t> bytes) {
    ErrorManager errors{};
    measured::Photo photo;
    std::vector<std::uint8_t> cmykRow;
    std::optional<measured::PhotoFailure> size;
    const bool decoded = Decode(bytes, errors, photo, cmykRow, size);
    if (size) return JpegFailure{size, {}};
    if (!decoded) return JpegFailure{std::nullopt, std::string(errors.message)};
    return photo;
}

std::variant<measured::Photo, JpegFailure> DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return JpegFailure{std::nullopt, std::string(image.message)};
    if (const auto tooLarge = measured::CheckPhotoSize(image.width, image.height)) {
        png_image_free(&image);
        return JpegFailure{tooLarge, {}};
    }
    image.format = PNG_FORMAT_RGB;
    measured::Photo photo;
    photo.Width = static_cast<int>(image.width);
    photo.Height = static_cast<int>(image.height);
    photo.Stride = static_cast<std::size_t>(PNG_IMAGE_ROW_STRIDE(image));
    photo.Format = measured::PixelFormat::Rgb888;
    photo.Pixels.resize(photo.Stride * image.height);
    if (!png_image_finish_read(&image, nullptr, photo.Pixels.data(), static_cast<png_int_32>(photo.Stride), nullptr))
        return JpegFailure{std::nullopt, std::string(image.message)};
    return photo;
}

namespace {

measured::PhotoFormat::Decoded OfDecoder(std::variant<measured::Photo, JpegFailure> decoded) {
    if (auto* failure = std::get_if<JpegFailure>(&decoded)) {
        if (failure->Size) return *failure->Size;
        return measured::PictureFailure{measured::PictureFailure::Reason::Damaged, failure->Reason, 0};
    }
    return std::move(std::get<measured::Photo>(decoded));
}

class JpegFormat final : public measured::PhotoFormat {
public:
    std::string_view Name() const override { return "JPEG"; }
    std::vector<std::string_view> Suffixes() const override { return {"jpg", "jpeg"}; }
    bool Recognises(std::span<const std::uint8_t> head) const override { return measured::IsJpeg(head); }

protected:
    Decoded Decode(std::span<const std::uint8_t> bytes) const override { return OfDecoder(DecodeJpeg(bytes)); }
    std::optional<int> Orientation(std::span<const std::uint8_t> bytes) const override {
        return measured::JpegOrientation(bytes);
    }
};

class PngFormat final : public measured::PhotoFormat {
public:
    std::string_view Name() const override { return "PNG"; }
    std::vector<std::string_view> Suffixes() const override { return {"png"}; }
    bool Recognises(std::span<const std::uint8_t> head) const override { return measured::IsPng(head); }

protected:
    Decoded Decode(std::span<const std::uint8_t> bytes) const override { return OfDecoder(DecodePng(bytes)); }
    std::optional<int> Orientation(std::span<const std::uint8_t> bytes) const override {
        return measured::PngOrientation(bytes);
    }
};

}  // namespace

void AddPhotoFormats(measured::FormatRegistry& formats) {
    formats.Add(std::make_unique<JpegFormat>());
    formats.Add(std::make_unique<PngFormat>());
}

}  // namespace platform
