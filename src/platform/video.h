#pragma once

#include <QString>
#include <QVideoFrame>
#include <optional>
#include <variant>

#include "core/measured/frame.h"
#include "core/measured/measurement.h"

namespace platform {

// A mapped frame as the core reads it; formats the core has no layout for are
// converted through Qt into storage (kept alive by the caller) first.
std::optional<measured::Frame> MeasuredFrame(const QVideoFrame& mapped, QImage& storage);

// A file a video player should open, by its first bytes.
bool LooksLikeVideo(const QString& path);

struct VideoFailure {
    enum class Reason {
        CannotOpen,      // Detail: the system's reason
        MissingPlugin,   // a decoder for the file's format is not installed; Detail: the player's text
        NotReadable,     // damaged, or not a format the player knows; Detail: the player's text
        NoFrames,        // the file played to its end (or from the start given) without a frame
        NoBand,          // no frame shows a bright band
        FrameTooLarge,   // frames above measured::MaxFramePixels
        Stalled,         // no frame for StallSeconds
    };
    Reason Why = Reason::NotReadable;
    QString Detail;
};

constexpr int StallSeconds = 20;

// What a player's error text says: a missing GStreamer plug-in, or a file it cannot read.
VideoFailure PlayerFailure(const QString& text);

// Plays the video through Qt Multimedia without showing it and averages the
// band of its frames from startSeconds, frames of them (0: to the end).
std::variant<measured::Measurement, VideoFailure> AverageVideo(const QString& path, int frames, double startSeconds);

// The measured photo of a frame (its last frame, for a snapshot).
measured::Photo PhotoOfFrame(const measured::Frame& frame);

}  // namespace platform
