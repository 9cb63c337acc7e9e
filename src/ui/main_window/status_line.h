#pragma once

#include <QHash>
#include <QLabel>
#include <utility>
#include <vector>


class QTimer;

namespace shell {

// The status line along the bottom of the main window, with the clock at its
// right end (hidden unless the options ask for it). It shows the long part of
// the hint of the control under the mouse; the short part is the tooltip.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* window);

    void setClockVisible(bool visible);
    QLabel* clock() const { return clock_; }

    // A control's hint, the source text of a "short|long" hint in the context
    // "Hint"; its tooltip is set in the interface language.
    using Hint = const char*;
    void setHints(const std::vector<std::pair<QWidget*, Hint>>& hints);
    void setHint(QWidget* control, Hint hint);
    // The tooltips again, after a language switch.
    void retranslateHints();
    // The mouse is over control: a control without a hint shows its parent's,
    // up to the window; the text changes only when the hint in force does.
    void showHintOf(const QWidget* control);

private:
    void showTime();

    QLabel* clock_;
    QTimer* clockTimer_;
    QHash<QWidget*, Hint> hints_;
    QString hintShown_;
};

}  // namespace shell
