#pragma once

#include <QImage>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/measured/measurement.h"

namespace shell {

// The session's picture of the measurement. A click on the graph, on either
// axis, gives the sample position of its column; Left and Right walk the
// peaks, Enter picks the one the walk stands on.
class MeasuredView : public QWidget {
    Q_OBJECT
public:
    explicit MeasuredView(QWidget* parent);
    // The picture to show and the sample position of each column (not-a-number where none).
    void setPicture(QImage picture, std::vector<double> columnSamples);
    const QImage& picture() const { return picture_; }
    const std::vector<double>& columnSamples() const { return columnSamples_; }
    // The samples a click may miss a peak by at column x: a few columns' worth.
    double clickRadius(int x) const;

signals:
    void sampleClicked(double position, double radius);
    void peakStepped(int step);  // -1 left, +1 right on the screen
    void peakPicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage picture_;
    std::vector<double> columnSamples_;
};

// The photo, small, with the band's edges; drag an edge to move it.
class PhotoEdges : public QWidget {
    Q_OBJECT
public:
    explicit PhotoEdges(QWidget* parent);
    void setPhoto(const measured::Photo* photo, const std::optional<measured::Band>& band);

signals:
    void edgesDragged(int top, int bottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    int acrossAt(const QPoint& point) const;
    int edgePosition(int across) const;

    QImage thumbnail_;
    bool portrait_ = false;
    int across_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    int dragging_ = 0;  // 0 none, 1 the top edge, 2 the bottom edge
};

}  // namespace shell
