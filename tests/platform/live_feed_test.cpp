#include "platform/live_feed.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <QVideoFrame>
#include <QVideoFrameFormat>

#include "qt_app.h"

namespace {

// A frame whose middle rows carry a line every 40 columns.
QVideoFrame LampFrame(int width, int height) {
    QVideoFrame frame(QVideoFrameFormat(QSize(width, height), QVideoFrameFormat::Format_RGBX8888));
    EXPECT_TRUE(frame.map(QVideoFrame::WriteOnly));
    for (int y = 0; y < height; ++y) {
        uchar* row = frame.bits(0) + y * frame.bytesPerLine(0);
        for (int x = 0; x < width; ++x) {
            const uchar v = y > height / 3 && y < 2 * height / 3 ? (x % 40 < 3 ? 220 : 30) : 5;
            row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = v;
            row[4 * x + 3] = 255;
        }
    }
    frame.unmap();
    return frame;
}

// Frames offered faster than they are processed are dropped, never queued:
// every frame is either used or counted as dropped, and the ring holds only
// what was used.
TEST(LiveFeed, FramesItCannotKeepUpWithAreDroppedAndCounted) {
    testing_support::QtApp();
    platform::LiveFeed feed;
    int updates = 0;
    platform::LiveUpdate last;
    QObject::connect(&feed, &platform::LiveFeed::updated, [&](const platform::LiveUpdate& u) {
        ++updates;
        last = u;
    });
    feed.setAveragedFrames(100);
    const QVideoFrame frame = LampFrame(1920, 1080);
    constexpr int Offered = 300;
    for (int i = 0; i < Offered; ++i) feed.offer(frame);
    QElapsedTimer waited;
    waited.start();
    while (feed.framesUsed() + feed.framesDropped() < Offered && waited.elapsed() < 20000) QTest::qWait(20);
    QTest::qWait(200);
    EXPECT_EQ(feed.framesUsed() + feed.framesDropped(), static_cast<std::uint64_t>(Offered));
    EXPECT_GT(feed.framesDropped(), 0u);
    EXPECT_EQ(static_cast<std::uint64_t>(last.FramesInAverage), std::min<std::uint64_t>(feed.framesUsed(), 100));
    ASSERT_TRUE(last.Band);
    ASSERT_EQ(last.Averaged.size(), 1920u);
    EXPECT_NEAR(last.Averaged[40], 220.0, 1.0);
    EXPECT_NEAR(last.Averaged[20], 30.0, 1.0);
}

// Commands reach the processing in order and each sends the state it leaves.
TEST(LiveFeed, ADarkFrameTakenThenClearedLeavesTheMean) {
    testing_support::QtApp();
    platform::LiveFeed feed;
    platform::LiveUpdate last;
    QObject::connect(&feed, &platform::LiveFeed::updated, [&](const platform::LiveUpdate& u) { last = u; });
    feed.offer(LampFrame(320, 120));
    QTRY_COMPARE(feed.framesUsed(), 1u);
    feed.takeDark();
    QTRY_VERIFY(last.HasDark);
    EXPECT_NEAR(last.Averaged[0], 0.0, 1e-9);
    feed.clearDark();
    QTRY_VERIFY(!last.HasDark);
    EXPECT_NEAR(last.Averaged[0], 220.0, 1.0);
}

// A frozen picture uses no frame: the rate the window shows must say so.
TEST(LiveFeed, FramesOfferedWhileFrozenAreNotCountedAsUsed) {
    testing_support::QtApp();
    platform::LiveFeed feed;
    int updates = 0;
    QObject::connect(&feed, &platform::LiveFeed::updated, [&](const platform::LiveUpdate&) { ++updates; });
    const QVideoFrame frame = LampFrame(320, 120);
    feed.offer(frame);
    QTRY_COMPARE(feed.framesUsed(), 1u);
    feed.setFrozen(true);
    QTRY_VERIFY(updates >= 2);
    for (int i = 0; i < 5; ++i) {
        const int before = updates;
        feed.offer(frame);
        QTRY_VERIFY(updates > before);
    }
    EXPECT_EQ(feed.framesUsed(), 1u);
}

}  // namespace
