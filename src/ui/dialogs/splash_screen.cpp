#include "ui/dialogs/splash_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>

#include "platform/artwork.h"
#include "platform/jpeg_image.h"
#include "platform/qt_canvas.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int SplashWidth = 320;
constexpr int SplashHeight = 200;
constexpr int ProgressMaximum = 100;
constexpr int ProgressStep = ProgressMaximum / 20;

QLabel* OverlayLabel(QWidget* parent, QRect geometry, const QColor& colour) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The style's progress bar costs about half a millisecond a repaint, and the
// scan repaints it twenty times before the main window can show: a flat bar
// painted in one pass keeps start-up quick.
class FlatProgressBar : public QProgressBar {
public:
    explicit FlatProgressBar(QWidget* parent) : QProgressBar(parent) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setTextVisible(false);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QRect frame = rect();
        painter.fillRect(frame, palette().color(QPalette::Base));
        const int span = maximum() - minimum();
        const int filled = span > 0 ? (frame.width() - 4) * (value() - minimum()) / span : 0;
        painter.fillRect(QRect(2, 2, filled, frame.height() - 4), palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawLine(frame.topLeft(), frame.topRight());
        painter.drawLine(frame.topLeft(), frame.bottomLeft());
        painter.setPen(palette().color(QPalette::Light));
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
        painter.drawLine(frame.topRight(), frame.bottomRight());
    }
};

}  // namespace

SplashScreen::SplashScreen(MainWindow& main, OptionsDialog& options, platform::Dialogs& dialogs,
                         SplashEnvironment environment)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      environment_(std::move(environment)) {
    setFont(platform::WindowFont());
    setFixedSize(SplashWidth, SplashHeight);
    picture_ = new QLabel(this);
    picture_->setGeometry(0, 0, SplashWidth + 1, SplashHeight + 1);
    picture_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QString error;
    const QImage picture = platform::LoadJpeg(platform::SplashPicturePath(), &error);
    if (picture.isNull())
        std::fprintf(stderr, "Iridane: splash picture not shown: %s\n", error.toLocal8Bit().constData());
    else
        picture_->setPixmap(QPixmap::fromImage(picture));
    scanningLabel_ = OverlayLabel(this, {96, 164, 273, 20}, Qt::cyan);
    buildLabel_ = OverlayLabel(this, {100, 82, 200, 14}, Qt::red);
    buildLabel_->setAlignment(Qt::AlignRight | Qt::AlignTop);
    progressBar_ = new FlatProgressBar(this);
    progressBar_->setGeometry(96, 136, 201, 17);
    progressBar_->setRange(0, ProgressMaximum);
    progressBar_->setValue(0);
    retranslate();
    run(main, options, dialogs);
}

void SplashScreen::run(MainWindow& main, OptionsDialog& options, platform::Dialogs& dialogs) {
    // The windows were built in Polish, the language they were designed in: a start
    // in Polish keeps their texts as designed until the first switch.
    const Language language = options.readStoredLanguage(environment_.SystemLanguage);
    if (language != InterfaceLanguage()) SetInterfaceLanguage(language);
    if (environment_.ScreenDepth < MinimumTrueColourDepth) {
        const platform::Answer answer = dialogs.MessageBox(
            tr("Your computer is working in 256 or 16 color mode. For proper functioning Iridane needs TrueColor or at "
               "least 15 bit Hi-Color mode (32 thousand colors). Run the program anyway? (Definitely not recommended! "
               "Try changing color setting in Control Panel instead.) ")
                .toStdString(),
            WarningCaption().toStdString(), platform::Icon::Warning, platform::Buttons::YesNo);
        if (answer != platform::Answer::Yes) {
            environment_.Exit(1);
            return;
        }
    }
    buildLabel_->setText(BuildLabel);
    main.setStatusText(scanningLabel_->text());

    if (QScreen* display = main.screen()) move(display->geometry().center() - rect().center());
    show();
    raise();
    // The message loop is not running yet: paint now, so the scan has a window to step.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();

    main.scanCatalogue([this] { stepProgress(); });
    main.setStatusText(tr("OK."));
    stepProgress();
    hide();
    // Never shown again: its picture and its window's buffer go back.
    picture_->clear();
    destroy();

    main.setEnabled(true);
    main.show();
    main.raise();
    main.activateWindow();
}

void SplashScreen::retranslate() {
    setWindowTitle(tr("Loading program..."));
    scanningLabel_->setText(tr("Scanning data file..."));
}

void SplashScreen::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void SplashScreen::stepProgress() {
    ++progressSteps_;
    progressBar_->setValue(std::min(progressBar_->value() + ProgressStep, ProgressMaximum));
    progressBar_->repaint();
}

}  // namespace shell
