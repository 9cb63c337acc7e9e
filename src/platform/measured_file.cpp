#include "platform/measured_file.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

#include "platform/jpeg_image.h"

namespace platform {
namespace {

const QByteArray JpegMagic("\xFF\xD8\xFF", 3);
const QByteArray PngMagic("\x89PNG\r\n\x1A\n", 8);

bool NamedAsPicture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg") || suffix == QLatin1String("png");
}

std::variant<measured::Measurement, MeasuredFileFailure> OfPhoto(std::variant<measured::Photo, JpegFailure> decoded) {
    if (auto* failure = std::get_if<JpegFailure>(&decoded)) {
        if (failure->Size) return MeasuredFileFailure{*failure->Size};
        return MeasuredFileFailure{FileFailure{FileFailure::Reason::CorruptPicture, failure->Reason}};
    }
    auto measurement = measured::Measurement::OfPhoto(std::move(std::get<measured::Photo>(decoded)));
    if (auto* failure = std::get_if<measured::PhotoFailure>(&measurement)) return MeasuredFileFailure{*failure};
    return std::move(std::get<measured::Measurement>(measurement));
}

// Qt reads the size from the header first, so an oversized picture is refused undecoded.
std::variant<measured::Photo, JpegFailure> DecodePng(const QString& path) {
    QImageReader reader(path, "png");
    const QSize size = reader.size();
    if (!size.isValid()) return JpegFailure{std::nullopt, reader.errorString()};
    if (const auto tooLarge = measured::CheckPhotoSize(static_cast<std::uint64_t>(size.width()),
                                                       static_cast<std::uint64_t>(size.height())))
        return JpegFailure{tooLarge, {}};
    QImage image;
    if (!reader.read(&image)) return JpegFailure{std::nullopt, reader.errorString()};
    image.convertTo(QImage::Format_RGB888);
    measured::Photo photo;
    photo.Width = image.width();
    photo.Height = image.height();
    photo.Stride = static_cast<std::size_t>(image.bytesPerLine());
    photo.Format = measured::PixelFormat::Rgb888;
    photo.Pixels.assign(image.constBits(), image.constBits() + image.sizeInBytes());
    return photo;
}

}  // namespace

std::variant<measured::Measurement, MeasuredFileFailure> OpenMeasurement(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return MeasuredFileFailure{FileFailure{FileFailure::Reason::CannotOpen, file.errorString()}};
    const QByteArray start = file.peek(PngMagic.size());
    if (start.startsWith(JpegMagic)) return OfPhoto(DecodeJpeg(path));
    if (start.startsWith(PngMagic)) return OfPhoto(DecodePng(path));
    if (NamedAsPicture(path)) return MeasuredFileFailure{FileFailure{FileFailure::Reason::NotAPicture, {}}};

    const std::string name = QFile::encodeName(path).toStdString();
    const qint64 size = file.size();
    if (size > static_cast<qint64>(measured::MaxTextBytes))
        return MeasuredFileFailure{measured::TextFailure{measured::TextFailureReason::TooLarge, name, 0,
                                                         {static_cast<std::uint64_t>(size), measured::MaxTextBytes}}};
    // Read no more than the limit even if the file grows meanwhile; the reader then refuses it as too large.
    const QByteArray bytes = file.read(static_cast<qint64>(measured::MaxTextBytes) + 1);
    if (bytes.isEmpty() && file.error() != QFileDevice::NoError)
        return MeasuredFileFailure{FileFailure{FileFailure::Reason::CannotOpen, file.errorString()}};
    auto text = measured::ReadTextSpectrum(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), name);
    if (auto* failure = std::get_if<measured::TextFailure>(&text)) return MeasuredFileFailure{std::move(*failure)};
    return measured::Measurement::OfText(std::move(std::get<measured::TextSpectrum>(text)));
}

}  // namespace platform
