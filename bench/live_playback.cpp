// A video played live into the live spectroscope's feed, as the window plays
// it: the share of the video's frames the player delivered and the feed used
// or dropped, and the resident memory after the first seconds and at the end.
// Usage: live_playback VIDEO SECONDS   (run it under taskset for a core count)
#include <QGuiApplication>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoSink>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/live_feed.h"

namespace {

// VmRSS of this process in kB, from the kernel's own account.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(4096, '\n');
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: live_playback VIDEO SECONDS\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const double seconds = std::atof(argv[2]);
    if (!(seconds >= 11.0)) {
        std::fprintf(stderr, "live_playback: play at least 11 seconds\n");
        return 2;
    }
    platform::LiveFeed feed;
    feed.setAveragedFrames(100);
    QMediaPlayer player;
    QVideoSink sink;
    player.setVideoOutput(&sink);
    player.setLoops(QMediaPlayer::Infinite);
    player.setSource(QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])));
    std::uint64_t offered = 0;
    QObject::connect(&sink, &QVideoSink::videoFrameChanged, &feed, [&](const QVideoFrame& frame) {
        ++offered;
        feed.offer(frame);
    });
    bool failed = false;
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &application, [&](QMediaPlayer::Error, const QString& text) {
        std::fprintf(stderr, "live_playback: %s\n", qPrintable(text));
        failed = true;
        application.exit(1);
    });
    double frameRate = 0.0;
    QObject::connect(&player, &QMediaPlayer::metaDataChanged, &application, [&] {
        frameRate = player.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    });
    long earlyKb = 0;
    QTimer::singleShot(10000, &application, [&] { earlyKb = ResidentKb(); });
    QTimer::singleShot(static_cast<int>(seconds * 1000.0), &application, [&] { application.exit(0); });
    player.play();
    if (application.exec() != 0 || failed) return 1;
    player.stop();
    const long lateKb = ResidentKb();
    const double expected = frameRate * seconds;
    const std::uint64_t used = feed.framesUsed(), dropped = feed.framesDropped();
    std::printf("video frame rate: %.2f/s over %.0f s: %.0f frames\n", frameRate, seconds, expected);
    std::printf("delivered by the player: %llu (%.1f%% of the video's)\n", static_cast<unsigned long long>(offered),
                expected > 0.0 ? 100.0 * static_cast<double>(offered) / expected : 0.0);
    std::printf("used by the feed: %llu, dropped: %llu (%.1f%% of those delivered)\n",
                static_cast<unsigned long long>(used), static_cast<unsigned long long>(dropped),
                offered ? 100.0 * static_cast<double>(dropped) / static_cast<double>(offered) : 0.0);
    std::printf("resident memory: %ld kB after 10 s, %ld kB after %.0f s (%+ld kB)\n", earlyKb, lateKb, seconds,
                lateKb - earlyKb);
    return 0;
}
