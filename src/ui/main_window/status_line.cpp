#include "ui/main_window/status_line.h"
#include "core/drawing/geometry.h"

#include <QAbstractButton>
#include <QTime>
#include <QTimer>

#include "ui/texts.h"

namespace shell {
namespace {

constexpr QRect LineGeometry(0, 421, drawing::BandWidth, 25);
constexpr QRect ClockGeometry(548, 5, 81, 17);
constexpr int ClockRefreshMs = 500;

}  // namespace

StatusLine::StatusLine(QWidget* window) : QLabel(window), clock_(new QLabel(this)), clockTimer_(new QTimer(this)) {
    setGeometry(LineGeometry);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAutoFillBackground(true);
    setIndent(4);
    clock_->setGeometry(ClockGeometry);
    clock_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    clock_->setAlignment(Qt::AlignCenter);
    clock_->setAutoFillBackground(true);
    clock_->hide();
    clockTimer_->setInterval(ClockRefreshMs);
    connect(clockTimer_, &QTimer::timeout, this, &StatusLine::showTime);
}

void StatusLine::setClockVisible(bool visible) {
    if (visible) {
        showTime();
        clockTimer_->start();
    } else {
        clockTimer_->stop();
    }
    clock_->setVisible(visible);
}

void StatusLine::setHints(const std::vector<std::pair<QWidget*, Hint>>& hints) {
    hints_.clear();
    for (const auto& [control, hint] : hints) setHint(control, hint);
}

void StatusLine::retranslateHints() {
    const QHash<QWidget*, Hint> hints = hints_;
    for (auto it = hints.cbegin(); it != hints.cend(); ++it) setHint(it.key(), it.value());
}

void StatusLine::setHint(QWidget* control, Hint hint) {
    hints_.insert(control, hint);
    const QString shortHint = SplitHint(TranslatedHint(hint)).Short;
    control->setToolTip(shortHint);
    // A button that shows only a picture is named for screen readers by its tooltip.
    if (auto* button = qobject_cast<QAbstractButton*>(control); button && button->text().isEmpty())
        button->setAccessibleName(shortHint);
}

void StatusLine::showHintOf(const QWidget* control) {
    QString hint;
    for (const QWidget* owner = control; owner && owner != window(); owner = owner->parentWidget()) {
        // The key is only compared, never used to change the control.
        if (const auto found = hints_.constFind(const_cast<QWidget*>(owner)); found != hints_.cend()) {
            hint = SplitHint(TranslatedHint(*found)).Long;
            break;
        }
    }
    if (hint == hintShown_) return;
    hintShown_ = hint;
    setText(hint);
}

void StatusLine::showTime() { clock_->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss"))); }

}  // namespace shell
