#include "platform/jpeg_image.h"

#include <QFile>

#include "platform/photo_decoders.h"

namespace platform {

QImage LoadJpeg(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) *error = QStringLiteral("Cannot open the picture %1: %2.").arg(path, file.errorString());
        return {};
    }
    const QByteArray bytes = file.readAll();
    auto decoded = DecodeJpeg(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                        static_cast<std::size_t>(bytes.size())));
    if (const auto* failure = std::get_if<JpegFailure>(&decoded)) {
        if (error != nullptr) {
            if (failure->Size)
                *error = QStringLiteral("Cannot read the picture %1: it is larger than %2 megapixels.")
                             .arg(path)
                             .arg(measured::MaxPhotoPixels / 1'000'000);
            else
                *error = QStringLiteral("Cannot read the picture %1: %2.").arg(path, QString::fromStdString(failure->Reason));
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
