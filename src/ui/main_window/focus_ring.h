#pragma once

#include <QPointer>
#include <QWidget>

namespace shell {

// The keyboard focus of the flat buttons and the spectrum strips, which show
// none of their own: a ring in the palette's highlight colour just outside the
// control that has the keyboard, so that it covers none of a strip's columns
// (a side beyond the window's edge is not drawn). It takes no mouse events.
class FocusRing : public QWidget {
    Q_OBJECT
public:
    explicit FocusRing(QWidget* window);

    // The control the ring surrounds, null while the focus is elsewhere.
    QWidget* target() const { return target_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QWidget* focused);
    void place();

    QPointer<QWidget> target_;
};

}  // namespace shell
