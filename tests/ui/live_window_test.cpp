#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QCameraDevice>
#include <QMediaDevices>
#include <QTest>

#include "shell_fixture.h"
#include "ui/windows/live_window.h"

namespace {

class LiveWindowTest : public shell_test::ProgramTest {
protected:
    std::string Boxes() const {
        std::string all;
        for (const auto& box : dialogs_.Boxes) all += box.Text + "\n";
        return all;
    }
};

TEST_F(LiveWindowTest, WithoutACameraItSaysSoAndOffersAVideo) {
    if (!QMediaDevices::videoInputs().isEmpty()) GTEST_SKIP() << "this machine has a camera";
    shell::LiveWindow& live = Start().live();
    live.show();
    EXPECT_FALSE(live.hasCamera());
    EXPECT_TRUE(live.noCameraLabel().isVisible());
    EXPECT_FALSE(live.noCameraLabel().text().isEmpty());
    EXPECT_FALSE(live.openCamera());
    // With nothing averaged yet, Calibrate and Keep say why instead of doing nothing.
    live.calibrate();
    live.keep();
    ASSERT_EQ(dialogs_.Boxes.size(), 3u) << Boxes();  // the first-run question, then the two warnings
    EXPECT_FALSE(program_->session().Measurement());
}

TEST_F(LiveWindowTest, ADamagedVideoIsRefusedNamingTheFile) {
    shell::LiveWindow& live = Start().live();
    const std::size_t before = dialogs_.Boxes.size();
    QFile file(dir_.filePath("broken.mp4"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\0\0\0\x20" "ftypisom", 12) + QByteArray(5000, '\x5a'));
    file.close();
    live.openVideo(file.fileName());
    QTRY_VERIFY_WITH_TIMEOUT(dialogs_.Boxes.size() > before, 15000);
    EXPECT_NE(dialogs_.Boxes.back().Text.find("broken.mp4"), std::string::npos) << Boxes();
    EXPECT_EQ(live.framesUsed(), 0u);
}

}  // namespace
