#include "platform/video.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>

#include "core/measured/live.h"
#include "core/measured/video_container.h"

namespace platform {
namespace {

std::optional<measured::FrameFormat> CoreFormat(QVideoFrameFormat::PixelFormat format) {
    using Q = QVideoFrameFormat;
    using F = measured::FrameFormat;
    switch (format) {
    case Q::Format_ARGB8888:
    case Q::Format_ARGB8888_Premultiplied:
    case Q::Format_XRGB8888: return F::Xrgb8888;
    case Q::Format_BGRA8888:
    case Q::Format_BGRA8888_Premultiplied:
    case Q::Format_BGRX8888: return F::Bgrx8888;
    case Q::Format_ABGR8888:
    case Q::Format_XBGR8888: return F::Xbgr8888;
    case Q::Format_RGBA8888:
    case Q::Format_RGBX8888: return F::Rgbx8888;
    case Q::Format_AYUV:
    case Q::Format_AYUV_Premultiplied: return F::Ayuv;
    case Q::Format_YUV420P: return F::Yuv420p;
    case Q::Format_YUV422P: return F::Yuv422p;
    case Q::Format_YV12: return F::Yv12;
    case Q::Format_NV12: return F::Nv12;
    case Q::Format_NV21: return F::Nv21;
    case Q::Format_YUYV: return F::Yuyv;
    case Q::Format_UYVY: return F::Uyvy;
    case Q::Format_Y8: return F::Grey8;
    default: return std::nullopt;
    }
}

}  // namespace

std::optional<measured::Frame> MeasuredFrame(const QVideoFrame& mapped, QImage& storage) {
    measured::Frame frame;
    frame.Width = mapped.width();
    frame.Height = mapped.height();
    frame.TimeSeconds = static_cast<double>(mapped.startTime()) / 1e6;
    if (const auto format = CoreFormat(mapped.pixelFormat())) {
        frame.Format = *format;
        frame.FullRange = mapped.surfaceFormat().colorRange() == QVideoFrameFormat::ColorRange_Full;
        for (int i = 0; i < std::min(mapped.planeCount(), 3); ++i)
            frame.Planes[static_cast<std::size_t>(i)] = {mapped.bits(i), static_cast<std::size_t>(mapped.bytesPerLine(i))};
        return frame;
    }
    // Ten-bit and compressed layouts: Qt converts them, at a cost the common formats do not pay.
    storage = mapped.toImage().convertToFormat(QImage::Format_RGB888);
    if (storage.isNull()) return std::nullopt;
    frame.Format = measured::FrameFormat::Rgb888;
    frame.Width = storage.width();
    frame.Height = storage.height();
    frame.Planes[0] = {storage.constBits(), static_cast<std::size_t>(storage.bytesPerLine())};
    return frame;
}

VideoFailure PlayerFailure(const QString& text) {
    // GStreamer says so when a decoder is missing; every other error is the file's.
    const bool missing = text.contains(QLatin1String("plug-in"), Qt::CaseInsensitive) ||
                         text.contains(QLatin1String("plugin"), Qt::CaseInsensitive);
    return {missing ? VideoFailure::Reason::MissingPlugin : VideoFailure::Reason::NotReadable, text};
}

bool LooksLikeVideo(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return false;
    const QByteArray start = file.read(16);
    return measured::SniffVideoContainer(std::string_view(start.constData(), static_cast<std::size_t>(start.size()))) !=
           measured::VideoContainer::None;
}

measured::Photo PhotoOfFrame(const measured::Frame& frame) {
    measured::Photo photo;
    measured::FrameRowsToRgb(frame, 0, frame.Height, photo.Pixels);
    photo.Width = frame.Width;
    photo.Height = frame.Height;
    photo.Stride = static_cast<std::size_t>(frame.Width) * 3;
    photo.Format = measured::PixelFormat::Rgb888;
    return photo;
}

std::variant<measured::Measurement, VideoFailure> AverageVideo(const QString& path, int frames, double startSeconds) {
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return VideoFailure{VideoFailure::Reason::CannotOpen, file.errorString()};
    }
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoSink(&sink);
    player.setAudioOutput(nullptr);
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    stall.setInterval(StallSeconds * 1000);

    measured::LiveSpectrum live;
    live.AverageEveryFrame();
    std::optional<VideoFailure> failure;
    std::optional<measured::Photo> last;
    bool sawFrame = false, sawBand = false, finished = false;
    const auto finish = [&] {
        if (finished) return;
        finished = true;
        player.stop();
        // Frames queued before the end are delivered first.
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
    };
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] {
        failure = VideoFailure{VideoFailure::Reason::Stalled, {}};
        finish();
    });
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &loop, [&](const QVideoFrame& delivered) {
        if (finished || !delivered.isValid()) return;
        if (static_cast<double>(delivered.startTime()) / 1e6 + 1e-6 < startSeconds) return;
        stall.start();
        QVideoFrame mapped = delivered;
        if (!mapped.map(QVideoFrame::ReadOnly)) return;
        QImage storage;
        const std::optional<measured::Frame> frame = MeasuredFrame(mapped, storage);
        if (frame) {
            sawFrame = true;
            if (measured::CheckFrame(*frame) == measured::FrameRefusal::TooLarge) {
                failure = VideoFailure{VideoFailure::Reason::FrameTooLarge,
                                       QStringLiteral("%1 x %2").arg(frame->Width).arg(frame->Height)};
                finish();
            } else if (!live.Add(*frame)) {
                sawBand = true;
                if (frames > 0 && live.FramesInAverage() >= frames) {
                    last = PhotoOfFrame(*frame);
                    finish();
                } else if (!last || live.FramesInAverage() % 25 == 0) {
                    last = PhotoOfFrame(*frame);
                }
            }
        }
        mapped.unmap();
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &loop,
                     [&](QMediaPlayer::Error, const QString& text) {
                         if (finished) return;
                         failure = PlayerFailure(text);
                         finish();
                     });
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &loop, [&](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) finish();
        if (status == QMediaPlayer::InvalidMedia && !failure) {
            failure = VideoFailure{VideoFailure::Reason::NotReadable, player.errorString()};
            finish();
        }
    });
    player.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    if (startSeconds > 0.0) player.setPosition(static_cast<qint64>(startSeconds * 1000.0));
    player.play();
    stall.start();
    loop.exec();

    if (failure) return *failure;
    if (!sawFrame) return VideoFailure{VideoFailure::Reason::NoFrames, {}};
    if (!sawBand || !live.Band() || !last) return VideoFailure{VideoFailure::Reason::NoBand, {}};
    return measured::Measurement::OfFrames(live.Averaged(), std::move(*last), *live.Band());
}

}  // namespace platform
