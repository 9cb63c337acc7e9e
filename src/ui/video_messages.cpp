#include "ui/video_messages.h"

#include <QCoreApplication>

namespace shell {
namespace {

QString Tr(const char* text) { return QCoreApplication::translate("Video", text); }

}  // namespace

QString VideoFailureText(const QString& file, const platform::VideoFailure& failure) {
    using R = platform::VideoFailure::Reason;
    QString reason;
    switch (failure.Why) {
    case R::CannotOpen: reason = failure.Detail; break;
    case R::MissingPlugin:
        //: gstreamer1.0-libav is the name of a Debian package and stays as it is.
        reason = Tr(QT_TRANSLATE_NOOP("Video", "no decoder for this video's format is installed (for H.264 videos "
                                               "from phones, install gstreamer1.0-libav)"));
        break;
    case R::NotReadable:
        reason = Tr(QT_TRANSLATE_NOOP("Video", "not a video that can be played (%1)")).arg(failure.Detail);
        break;
    case R::NoFrames: reason = Tr(QT_TRANSLATE_NOOP("Video", "the video has no frames from the start given")); break;
    case R::NoBand: reason = Tr(QT_TRANSLATE_NOOP("Video", "no frame shows a bright band of light")); break;
    case R::FrameTooLarge:
        reason = Tr(QT_TRANSLATE_NOOP("Video", "its frames (%1 pixels) are larger than a video may be")).arg(failure.Detail);
        break;
    case R::Stalled:
        reason = Tr(QT_TRANSLATE_NOOP("Video", "the video gave no frame for %1 seconds")).arg(platform::StallSeconds);
        break;
    }
    return QStringLiteral("%1: %2").arg(file, reason);
}

}  // namespace shell
