#pragma once

#include <QImage>
#include <QObject>
#include <QThread>
#include <QVideoFrame>
#include <atomic>
#include <optional>
#include <vector>

#include "core/measured/live.h"
#include "core/measured/measurement.h"

namespace platform {

// What the window shows after a frame was processed.
struct LiveUpdate {
    std::vector<double> Shown;     // the averaged profile less the dark frame, or its hold
    std::vector<double> Averaged;  // the mean itself, for a calibration or a snapshot
    std::optional<measured::Band> Band;
    measured::ChannelSaturation Saturation;
    int FramesInAverage = 0;
    bool HasDark = false;
    std::optional<measured::LiveRefusal> Refusal;  // the last frame's, if it was refused
    measured::Photo Frame;  // the frame, for a snapshot: filled only when asked for
};

// Frames from a camera or a video player, processed on a thread of their own:
// a frame that arrives while the last is still being processed is dropped,
// never queued, and counted. Commands reach the processing in order.
class LiveFeed : public QObject {
    Q_OBJECT
public:
    explicit LiveFeed(QObject* parent = nullptr);
    ~LiveFeed() override;

    // Offers a frame (from QVideoSink::videoFrameChanged); returns at once.
    void offer(const QVideoFrame& frame);
    std::uint64_t framesUsed() const { return used_.load(); }
    std::uint64_t framesDropped() const { return dropped_.load(); }

    void setAveragedFrames(int frames);
    void setPeakHold(bool on);
    void setFrozen(bool on);
    void takeDark();
    void clearDark();
    void setBandEdges(int top, int bottom);
    void findBandAgain();
    // The next update carries the frame as a photo.
    void captureFrame();

signals:
    void updated(const platform::LiveUpdate& update);

private:
    class Worker;
    QThread thread_;
    Worker* worker_;
    std::atomic<bool> busy_{false};
    std::atomic<std::uint64_t> used_{0};
    std::atomic<std::uint64_t> dropped_{0};
};

}  // namespace platform

Q_DECLARE_METATYPE(platform::LiveUpdate)
