#include "ui/windows/live_window.h"

#include <QCamera>
#include <QCameraDevice>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QMediaMetaData>
#include <QUrl>
#include <QVBoxLayout>
#include <cmath>

#include "core/drawing/geometry.h"
#include "core/drawing/measurement_picture.h"
#include "core/elements/elements.h"
#include "core/measured/workflow.h"
#include "platform/qt_canvas.h"
#include "session/catalogue_reporter.h"
#include "platform/video.h"
#include "session/qt_calibration_shelf.h"
#include "ui/dialogs/help.h"
#include "ui/element_names.h"
#include "ui/measurement_messages.h"
#include "ui/video_messages.h"

namespace shell {
namespace {

constexpr int FrameShownEveryMs = 200;   // the frame's picture is refreshed five times a second
constexpr int AnalysisEveryMs = 400;     // peaks and "Which elements?" a few times a second
constexpr double ClippedWarning = 0.01;  // a channel with this share of its band's pixels clipped is warned of
constexpr int RankingShown = 5;
constexpr int MaxExposureMs = 2000;
constexpr int MaxGain = 6400;
constexpr int LiveHelpTopic = 16;

QString Percent(double share) { return QLocale().toString(100.0 * share, 'f', 1) + QLatin1Char('%'); }

}  // namespace

LiveWindow::LiveWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window),
      signals_(*new ::session::SessionSignals(session, this)),
      dialogs_(dialogs),
      reporter_(reporter),
      opener_([](QWidget* parent, const QString& caption, const QString& filter) {
          return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
      }),
      live_(session) {
    shelf_ = std::make_unique<::session::FolderShelf>(::session::FolderShelf::DefaultFolder());
    setFont(platform::WindowFont());
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetMinimumSize);

    auto* sourceRow = new QHBoxLayout;
    sourceLabel_ = new QLabel(this);
    sources_ = new QComboBox(this);
    sourceLabel_->setBuddy(sources_);
    formatLabel_ = new QLabel(this);
    formats_ = new QComboBox(this);
    formatLabel_->setBuddy(formats_);
    openVideo_ = new QPushButton(this);
    play_ = new QPushButton(this);
    step_ = new QPushButton(this);
    sourceRow->addWidget(sourceLabel_);
    sourceRow->addWidget(sources_, 1);
    sourceRow->addWidget(formatLabel_);
    sourceRow->addWidget(formats_);
    sourceRow->addWidget(openVideo_);
    sourceRow->addWidget(play_);
    sourceRow->addWidget(step_);
    layout->addLayout(sourceRow);
    noCamera_ = new QLabel(this);
    noCamera_->setWordWrap(true);
    layout->addWidget(noCamera_);

    view_ = new MeasuredView(this);
    layout->addWidget(view_);

    auto* lower = new QHBoxLayout;
    frame_ = new PhotoEdges(this);
    lower->addWidget(frame_, 0, Qt::AlignTop);
    auto* controls = new QGridLayout;
    averageLabel_ = new QLabel(this);
    average_ = new QSpinBox(this);
    average_->setRange(1, measured::MaxAveragedFrames);
    average_->setValue(measured::DefaultAveragedFrames);
    averageLabel_->setBuddy(average_);
    hold_ = new QCheckBox(this);
    freeze_ = new QPushButton(this);
    freeze_->setCheckable(true);
    dark_ = new QPushButton(this);
    clearDark_ = new QPushButton(this);
    lock_ = new QCheckBox(this);
    exposureLabel_ = new QLabel(this);
    exposureTime_ = new QSpinBox(this);
    exposureTime_->setRange(0, MaxExposureMs);
    exposureTime_->setSpecialValueText(QStringLiteral("auto"));
    exposureLabel_->setBuddy(exposureTime_);
    gainLabel_ = new QLabel(this);
    gain_ = new QSpinBox(this);
    gain_->setRange(0, MaxGain);
    gainLabel_->setBuddy(gain_);
    exposureNote_ = new QLabel(this);
    exposureNote_->setWordWrap(true);
    saturation_ = new QLabel(this);
    rate_ = new QLabel(this);
    controls->addWidget(averageLabel_, 0, 0);
    controls->addWidget(average_, 0, 1);
    controls->addWidget(hold_, 0, 2);
    controls->addWidget(freeze_, 0, 3);
    controls->addWidget(dark_, 1, 0);
    controls->addWidget(clearDark_, 1, 1);
    controls->addWidget(lock_, 1, 2, 1, 2);
    controls->addWidget(exposureLabel_, 2, 0);
    controls->addWidget(exposureTime_, 2, 1);
    controls->addWidget(gainLabel_, 2, 2);
    controls->addWidget(gain_, 2, 3);
    controls->addWidget(exposureNote_, 3, 0, 1, 4);
    controls->addWidget(saturation_, 4, 0, 1, 4);
    controls->addWidget(rate_, 5, 0, 1, 4);
    lower->addLayout(controls, 1);

    auto* identification = new QGridLayout;
    referenceLabel_ = new QLabel(this);
    reference_ = new QLineEdit(QString::fromUtf8(measured::FluorescentLampWord.data(), static_cast<qsizetype>(measured::FluorescentLampWord.size())), this);
    referenceLabel_->setBuddy(reference_);
    calibrate_ = new QPushButton(this);
    calibrationText_ = new QLabel(this);
    calibrationText_->setWordWrap(true);
    ranking_ = new QLabel(this);
    ranking_->setTextFormat(Qt::PlainText);
    ranking_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Room for the leader and the ranking, so that the window does not move as they change.
    ranking_->setMinimumHeight((RankingShown + 1) * ranking_->fontMetrics().lineSpacing());
    calibrationText_->setMinimumHeight(2 * calibrationText_->fontMetrics().lineSpacing());
    exposureNote_->setMinimumHeight(3 * exposureNote_->fontMetrics().lineSpacing());
    keep_ = new QPushButton(this);
    identification->addWidget(referenceLabel_, 0, 0);
    identification->addWidget(reference_, 0, 1);
    identification->addWidget(calibrate_, 0, 2);
    identification->addWidget(calibrationText_, 1, 0, 1, 3);
    identification->addWidget(ranking_, 2, 0, 1, 3);
    identification->addWidget(keep_, 3, 2);
    identification->setRowStretch(2, 1);
    lower->addLayout(identification, 1);
    layout->addLayout(lower);

    connect(openVideo_, &QPushButton::clicked, this, &LiveWindow::chooseVideo);
    connect(play_, &QPushButton::clicked, this, &LiveWindow::togglePlaying);
    connect(step_, &QPushButton::clicked, this, &LiveWindow::stepFrame);
    connect(freeze_, &QPushButton::clicked, this, &LiveWindow::toggleFrozen);
    connect(dark_, &QPushButton::clicked, this, &LiveWindow::takeDark);
    connect(clearDark_, &QPushButton::clicked, this, [this] { feed_.clearDark(); });
    connect(calibrate_, &QPushButton::clicked, this, &LiveWindow::calibrate);
    connect(keep_, &QPushButton::clicked, this, &LiveWindow::keep);
    connect(hold_, &QCheckBox::toggled, this, [this](bool on) { feed_.setPeakHold(on); });
    connect(average_, &QSpinBox::valueChanged, this, [this](int frames) { feed_.setAveragedFrames(frames); });
    connect(lock_, &QCheckBox::toggled, this, &LiveWindow::applyCameraControls);
    connect(exposureTime_, &QSpinBox::valueChanged, this, &LiveWindow::applyCameraControls);
    connect(gain_, &QSpinBox::valueChanged, this, &LiveWindow::applyCameraControls);
    connect(frame_, &PhotoEdges::edgesDragged, this, [this](int top, int bottom) { feed_.setBandEdges(top, bottom); });
    connect(sources_, &QComboBox::activated, this, [this](int index) { openCamera(QString::number(index + 1)); });
    connect(formats_, &QComboBox::activated, this, [this] {
        if (camera_) openCamera(QString::number(sources_->currentIndex() + 1));
    });
    // Space freezes and D takes the dark frame wherever the focus is in the window.
    auto* freezeKey = new QShortcut(QKeySequence(Qt::Key_Space), this);
    connect(freezeKey, &QShortcut::activated, this, &LiveWindow::toggleFrozen);
    auto* darkKey = new QShortcut(QKeySequence(Qt::Key_D), this);
    connect(darkKey, &QShortcut::activated, this, &LiveWindow::takeDark);
    // As in the measurement window: Ctrl+R calibrates; K keeps the average.
    auto* calibrateKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(calibrateKey, &QShortcut::activated, this, &LiveWindow::calibrate);
    auto* keepKey = new QShortcut(QKeySequence(Qt::Key_K), this);
    connect(keepKey, &QShortcut::activated, this, &LiveWindow::keep);
    for (QWidget* w : std::initializer_list<QWidget*>{freeze_, dark_, play_, step_, openVideo_, calibrate_, keep_})
        w->setFocusPolicy(Qt::TabFocus);

    for (QVideoSink* sink : {&cameraSink_, &playerSink_})
        connect(sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) { feed_.offer(frame); });
    connect(&feed_, &platform::LiveFeed::updated, this, &LiveWindow::received);
    player_.setVideoSink(&playerSink_);
    capture_.setVideoSink(&cameraSink_);
    connect(&player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        sourceFailed(VideoFailureText(QFileInfo(videoPath_).fileName(), platform::PlayerFailure(text)));
    });
    connect(&player_, &QMediaPlayer::playbackStateChanged, this, [this] { retranslate(); });
    connect(&devices_, &QMediaDevices::videoInputsChanged, this, [this] {
        const bool gone = camera_ && !QMediaDevices::videoInputs().contains(camera_->cameraDevice());
        listCameras();
        if (gone) sourceFailed(tr("The camera was unplugged."));
    });
    connect(&rateTimer_, &QTimer::timeout, this, &LiveWindow::showRates);
    rateTimer_.start(1000);
    // Ranked again only when frames arrived since: a paused video or a frozen average asks nothing new.
    connect(&analysisTimer_, &QTimer::timeout, this, [this] {
        if (!unranked_) return;
        unranked_ = false;
        analyse();
    });
    analysisTimer_.start(AnalysisEveryMs);
    connect(&signals_, &::session::SessionSignals::changed, this, [this](::session::Change change) {
        if (change == ::session::Change::Element || change == ::session::Change::TickedStages ||
            change == ::session::Change::Settings || change == ::session::Change::View)
            redraw();
    });
    sinceFrameShown_.start();
    listCameras();
    retranslate();
    redraw();
}

