#include "ui/windows/measured_views.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/drawing/geometry.h"
#include "core/drawing/measurement_picture.h"

namespace shell {
namespace {

constexpr int Width = drawing::BandWidth;  // the main window's, so that a column is the same wavelength
constexpr int ThumbnailWidth = 240;
constexpr int ThumbnailHeight = 120;
constexpr int EdgeGrab = 4;  // pixels of the thumbnail within which a press takes an edge
constexpr double ClickColumns = 4.0;  // a click takes a peak this many columns away
constexpr double MinClickSamples = 3.0;
const QColor EdgeColour(255, 255, 0);

}  // namespace

MeasuredView::MeasuredView(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, drawing::MeasurementPictureRows);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void MeasuredView::setPicture(QImage picture, std::vector<double> columnSamples) {
    picture_ = std::move(picture);
    columnSamples_ = std::move(columnSamples);
    update();
}

double MeasuredView::clickRadius(int x) const {
    const auto at = [&](int column) { return columnSamples_[static_cast<std::size_t>(column)]; };
    const int n = static_cast<int>(columnSamples_.size());
    double perColumn = 0.0;
    if (x + 1 < n && std::isfinite(at(x + 1)) && std::isfinite(at(x))) perColumn = std::abs(at(x + 1) - at(x));
    else if (x > 0 && std::isfinite(at(x - 1)) && std::isfinite(at(x))) perColumn = std::abs(at(x) - at(x - 1));
    return std::max(MinClickSamples, ClickColumns * perColumn);
}

void MeasuredView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, picture_);
}

void MeasuredView::mousePressEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (event->button() != Qt::LeftButton || x < 0 || static_cast<std::size_t>(x) >= columnSamples_.size() ||
        event->position().y() < drawing::MeasurementBandRows)
        return;
    const double position = columnSamples_[static_cast<std::size_t>(x)];
    if (std::isfinite(position)) emit sampleClicked(position, clickRadius(x));
}

void MeasuredView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left: emit peakStepped(-1); return;
    case Qt::Key_Right: emit peakStepped(1); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit peakPicked(); return;
    default: QWidget::keyPressEvent(event);
    }
}

PhotoEdges::PhotoEdges(QWidget* parent) : QWidget(parent) {
    setFixedSize(ThumbnailWidth, ThumbnailHeight);
    setMouseTracking(true);
}

void PhotoEdges::setPhoto(const measured::Photo* photo, const std::optional<measured::Band>& band) {
    if (photo == nullptr || !band) {
        thumbnail_ = QImage();
        hide();
        return;
    }
    const QImage image(photo->Pixels.data(), photo->Width, photo->Height, static_cast<qsizetype>(photo->Stride),
                       QImage::Format_RGB888);
    thumbnail_ = image.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
    portrait_ = band->Portrait;
    across_ = band->Across;
    top_ = band->Top;
    bottom_ = band->Bottom;
    show();
    update();
}

double PhotoEdges::scale() const {
    const int full = portrait_ ? thumbnail_.width() : thumbnail_.height();
    return across_ > 0 ? static_cast<double>(full) / across_ : 1.0;
}

int PhotoEdges::acrossAt(const QPoint& point) const {
    const double s = scale();
    const int position = portrait_ ? point.x() : point.y();
    return std::clamp(static_cast<int>(position / s), 0, across_);
}

int PhotoEdges::edgePosition(int across) const { return static_cast<int>(across * scale()); }

void PhotoEdges::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (thumbnail_.isNull()) return;
    painter.drawImage(0, 0, thumbnail_);
    painter.setPen(QPen(EdgeColour, 1, Qt::DashLine));
    for (const int edge : {top_, bottom_}) {
        const int p = edgePosition(edge);
        if (portrait_)
            painter.drawLine(p, 0, p, thumbnail_.height() - 1);
        else
            painter.drawLine(0, p, thumbnail_.width() - 1, p);
    }
}

void PhotoEdges::mousePressEvent(QMouseEvent* event) {
    const int position = portrait_ ? event->pos().x() : event->pos().y();
    if (std::abs(position - edgePosition(top_)) <= EdgeGrab)
        dragging_ = 1;
    else if (std::abs(position - edgePosition(bottom_)) <= EdgeGrab)
        dragging_ = 2;
}

void PhotoEdges::mouseMoveEvent(QMouseEvent* event) {
    const int position = portrait_ ? event->pos().x() : event->pos().y();
    const bool nearEdge = std::abs(position - edgePosition(top_)) <= EdgeGrab ||
                          std::abs(position - edgePosition(bottom_)) <= EdgeGrab;
    setCursor(dragging_ != 0 || nearEdge ? (portrait_ ? Qt::SizeHorCursor : Qt::SizeVerCursor) : Qt::ArrowCursor);
    if (dragging_ == 0) return;
    (dragging_ == 1 ? top_ : bottom_) = acrossAt(event->pos());
    update();
}

void PhotoEdges::mouseReleaseEvent(QMouseEvent*) {
    if (dragging_ == 0) return;
    dragging_ = 0;
    emit edgesDragged(std::min(top_, bottom_), std::max(top_, bottom_));
}

}  // namespace shell
