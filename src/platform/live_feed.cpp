#include "platform/live_feed.h"

#include <QMetaObject>

#include "platform/video.h"

namespace platform {

class LiveFeed::Worker : public QObject {
public:
    Worker(LiveFeed& feed) : feed_(feed) {}

    void process(const QVideoFrame& delivered) {
        QVideoFrame frame = delivered;
        LiveUpdate update;
        const std::uint64_t usedBefore = live_.FramesUsed();
        if (frame.map(QVideoFrame::ReadOnly)) {
            QImage storage;
            if (const auto measuredFrame = MeasuredFrame(frame, storage)) {
                update.Refusal = live_.Add(*measuredFrame);
                if (capture_ && !update.Refusal) {
                    update.Frame = PhotoOfFrame(*measuredFrame);
                    capture_ = false;
                }
            } else {
                update.Refusal = measured::LiveRefusal::BadFrame;
            }
            frame.unmap();
        } else {
            update.Refusal = measured::LiveRefusal::BadFrame;
        }
        // The spectrum's own count: a frame offered while frozen is neither used nor refused.
        feed_.used_.fetch_add(live_.FramesUsed() - usedBefore);
        publish(update);
        feed_.busy_.store(false);
    }

    void publish(LiveUpdate& update) {
        update.Shown = live_.Shown();
        update.Averaged = live_.Averaged();
        update.Band = live_.Band();
        update.Saturation = live_.Saturation();
        update.FramesInAverage = live_.FramesInAverage();
        update.HasDark = live_.HasDark();
        emit feed_.updated(update);
    }

    // A command, then the state it leaves, so that a frozen window shows it too.
    template <typename Command>
    void run(Command command) {
        command(live_);
        LiveUpdate update;
        publish(update);
    }

    bool capture_ = false;

private:
    LiveFeed& feed_;
    measured::LiveSpectrum live_;
};

LiveFeed::LiveFeed(QObject* parent) : QObject(parent), worker_(new Worker(*this)) {
    qRegisterMetaType<platform::LiveUpdate>();
    worker_->moveToThread(&thread_);
    connect(&thread_, &QThread::finished, worker_, &QObject::deleteLater);
    thread_.start();
}

LiveFeed::~LiveFeed() {
    thread_.quit();
    thread_.wait();
}

void LiveFeed::offer(const QVideoFrame& frame) {
    if (!frame.isValid()) return;
    bool idle = false;
    if (!busy_.compare_exchange_strong(idle, true)) {
        dropped_.fetch_add(1);
        return;
    }
    QMetaObject::invokeMethod(worker_, [worker = worker_, frame] { worker->process(frame); }, Qt::QueuedConnection);
}

namespace {
template <typename Command>
void Post(QObject* worker, Command command) {
    QMetaObject::invokeMethod(worker, std::move(command), Qt::QueuedConnection);
}
}  // namespace

void LiveFeed::setAveragedFrames(int frames) {
    Post(worker_, [w = worker_, frames] { w->run([&](measured::LiveSpectrum& l) { l.SetAveragedFrames(frames); }); });
}
void LiveFeed::setPeakHold(bool on) {
    Post(worker_, [w = worker_, on] { w->run([&](measured::LiveSpectrum& l) { l.SetPeakHold(on); }); });
}
void LiveFeed::setFrozen(bool on) {
    Post(worker_, [w = worker_, on] { w->run([&](measured::LiveSpectrum& l) { l.SetFrozen(on); }); });
}
void LiveFeed::takeDark() {
    Post(worker_, [w = worker_] { w->run([](measured::LiveSpectrum& l) { l.TakeDark(); }); });
}
void LiveFeed::clearDark() {
    Post(worker_, [w = worker_] { w->run([](measured::LiveSpectrum& l) { l.ClearDark(); }); });
}
void LiveFeed::setBandEdges(int top, int bottom) {
    Post(worker_, [w = worker_, top, bottom] { w->run([&](measured::LiveSpectrum& l) { l.SetBandEdges(top, bottom); }); });
}
void LiveFeed::findBandAgain() {
    Post(worker_, [w = worker_] { w->run([](measured::LiveSpectrum& l) { l.FindBandAgain(); }); });
}
void LiveFeed::captureFrame() {
    Post(worker_, [w = worker_] { w->capture_ = true; });
}

}  // namespace platform