LiveWindow::~LiveWindow() { stopSources(); }

bool LiveWindow::hasCamera() const { return !QMediaDevices::videoInputs().isEmpty(); }

void LiveWindow::listCameras() {
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    sources_->clear();
    for (const QCameraDevice& camera : cameras) sources_->addItem(camera.description());
    sources_->setEnabled(!cameras.isEmpty());
    formats_->setEnabled(!cameras.isEmpty());
    noCamera_->setVisible(cameras.isEmpty());
    showFormats();
}

void LiveWindow::showFormats() {
    formats_->clear();
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    const int index = sources_->currentIndex();
    if (index < 0 || index >= cameras.size()) return;
    for (const QCameraFormat& format : cameras[index].videoFormats())
        formats_->addItem(tr("%1 x %2, %3 frames/s")
                              .arg(format.resolution().width())
                              .arg(format.resolution().height())
                              .arg(QLocale().toString(format.maxFrameRate(), 'g', 3)));
}

bool LiveWindow::openCamera(const QString& nameOrNumber) {
    const QList<QCameraDevice> cameras = QMediaDevices::videoInputs();
    std::optional<QCameraDevice> chosen;
    bool isNumber = false;
    const int number = nameOrNumber.toInt(&isNumber);
    if (nameOrNumber.isEmpty() && !cameras.isEmpty())
        chosen = QMediaDevices::defaultVideoInput();
    else if (isNumber && number >= 1 && number <= cameras.size())
        chosen = cameras[number - 1];
    else
        for (const QCameraDevice& camera : cameras)
            if (camera.description() == nameOrNumber || camera.id() == nameOrNumber.toUtf8()) chosen = camera;
    if (!chosen || chosen->isNull()) return false;
    const int formatIndex = cameras.indexOf(*chosen) == sources_->currentIndex() ? formats_->currentIndex() : -1;
    stopSources();
    sources_->setCurrentIndex(static_cast<int>(cameras.indexOf(*chosen)));
    if (formatIndex < 0) showFormats();
    camera_ = std::make_unique<QCamera>(*chosen);
    const QList<QCameraFormat> formats = chosen->videoFormats();
    if (formatIndex >= 0 && formatIndex < formats.size()) camera_->setCameraFormat(formats[formatIndex]);
    connect(camera_.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& text) {
        sourceFailed(tr("The camera stopped: %1").arg(text));
    });
    capture_.setCamera(camera_.get());
    cameraId_ = chosen->id();
    cameraName_ = chosen->description();
    live_.ClearCalibration();
    cameraCalibrationPending_ = true;
    sourceStopped_ = false;
    camera_->start();
    feed_.findBandAgain();
    applyCameraControls();
    retranslate();
    return true;
}

