#pragma once

#include <QElapsedTimer>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QVideoSink>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "platform/dialogs.h"
#include "platform/live_feed.h"
#include "session/live_spectroscope.h"
#include "session/saved_calibrations.h"
#include "session/session_signals.h"
#include "ui/windows/measured_views.h"

class QCamera;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace shell {

class CatalogueReporter;

// The live spectroscope: a camera's or a video's frames averaged as they
// arrive, drawn as a measurement on the main window's axis, calibrated and
// identified while they run; "Keep" turns the average into the session's
// measurement. The frames are processed on a thread of their own and dropped,
// never queued, when it cannot keep up.
class LiveWindow : public QWidget {
    Q_OBJECT
public:
    using FileOpener = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

    // The reporter shows a failure to read the catalogue's lines.
    LiveWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs);
    ~LiveWindow() override;

    void setFileOpener(FileOpener opener) { opener_ = std::move(opener); }
    // What "Keep" shows afterwards: the measurement window.
    void setKeptHandler(std::function<void()> kept) { kept_ = std::move(kept); }
    void setCalibrationShelf(std::unique_ptr<::session::CalibrationShelf> shelf) { shelf_ = std::move(shelf); }

    // The camera by name or by number in the list (from 1); the default one when empty. False when there is none such.
    bool openCamera(const QString& nameOrNumber = {});
    void openVideo(const QString& path);
    void chooseVideo();
    void togglePlaying();
    void stepFrame();
    void toggleFrozen();
    void takeDark();
    void calibrate();
    void keep();

    bool hasCamera() const;
    QLabel& noCameraLabel() const { return *noCamera_; }
    QLabel& saturationLabel() const { return *saturation_; }
    QLabel& rateLabel() const { return *rate_; }
    QLabel& rankingLabel() const { return *ranking_; }
    QLabel& calibrationLabel() const { return *calibrationText_; }
    QSpinBox& averagingBox() const { return *average_; }
    QLineEdit& referenceEdit() const { return *reference_; }
    const ::session::LiveSpectroscope& live() const { return live_; }
    std::uint64_t framesUsed() const { return feed_.framesUsed(); }
    std::uint64_t framesDropped() const { return feed_.framesDropped(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ::session::Session& session() const { return signals_.session(); }
    void retranslate();
    void listCameras();
    void showFormats();
    void applyCameraControls();
    void stopSources();
    void received(const platform::LiveUpdate& update);
    void redraw();
    void analyse();
    void showRates();
    void showCalibration();
    void applyCameraCalibration();
    void saveCameraCalibration();
    void sourceFailed(const QString& text);
    void warn(const QString& text) const;

    ::session::SessionSignals& signals_;
    Dialogs& dialogs_;
    CatalogueReporter& reporter_;
    FileOpener opener_;
    std::function<void()> kept_;
    ::session::LiveSpectroscope live_;
    platform::LiveFeed feed_;
    QMediaDevices devices_;
    QMediaCaptureSession capture_;
    std::unique_ptr<QCamera> camera_;
    QMediaPlayer player_;
    QVideoSink cameraSink_;
    QVideoSink playerSink_;
    QString videoPath_;
    QByteArray cameraId_;
    QString cameraName_;
    // Each camera's last calibration is saved on the shelf with its id, and applied when it starts again.
    std::unique_ptr<::session::CalibrationShelf> shelf_;
    bool cameraCalibrationPending_ = false;
    bool unranked_ = false;  // an update came since the last ranking

    QComboBox* sources_;
    QComboBox* formats_;
    QLabel* sourceLabel_;
    QLabel* formatLabel_;
    QLabel* noCamera_;
    QPushButton* openVideo_;
    QPushButton* play_;
    QPushButton* step_;
    PhotoEdges* frame_;
    MeasuredView* view_;
    QLabel* averageLabel_;
    QSpinBox* average_;
    QCheckBox* hold_;
    QPushButton* freeze_;
    QPushButton* dark_;
    QPushButton* clearDark_;
    QCheckBox* lock_;
    QLabel* exposureLabel_;
    QSpinBox* exposureTime_;
    QLabel* gainLabel_;
    QSpinBox* gain_;
    QLabel* exposureNote_;
    QLabel* saturation_;
    QLabel* rate_;
    QLabel* referenceLabel_;
    QLineEdit* reference_;
    QPushButton* calibrate_;
    QLabel* calibrationText_;
    QLabel* ranking_;
    QPushButton* keep_;

    QTimer rateTimer_;
    QTimer analysisTimer_;
    QElapsedTimer sinceFrameShown_;
    std::uint64_t lastUsed_ = 0;
    std::uint64_t lastDropped_ = 0;
    std::vector<double> averaged_;
    std::optional<measured::Band> band_;
    measured::Photo lastFrame_;
    bool frozen_ = false;
    bool sourceStopped_ = false;
};

}  // namespace shell
