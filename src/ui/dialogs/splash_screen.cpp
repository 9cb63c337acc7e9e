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

SplashScreen::SplashScreen()
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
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
}

void SplashScreen::showOn(const QScreen* screen) {
    buildLabel_->setText(BuildLabel);
    if (screen) move(screen->geometry().center() - rect().center());
    show();
    raise();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

void SplashScreen::finish() {
    hide();
    picture_->clear();
    destroy();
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
