#include "ui/main_window/focus_ring.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QToolButton>

#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"

namespace shell {
namespace {

constexpr int RingWidth = 2;

// Combo boxes, fields and boxes to tick show their own focus. The flat buttons
// do not, and a frame of the strip's own would cover its first and last columns.
bool ShowsNoFocusOfItsOwn(const QWidget* widget) {
    return qobject_cast<const QToolButton*>(widget) || qobject_cast<const RainbowIcon*>(widget) ||
           qobject_cast<const SpectrumStrip*>(widget);
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { follow(now); });
}

void FocusRing::follow(QWidget* focused) {
    if (target_) target_->removeEventFilter(this);
    target_ = focused && parentWidget()->isAncestorOf(focused) && ShowsNoFocusOfItsOwn(focused) ? focused : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    place();
}

void FocusRing::place() {
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    const QRect area(target_->mapTo(parentWidget(), QPoint(0, 0)), target_->size());
    setGeometry(area.adjusted(-RingWidth, -RingWidth, RingWidth, RingWidth));
    show();
    raise();
    update();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), RingWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(RingWidth / 2.0, RingWidth / 2.0, -RingWidth / 2.0, -RingWidth / 2.0));
}

}  // namespace shell
