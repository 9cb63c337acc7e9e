#include "ui/main_window/rainbow_icon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTimer>
#include <utility>

namespace shell {
namespace {

constexpr int AnimationStepMs = 100;

}  // namespace

RainbowIcon::RainbowIcon(std::vector<QPixmap> frames, QWidget* parent)
    : QLabel(parent), frames_(std::move(frames)), timer_(new QTimer(this)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    timer_->setInterval(AnimationStepMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (!frames_.empty()) showFrame((frame_ + 1) % static_cast<int>(frames_.size()));
    });
    showFrame(0);
}

void RainbowIcon::setActive(bool active) {
    if (active) {
        if (!timer_->isActive()) timer_->start();
        return;
    }
    timer_->stop();
    showFrame(0);
}

bool RainbowIcon::isActive() const { return timer_->isActive(); }

void RainbowIcon::showFrame(int frame) {
    frame_ = frame;
    if (frame < static_cast<int>(frames_.size())) setPixmap(frames_[static_cast<std::size_t>(frame)]);
}

void RainbowIcon::mouseMoveEvent(QMouseEvent* event) {
    setActive(true);
    event->accept();  // the panel underneath would stop it again
}

void RainbowIcon::press() { emit clicked(); }

void RainbowIcon::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) press();
}

void RainbowIcon::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Select) {
        press();
        return;
    }
    QLabel::keyPressEvent(event);
}

// The focus is shown as a button shows it, over the picture's rim.
void RainbowIcon::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

}  // namespace shell
