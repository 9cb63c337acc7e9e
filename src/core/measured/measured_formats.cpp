#include "core/measured/measured_formats.h"

#include <algorithm>
#include <cstring>

#include "core/measured/exif.h"

namespace measured {
namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && std::memcmp(bytes.data(), prefix.data(), prefix.size()) == 0;
}

std::string LowerSuffix(std::string_view fileName) {
    const std::size_t slash = fileName.find_last_of('/');
    const std::string_view base = slash == std::string_view::npos ? fileName : fileName.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    std::string suffix(dot == std::string_view::npos ? std::string_view() : base.substr(dot + 1));
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return suffix;
}

class TextFormat final : public MeasuredFormat {
public:
    std::string_view Name() const override { return "text spectrum"; }
    std::vector<std::string_view> Suffixes() const override { return {"txt", "csv", "tsv", "dat"}; }
    bool Recognises(std::span<const std::uint8_t>) const override { return false; }
    std::uint64_t MaxBytes() const override { return MaxTextBytes; }
    ReadFailure Oversized(std::uint64_t size, std::string_view fileName) const override {
        return TextFailure{TextFailureReason::TooLarge, std::string(fileName), 0, {size, MaxTextBytes}};
    }
    ReadResult Read(std::span<const std::uint8_t> bytes, std::string_view fileName) const override {
        auto text = ReadTextSpectrum(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), fileName);
        if (auto* failure = std::get_if<TextFailure>(&text)) return ReadFailure{std::move(*failure)};
        return Measurement::OfText(std::move(std::get<TextSpectrum>(text)));
    }
};

}  // namespace

bool IsJpeg(std::span<const std::uint8_t> head) { return StartsWith(head, "\xFF\xD8\xFF"); }
bool IsPng(std::span<const std::uint8_t> head) { return StartsWith(head, "\x89PNG\r\n\x1A\n"); }

ReadFailure PhotoFormat::Oversized(std::uint64_t size, std::string_view) const {
    return PictureFailure{PictureFailure::Reason::FileTooLarge, {}, size};
}

ReadResult PhotoFormat::Read(std::span<const std::uint8_t> bytes, std::string_view) const {
    Decoded decoded = Decode(bytes);
    if (auto* failure = std::get_if<PictureFailure>(&decoded)) return ReadFailure{std::move(*failure)};
    if (auto* failure = std::get_if<PhotoFailure>(&decoded)) return ReadFailure{*failure};
    Photo photo = std::move(std::get<Photo>(decoded));
    if (const auto orientation = Orientation(bytes); orientation && *orientation != 1) {
        OrientedPixels turned = Orient(photo.Buffer(), *orientation);
        photo.Pixels = std::move(turned.Pixels);
        photo.Width = turned.Width;
        photo.Height = turned.Height;
        photo.Stride = turned.Stride;
    }
    auto measurement = Measurement::OfPhoto(std::move(photo));
    if (auto* failure = std::get_if<PhotoFailure>(&measurement)) return ReadFailure{*failure};
    return std::move(std::get<Measurement>(measurement));
}

FormatRegistry::FormatRegistry() { formats_.push_back(std::make_unique<TextFormat>()); }

void FormatRegistry::Add(std::unique_ptr<MeasuredFormat> format) {
    formats_.insert(formats_.end() - 1, std::move(format));
}

const MeasuredFormat* FormatRegistry::Sniff(std::span<const std::uint8_t> head, std::string_view fileName) const {
    for (const auto& format : formats_)
        if (format->Recognises(head)) return format.get();
    const std::string suffix = LowerSuffix(fileName);
    for (std::size_t i = 0; i + 1 < formats_.size(); ++i) {
        const auto suffixes = formats_[i]->Suffixes();
        if (std::find(suffixes.begin(), suffixes.end(), suffix) != suffixes.end()) return nullptr;
    }
    return formats_.back().get();
}

std::string FormatRegistry::FilePatterns() const {
    std::string patterns;
    for (const auto& format : formats_)
        for (const std::string_view suffix : format->Suffixes()) {
            if (!patterns.empty()) patterns += ' ';
            patterns += "*.";
            patterns += suffix;
        }
    return patterns;
}

}  // namespace measured
