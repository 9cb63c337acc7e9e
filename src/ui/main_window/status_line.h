#pragma once

#include <QHash>
#include <QLabel>
#include <utility>
#include <vector>

#include "ui/texts.h"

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

    // The hints in force replaced by these, tooltips set in the language given.
    void setHints(const std::vector<std::pair<QWidget*, Text>>& hints, int language);
    void setHint(QWidget* control, Text hint, int language);
    // The mouse is over control: a control without a hint shows its parent's,
    // up to the window; the text changes only when the hint in force does.
    void showHintOf(const QWidget* control, int language);

private:
    void showTime();

    QLabel* clock_;
    QTimer* clockTimer_;
    QHash<const QWidget*, Text> hints_;
    QString hintShown_;
};

}  // namespace shell
