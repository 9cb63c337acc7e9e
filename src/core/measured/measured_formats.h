#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/measured/measurement.h"
#include "core/measured/photo_band.h"
#include "core/measured/text_reader.h"

namespace measured {

// Why a file named or recognised as a picture gave none.
struct PictureFailure {
    enum class Reason {
        NotAPicture,  // named as a picture format, but its bytes are none
        Damaged,      // Detail: the decoder's reason
        FileTooLarge, // Bytes: the file's size, above MaxPhotoFileBytes
    };
    Reason Why = Reason::Damaged;
    std::string Detail;
    std::uint64_t Bytes = 0;
};

using ReadFailure = std::variant<PictureFailure, TextFailure, PhotoFailure>;
using ReadResult = std::variant<Measurement, ReadFailure>;

// A photo file larger than this is refused before it is read (a 50-megapixel
// PNG stored without compression holds 150 MB).
constexpr std::uint64_t MaxPhotoFileBytes = 256ull * 1024 * 1024;
// The first bytes a format is recognised by.
constexpr std::size_t SniffBytes = 16;

// One format of measured files: recognised by its first bytes or by nothing
// (the text format, which takes what no other format claims), read from bytes
// in memory within its bound.
class MeasuredFormat {
public:
    virtual ~MeasuredFormat() = default;
    virtual std::string_view Name() const = 0;
    // The file names' suffixes, lower case, without the dot.
    virtual std::vector<std::string_view> Suffixes() const = 0;
    virtual bool Recognises(std::span<const std::uint8_t> head) const = 0;
    virtual std::uint64_t MaxBytes() const = 0;
    // The refusal of a file of size bytes, above MaxBytes, unread.
    virtual ReadFailure Oversized(std::uint64_t size, std::string_view fileName) const = 0;
    virtual ReadResult Read(std::span<const std::uint8_t> bytes, std::string_view fileName) const = 0;
};

// A photo format: the decoder gives the pixels as stored; the photo is turned
// as its EXIF orientation says, as every viewer shows it, before its band is found.
class PhotoFormat : public MeasuredFormat {
public:
    using Decoded = std::variant<Photo, PictureFailure, PhotoFailure>;
    std::uint64_t MaxBytes() const override { return MaxPhotoFileBytes; }
    ReadFailure Oversized(std::uint64_t size, std::string_view fileName) const override;
    ReadResult Read(std::span<const std::uint8_t> bytes, std::string_view fileName) const final;

protected:
    virtual Decoded Decode(std::span<const std::uint8_t> bytes) const = 0;
    virtual std::optional<int> Orientation(std::span<const std::uint8_t> bytes) const = 0;
};

// The formats a measured file may be in, in the order they are tried.
class FormatRegistry {
public:
    // The registry with the text format, which core reads; the platform adds the photo decoders.
    FormatRegistry();
    void Add(std::unique_ptr<MeasuredFormat> format);

    // The format for a file of these first bytes and this name: the first that
    // recognises the bytes; else the text format, unless the name's suffix is
    // another format's (then nothing: the name promises what the bytes are not).
    const MeasuredFormat* Sniff(std::span<const std::uint8_t> head, std::string_view fileName) const;
    // Every format's suffixes as file-name patterns ("*.txt *.csv ..."), for a file dialog.
    std::string FilePatterns() const;

private:
    std::vector<std::unique_ptr<MeasuredFormat>> formats_;  // the text format last
};

// JPEG and PNG by their signatures.
bool IsJpeg(std::span<const std::uint8_t> head);
bool IsPng(std::span<const std::uint8_t> head);

}  // namespace measured
