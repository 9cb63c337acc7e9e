#include "session/saved_calibrations.h"

#include "session/live_spectroscope.h"

#include <gtest/gtest.h>

#include <map>

#include "../core/catalogue/catalogue_fixture.h"

namespace {

// A shelf in memory; a write fails while Full is set.
struct MemoryShelf : session::CalibrationShelf {
    std::map<std::string, std::string> Stored;
    bool Full = false;
    std::vector<std::string> Files() const override {
        std::vector<std::string> files;
        for (const auto& [file, bytes] : Stored) files.push_back(file);
        return files;
    }
    std::optional<std::string> Read(const std::string& file, std::string& error) const override {
        const auto found = Stored.find(file);
        if (found == Stored.end()) {
            error = "No such file or directory";
            return std::nullopt;
        }
        return found->second;
    }
    std::string Write(const std::string& file, const std::string& bytes) override {
        if (Full) return "No space left on device";
        Stored[file] = bytes;
        return {};
    }
};

struct ChangeLog : session::Observer {
    std::vector<session::Change> Changes;
    void SessionChanged(session::Change change) override { Changes.push_back(change); }
};

// A grey photo of 600 x 200 with a band in rows top..top+19 and peaks every 50 columns.
measured::Measurement Photo(int width, int top) {
    measured::Photo photo;
    photo.Width = width;
    photo.Height = 200;
    photo.Stride = static_cast<std::size_t>(width);
    photo.Format = measured::PixelFormat::Grey8;
    photo.Pixels.assign(photo.Stride * 200, 5);
    for (int y = top; y < top + 20; ++y)
        for (int x = 0; x < width; ++x)
            photo.Pixels[static_cast<std::size_t>(y * width + x)] = static_cast<std::uint8_t>(x % 50 == 25 ? 220 : 60);
    return std::move(std::get<measured::Measurement>(measured::Measurement::OfPhoto(std::move(photo))));
}

class SavedCalibrationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path =
            fixture::WriteFile(fixture::TempDir("saved"), fixture::Record(1, '1', "100", "", "4861.33"));
        session_ = std::make_unique<session::Session>(shell::Settings{}, session::CatalogueSource{path, {}},
                                                      session::Environment{});
        session_->AddObserver(log_);
    }
    std::unique_ptr<session::Session> session_;
    MemoryShelf shelf_;
    ChangeLog log_;
};

TEST_F(SavedCalibrationsTest, ACalibrationSavedOnOnePhotoIsListedAndAppliedToTheNext) {
    session_->SetMeasurement(Photo(600, 120), "lamp.png");
    EXPECT_TRUE(session::SaveMeasurementCalibration(*session_, shelf_, "Desk", "2026-12-17").NothingToSave);
    measured::Polynomial scale;
    scale.C = {380.0, 0.5, 0.0, 0.0};
    ASSERT_TRUE(session_->SetCalibration(scale));
    const session::SaveOutcome saved = session::SaveMeasurementCalibration(*session_, shelf_, "Desk / fluorescent", "2026-12-17");
    ASSERT_TRUE(saved.Saved());
    EXPECT_EQ(saved.File, "Desk___fluorescent.calibration");
    shelf_.Stored["broken.calibration"] = "format=1\nimage=zero\n";

    const session::ShelfContents contents = session::ListSavedCalibrations(shelf_);
    ASSERT_EQ(contents.Calibrations.size(), 1u);
    EXPECT_EQ(contents.Calibrations[0].Calibration.Name, "Desk / fluorescent");
    ASSERT_EQ(contents.Unreadable.size(), 1u);
    EXPECT_EQ(contents.Unreadable[0].File, "broken.calibration");
    ASSERT_TRUE(contents.Unreadable[0].Failure.has_value());
    EXPECT_EQ(contents.Unreadable[0].Failure->Line, 2u);

    // The next photo, of an unknown lamp: the saved scale applied, the observers told.
    session_->SetMeasurement(Photo(600, 125), "unknown.png");
    ASSERT_FALSE(session_->Measurement()->HasScale());
    log_.Changes.clear();
    EXPECT_EQ(session::ApplySavedCalibration(*session_, contents.Calibrations[0].Calibration), std::nullopt);
    ASSERT_TRUE(session_->Measurement()->HasScale());
    EXPECT_DOUBLE_EQ(*session_->Measurement()->NmAt(100.0), 430.0);
    EXPECT_EQ(log_.Changes, (std::vector<session::Change>{session::Change::Measurement}));

    // A photo of another size is refused and keeps no scale.
    session_->SetMeasurement(Photo(640, 120), "other.png");
    EXPECT_EQ(session::ApplySavedCalibration(*session_, contents.Calibrations[0].Calibration),
              measured::CalibrationMismatch::ImageSize);
    EXPECT_FALSE(session_->Measurement()->HasScale());
}

