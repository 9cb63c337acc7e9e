#pragma once

#include <QLabel>
#include <QPixmap>
#include <vector>

class QTimer;

namespace shell {

// The rainbow icon of the lower panel: it animates while the mouse moves over
// it (12 frames, one every 100 ms) until stopped, frame 0 at rest; a click asks
// for the rainbow.
class RainbowIcon : public QLabel {
    Q_OBJECT
public:
    RainbowIcon(std::vector<QPixmap> frames, QWidget* parent);
    void setActive(bool active);
    bool isActive() const;
    int frame() const { return frame_; }

signals:
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void showFrame(int frame);

    std::vector<QPixmap> frames_;
    QTimer* timer_;
    int frame_ = 0;
};

}  // namespace shell
