#include "session/saved_calibrations.h"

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

}  // namespace