TEST_F(SavedCalibrationsTest, AFailedWriteIsReportedAndNothingIsStored) {
    session_->SetMeasurement(Photo(600, 120), "lamp.png");
    measured::Polynomial scale;
    scale.C = {380.0, 0.5, 0.0, 0.0};
    ASSERT_TRUE(session_->SetCalibration(scale));
    shelf_.Full = true;
    const session::SaveOutcome outcome = session::SaveMeasurementCalibration(*session_, shelf_, "", "2026-12-17");
    EXPECT_FALSE(outcome.Saved());
    EXPECT_EQ(outcome.WriteError, "No space left on device");
    EXPECT_EQ(outcome.File, "calibration.calibration");
    EXPECT_TRUE(shelf_.Stored.empty());
}

TEST_F(SavedCalibrationsTest, EachCamerasNewestCalibrationOfItsFrameSizeIsAppliedToItsFrames) {
    measured::Polynomial older, newer;
    older.C = {380.0, 0.5, 0.0, 0.0};
    newer.C = {390.0, 0.5, 0.0, 0.0};
    const auto saveWith = [&](const measured::Polynomial& scale, int width, const std::string& name,
                              const std::string& date, const std::string& camera) {
        session_->SetMeasurement(Photo(width, 120), {});
        ASSERT_TRUE(session_->SetCalibration(scale));
        ASSERT_TRUE((camera.empty() ? session::SaveMeasurementCalibration(*session_, shelf_, name, date)
                                    : session::SaveCameraCalibration(*session_, shelf_, name, date, camera))
                        .Saved());
    };
    saveWith(older, 600, "Webcam A", "2026-12-01T10:00:00Z", "/dev/video0");
    // A copy the user kept of that older one: listed first, but older.
    ASSERT_EQ(shelf_.Stored.size(), 1u);
    shelf_.Stored["Webcam_0.calibration"] = shelf_.Stored.begin()->second;
    saveWith(newer, 600, "Webcam A", "2026-12-17T10:00:00Z", "/dev/video0");
    saveWith(older, 640, "Webcam A", "2026-12-18T10:00:00Z", "/dev/video0");
    // A second camera of the same model, the same name: a file of its own.
    saveWith(older, 600, "Webcam A", "2026-12-19T10:00:00Z", "/dev/video2");
    saveWith(older, 600, "Photo", "2026-12-20T10:00:00Z", "");

    const session::ShelfContents contents = session::ListSavedCalibrations(shelf_);
    ASSERT_EQ(contents.Calibrations.size(), 5u);
    const session::ShelvedCalibration* chosen = session::CameraCalibration(contents, "/dev/video0", 600, 200);
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->Calibration.Date, "2026-12-17T10:00:00Z");
    EXPECT_EQ(session::CameraCalibration(contents, "/dev/video1", 600, 200), nullptr);
    EXPECT_EQ(session::CameraCalibration(contents, "", 600, 200), nullptr) << "a photo's calibration goes with no camera";
    EXPECT_EQ(session::CameraCalibration(contents, "/dev/video0", 800, 200), nullptr);

    // Applied to the live frames of that camera: they are placed on its scale.
    measured::Measurement frames = Photo(600, 125);
    session::LiveSpectroscope live(*session_);
    live.Update(frames.Spectrum().Intensity);
    EXPECT_EQ(live.ApplySaved(chosen->Calibration, frames.Spectrum().Intensity, *frames.Photo(), *frames.Band()),
              std::nullopt);
    ASSERT_TRUE(live.Calibration().has_value());
    EXPECT_DOUBLE_EQ((*live.Calibration())(100.0), 440.0);
    ASSERT_TRUE(live.Current()->HasScale());

    // Frames whose band lies elsewhere (the grating moved) keep the pixels.
    session::LiveSpectroscope moved(*session_);
    measured::Measurement elsewhere = Photo(600, 20);
    EXPECT_EQ(moved.ApplySaved(chosen->Calibration, elsewhere.Spectrum().Intensity, *elsewhere.Photo(), *elsewhere.Band()),
              measured::CalibrationMismatch::BandElsewhere);
    EXPECT_FALSE(moved.Calibration().has_value());
}

}  // namespace
