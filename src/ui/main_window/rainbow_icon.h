#pragma once

#include <QLabel>
#include <QPixmap>
#include <vector>

class QTimer;

namespace shell {

// The rainbow icon of the lower panel: it animates while the mouse moves over
// it (12 frames, one every 100 ms) until stopped, frame 0 at rest; a click, or
// Space while it has the keyboard, asks for the rainbow.
class RainbowIcon : public QLabel {
    Q_OBJECT
public:
    RainbowIcon(std::vector<QPixmap> frames, QWidget* parent);
    void setActive(bool active);
    bool isActive() const;
    int frame() const { return frame_; }
    // What a click does: the keyboard and screen readers press it too.
    void press();

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void showFrame(int frame);

    std::vector<QPixmap> frames_;
    QTimer* timer_;
    int frame_ = 0;
};

}  // namespace shell