void LiveWindow::chooseVideo() {
    //: The patterns in brackets stay as they are.
    const QString path = opener_(this, tr("Open video"), tr("Videos (*.mp4 *.mov *.m4v *.webm *.mkv *.avi);;All files (*)"));
    if (!path.isEmpty()) openVideo(path);
}

void LiveWindow::openVideo(const QString& path) {
    stopSources();
    videoPath_ = path;
    sourceStopped_ = false;
    feed_.findBandAgain();
    player_.setSource(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
    player_.play();
    retranslate();
}

void LiveWindow::stopSources() {
    if (camera_) {
        camera_->stop();
        capture_.setCamera(nullptr);
        camera_.reset();
    }
    player_.stop();
    videoPath_.clear();
}

void LiveWindow::togglePlaying() {
    if (videoPath_.isEmpty()) return;
    if (player_.playbackState() == QMediaPlayer::PlayingState)
        player_.pause();
    else
        player_.play();
}

void LiveWindow::stepFrame() {
    if (videoPath_.isEmpty()) return;
    player_.pause();
    // A frame's length at the video's rate (30 frames/s when it says none).
    const double rate = player_.metaData().value(QMediaMetaData::VideoFrameRate).toDouble();
    const qint64 frameMs = static_cast<qint64>(std::lround(1000.0 / (rate > 0.0 ? rate : 30.0)));
    player_.setPosition(player_.position() + std::max<qint64>(1, frameMs));
}

void LiveWindow::toggleFrozen() {
    frozen_ = !frozen_;
    freeze_->setChecked(frozen_);
    feed_.setFrozen(frozen_);
}

void LiveWindow::takeDark() { feed_.takeDark(); }

void LiveWindow::applyCameraControls() {
    if (!camera_) {
        for (QWidget* w : std::initializer_list<QWidget*>{lock_, exposureTime_, gain_}) w->setEnabled(false);
        exposureNote_->clear();
        return;
    }
    const bool lockable = camera_->isExposureModeSupported(QCamera::ExposureManual);
    const bool timed = camera_->supportedFeatures().testFlag(QCamera::Feature::ManualExposureTime);
    const bool gained = camera_->supportedFeatures().testFlag(QCamera::Feature::IsoSensitivity);
    lock_->setEnabled(lockable);
    exposureTime_->setEnabled(timed);
    gain_->setEnabled(gained);
    if (lockable)
        camera_->setExposureMode(lock_->isChecked() ? QCamera::ExposureManual : QCamera::ExposureAuto);
    if (camera_->isWhiteBalanceModeSupported(QCamera::WhiteBalanceManual))
        camera_->setWhiteBalanceMode(lock_->isChecked() ? QCamera::WhiteBalanceManual : QCamera::WhiteBalanceAuto);
    if (timed) {
        if (exposureTime_->value() > 0)
            camera_->setManualExposureTime(static_cast<float>(exposureTime_->value()) / 1000.0f);
        else
            camera_->setAutoExposureTime();
    }
    if (gained) {
        if (gain_->value() > 0)
            camera_->setManualIsoSensitivity(gain_->value());
        else
            camera_->setAutoIsoSensitivity();
    }
    exposureNote_->setText(lockable || timed
                               ? QString()
                               : tr("This camera cannot lock its exposure: it brightens dim lines and dims bright "
                                    "ones as it pleases, so heights measured with it are not to be trusted."));
}

void LiveWindow::received(const platform::LiveUpdate& update) {
    if (update.Refusal && update.Shown.empty()) return;
    averaged_ = update.Averaged;
    band_ = update.Band;
    if (!update.Frame.Pixels.empty()) {
        lastFrame_ = update.Frame;
        frame_->setPhoto(&lastFrame_, band_);
    }
    if (sinceFrameShown_.elapsed() >= FrameShownEveryMs) {
        feed_.captureFrame();
        sinceFrameShown_.restart();
    }
    live_.Update(update.Shown);
    unranked_ = true;
    if (cameraCalibrationPending_ && camera_ && band_ && !lastFrame_.Pixels.empty()) applyCameraCalibration();
    const auto& share = update.Saturation.Share;
    const bool clipped = share[0] > ClippedWarning || share[1] > ClippedWarning || share[2] > ClippedWarning;
    saturation_->setText(tr("Clipped in the band: red %1, green %2, blue %3")
                             .arg(Percent(share[0]), Percent(share[1]), Percent(share[2])) +
                         (clipped ? QStringLiteral(" — ") + tr("too bright: lower the exposure") : QString()));
    saturation_->setStyleSheet(clipped ? QStringLiteral("color: #c00000;") : QString());
    clearDark_->setEnabled(update.HasDark);
    redraw();
}

void LiveWindow::redraw() {
    QImage image(drawing::BandWidth, drawing::MeasurementPictureRows, QImage::Format_RGB32);
    platform::QtCanvas canvas(image);
    const measured::Measurement* current = live_.Current();
    std::vector<double> columns;
    if (current) {
        columns = session().DrawMeasurementOf(*current, canvas).ColumnSamples;
    } else {
        image.fill(Qt::black);
    }
    view_->setPicture(std::move(image), std::move(columns));
}

void LiveWindow::analyse() {
    if (!live_.Current() || !live_.Calibration()) {
        ranking_->setText(live_.Current() ? tr("Calibrate to see which elements the lamp holds.") : QString());
        return;
    }
    std::optional<catalogue::Failure> failure;
    const measured::Identification* ranking = live_.Identify(failure);
    if (failure) {
        if (failure) reporter_.Report(*failure);
        return;
    }
    if (!ranking) return;
    QString text;
    if (live_.Leader() != 0)
        text = tr("The lamp holds: %1").arg(SymbolAndName(live_.Leader())) + QLatin1Char('\n');
    for (std::size_t i = 0; i < std::min<std::size_t>(RankingShown, ranking->Ranking.size()); ++i) {
        const measured::Candidate& c = ranking->Ranking[i];
        text += QStringLiteral("%1. %2  %3\n")
                    .arg(i + 1)
                    .arg(ElementSymbol(c.Z))
                    .arg(QLocale().toString(c.Score, 'f', 2));
    }
    ranking_->setText(text.trimmed());
}

void LiveWindow::showRates() {
    const std::uint64_t used = feed_.framesUsed(), dropped = feed_.framesDropped();
    rate_->setText(tr("Frames a second: %1 used, %2 dropped").arg(used - lastUsed_).arg(dropped - lastDropped_));
    lastUsed_ = used;
    lastDropped_ = dropped;
}

void LiveWindow::calibrate() {
    if (averaged_.empty() || !band_ || lastFrame_.Pixels.empty()) {
        warn(tr("There is no spectrum to calibrate yet: start a camera or a video first."));
        return;
    }
    const auto lamp = measured::ParseLampReference(reference_->text().toStdString());
    if (!lamp || lamp->Empty()) {
        warn(tr("Unknown element: %1").arg(reference_->text()));
        return;
    }
    std::optional<catalogue::Failure> failure;
    const measured::AutoCalibration result = live_.Calibrate(averaged_, lastFrame_, *band_, *lamp, failure);
    if (failure) {
        if (failure) reporter_.Report(*failure);
        return;
    }
    if (result.Status != measured::AutoStatus::Ok) {
        warn(AutoCalibrationFailureText(result, *lamp));
        return;
    }
    saveCameraCalibration();
    showCalibration();
    redraw();
    analyse();
}

void LiveWindow::applyCameraCalibration() {
    cameraCalibrationPending_ = false;
    const ::session::ShelfContents contents = ::session::ListSavedCalibrations(*shelf_);
    const ::session::ShelvedCalibration* saved =
        ::session::CameraCalibration(contents, cameraId_.toStdString(), lastFrame_.Width, lastFrame_.Height);
    if (!saved) return;
    if (const auto mismatch = live_.ApplySaved(saved->Calibration, averaged_, lastFrame_, *band_)) {
        calibrationText_->setText(tr("This camera's saved calibration does not fit: %1").arg(CalibrationMismatchText(*mismatch)));
        return;
    }
    showCalibration();
    calibrationText_->setText(calibrationText_->text() + QLatin1Char('\n') +
                              tr("(this camera's calibration of %1)").arg(QString::fromStdString(saved->Calibration.Date)));
}

void LiveWindow::saveCameraCalibration() {
    if (cameraId_.isEmpty() || !camera_) return;
    // The live calibration is the session's measurement's now: saved as a photo's is, under the camera's id.
    const ::session::SaveOutcome outcome = ::session::SaveCameraCalibration(
        session(), *shelf_, tr("Live %1").arg(cameraName_).toStdString(),
        QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString(), cameraId_.toStdString());
    if (!outcome.Saved() && !outcome.NothingToSave)
        warn(tr("This camera's calibration was not saved: %1").arg(QString::fromStdString(outcome.WriteError)));
}

void LiveWindow::keep() {
    if (averaged_.empty() || !band_ || lastFrame_.Pixels.empty()) {
        warn(tr("There is no spectrum to keep yet: start a camera or a video first."));
        return;
    }
    live_.Keep(averaged_, lastFrame_, *band_);
    if (kept_) kept_();
}

void LiveWindow::showCalibration() {
    const auto& c = live_.Calibration();
    calibrationText_->setText(c ? tr("Calibrated: %1 nm at the first pixel, %2 nm a pixel")
                                      .arg(QLocale().toString(c->C[0], 'f', 1), QLocale().toString(c->C[1], 'f', 4))
                                : tr("Not calibrated: the graph runs over pixels."));
}

void LiveWindow::sourceFailed(const QString& text) {
    if (sourceStopped_) return;
    sourceStopped_ = true;
    warn(text + QLatin1Char('\n') + tr("The last averaged spectrum is kept."));
    retranslate();
}

void LiveWindow::warn(const QString& text) const {
    dialogs_.MessageBox(text.toStdString(), tr("Live spectroscope").toStdString(), Icon::Warning, Buttons::Ok);
}

void LiveWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        redraw();
    }
    QWidget::changeEvent(event);
}

