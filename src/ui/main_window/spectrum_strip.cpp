#include "ui/main_window/spectrum_strip.h"

#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "core/drawing/ruler.h"
#include "core/inspection/line_cursor.h"
#include "platform/qt_canvas.h"
#include "core/view/navigation.h"
#include "session/session.h"

namespace shell {
namespace {

const drawing::Rgb SelectionPen{128, 0, 128};
// The cursor's mark: a triangle pointing up at its column from the ruler's top rows.
constexpr int CursorMarkHeight = 7;
const QColor CursorMarkColour(255, 255, 255);

}  // namespace

const QRect SpectrumStrip::MainGeometry(0, drawing::BandTop, drawing::BandWidth, drawing::BandHeight);

SpectrumStrip::SpectrumStrip(::session::Session* session, QWidget* window, QRect geometry)
    : QWidget(window),
      session_(session),
      image_(geometry.size(), QImage::Format_RGB32),
      columns_(std::make_unique<drawing::Columns>()),
      shown_(columns_.get()) {
    setGeometry(geometry);
    setFixedSize(geometry.size());  // its passes fill no more columns than the accumulators hold
    image_.fill(Qt::black);
    canvas_ = std::make_unique<platform::QtCanvas>(image_);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ruler_.Layout = layout(view::ViewState{}.RulerHeight);
}

SpectrumStrip::~SpectrumStrip() = default;

drawing::Geometry SpectrumStrip::layout(int rulerHeight) const {
    drawing::Geometry geometry;
    geometry.ClientWidth = width();
    geometry.StripTop = 0;
    geometry.StripBottom = height();
    geometry.RulerHeight = rulerHeight;
    return geometry;
}

void SpectrumStrip::showPass(const drawing::Columns& columns, const drawing::RulerInput& ruler, view::Units units) {
    shown_ = &columns;
    ruler_ = ruler;
    followLine(ruler, units);
}

void SpectrumStrip::followLine(const drawing::RulerInput& ruler, view::Units units) {
    units_ = units;
    cursor_.Follow(*shown_, ruler, units);
    update();
}

void SpectrumStrip::forgetLines() {
    for (drawing::SpectrumColumn& column : *columns_) column.IntensitySum = 0;
    shown_ = columns_.get();
    clearLineCursor();
}

void SpectrumStrip::clearLineCursor() {
    cursor_.Clear();
    update();
}

// Qt tells screen readers of the change itself: one event a move.
void SpectrumStrip::setDescription(const QString& text) { setAccessibleDescription(text); }

// The cursor's mark lies over the image, which keeps the pass as drawn; the
// window's focus ring shows the focus outside the strip.
void SpectrumStrip::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
    if (cursor_.Column() && hasFocus()) {
        const int x = *cursor_.Column();
        const int top = height() - ruler_.Layout.RulerHeight + 1;
        const QPoint mark[] = {{x, top}, {x - CursorMarkHeight / 2, top + CursorMarkHeight},
                               {x + CursorMarkHeight / 2, top + CursorMarkHeight}};
        painter.setPen(CursorMarkColour);
        painter.setBrush(CursorMarkColour);
        painter.drawPolygon(mark, 3);
    }
}

void SpectrumStrip::moveCursor(std::optional<int> column) {
    if (!column) return;
    cursor_.PlaceAt(*shown_, column, units_);
    update();
    emit hovered(*column);
}

void SpectrumStrip::keyPressEvent(QKeyEvent* event) {
    const drawing::Columns& columns = *shown_;
    switch (event->key()) {
    case Qt::Key_Left:
        moveCursor(inspection::NextLineColumnLeft(columns, cursor_.Column().value_or(drawing::ColumnCount)));
        break;
    case Qt::Key_Right:
        moveCursor(inspection::NextLineColumnRight(columns, cursor_.Column().value_or(-1)));
        break;
    case Qt::Key_Home:
        moveCursor(inspection::FirstLineColumn(columns));
        break;
    case Qt::Key_End:
        moveCursor(inspection::LastLineColumn(columns));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!cursor_.Column() || !session_) return;
        // A press and a release on one point: the zoom about a clicked point.
        session_->PressSelection(*cursor_.Column());
        session_->ReleaseSelection(*cursor_.Column());
        emit zoomRequested();
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void SpectrumStrip::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void SpectrumStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int SpectrumStrip::selectionRow() const { return height() - view::SelectionRowOffset; }

// Only the left button selects; the right one opens the menu.
void SpectrumStrip::mousePressEvent(QMouseEvent* event) {
    if (!session_ || event->button() != Qt::LeftButton) return;
    if (session_->PressSelection(event->position().x())) {
        drawing::DrawRuler(ruler_, *canvas_);
        update();
    }
    canvas_->SetPenColor(SelectionPen);
    canvas_->SetPenMode(drawing::PenMode::Invert);
    canvas_->MoveTo(static_cast<int>(session_->View().SelectionStart), selectionRow());
}

void SpectrumStrip::mouseMoveEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (x <= 0 || x >= width() || x >= static_cast<int>(shown_->size())) return;
    emit hovered(x);
    if (session_ && session_->View().SelectionDragging) {
        canvas_->LineTo(x, selectionRow());
        update();
    }
}

void SpectrumStrip::mouseReleaseEvent(QMouseEvent* event) {
    if (!session_ || event->button() != Qt::LeftButton) return;
    const double x = event->position().x();
    canvas_->LineTo(static_cast<int>(std::max(x, 0.0)), selectionRow());
    session_->ReleaseSelection(x);
    canvas_->SetPenMode(drawing::PenMode::Copy);
    update();
}

void SpectrumStrip::contextMenuEvent(QContextMenuEvent* event) {
    if (session_ && session_->View().SelectionDragging) return;
    emit menuRequested(event->globalPos());
    event->accept();
}

}  // namespace shell