// F1 opens the window's help section, Esc closes it, as in the other windows.
void LiveWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleWindowKey(*this, event->key(), LiveHelpTopic)) QWidget::keyPressEvent(event);
}

void LiveWindow::closeEvent(QCloseEvent* event) {
    // A closed window does not keep the camera busy.
    stopSources();
    QWidget::closeEvent(event);
}

void LiveWindow::retranslate() {
    setWindowTitle(tr("Live spectroscope"));
    sourceLabel_->setText(tr("Ca&mera:"));
    formatLabel_->setText(tr("&Format:"));
    noCamera_->setText(tr("No camera was found. Film the lamp through the grating with a phone and open the video "
                          "instead."));
    openVideo_->setText(tr("Open &video..."));
    const bool playing = player_.playbackState() == QMediaPlayer::PlayingState;
    play_->setText(playing ? tr("&Pause") : tr("&Play"));
    play_->setEnabled(!videoPath_.isEmpty());
    step_->setText(tr("&Step"));
    step_->setEnabled(!videoPath_.isEmpty());
    averageLabel_->setText(tr("&Average over frames:"));
    hold_->setText(tr("Peak &hold"));
    freeze_->setText(tr("Freeze (Space)"));
    dark_->setText(tr("Dark (D)"));
    dark_->setToolTip(tr("Cover the slit, then press: this is subtracted from every frame after"));
    clearDark_->setText(tr("No dark"));
    lock_->setText(tr("&Lock exposure and white balance"));
    exposureLabel_->setText(tr("Exposure [ms]:"));
    gainLabel_->setText(tr("Gain [ISO]:"));
    referenceLabel_->setText(tr("&Reference:"));
    calibrate_->setText(tr("&Calibrate"));
    calibrate_->setToolTip(tr("Calibrates the averaged spectrum against the reference's lines (Ctrl+R)"));
    keep_->setText(tr("&Keep"));
    keep_->setToolTip(tr("Makes the averaged spectrum an ordinary measurement, with its frame as the photo (K)"));
    view_->setAccessibleName(tr("Live spectrum"));
    frame_->setAccessibleName(tr("Frame with the band's edges"));
    showCalibration();
    showRates();
    applyCameraControls();
}

}  // namespace shell
