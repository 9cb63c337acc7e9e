#pragma once

#include <QImage>
#include <QWidget>
#include <memory>
#include <optional>

#include "core/drawing/canvas.h"
#include "core/drawing/geometry.h"
#include "core/drawing/rainbow.h"
#include "core/drawing/spectrum.h"
#include "core/inspection/line_cursor.h"
#include "core/view/axis.h"

namespace session {
class Session;
}

namespace shell {

// The band of the spectrum and its ruler, between the tool bar and the lower
// panel. Every pass goes at once into a backing image, as on a classic window
// canvas; paintEvent only copies that image to the screen. The strip keeps
// the column accumulators of the last spectrum pass, draws the inverted
// selection mark as the left button drags, and reports the column under the
// mouse or under the keyboard's line cursor (Left/Right to the next column
// with lines, Home/End, Enter zooms about it).
class SpectrumStrip : public QWidget {
    Q_OBJECT
public:
    // Where the main window has it, between its tool bar and lower panel.
    static const QRect MainGeometry;

    // The session whose view's selection the left button and Enter set; it
    // outlives the strip. Without one the strip only shows and describes its lines.
    SpectrumStrip(::session::Session* session, QWidget* window, QRect geometry = MainGeometry);
    ~SpectrumStrip() override;

    // The strip's own layout for the drawing passes, with the ruler of that height.
    drawing::Geometry layout(int rulerHeight) const;
    // A pass drawn into this strip's canvas (the session's or a comparison row's): its columns and ruler.
    void showPass(const drawing::Columns& columns, const drawing::RulerInput& ruler, view::Units units);
    drawing::Canvas& canvas() const { return *canvas_; }
    // A rainbow leaves no line for the cursor.
    void forgetLines();
    // Another element: the line the cursor stood on is gone.
    void clearLineCursor();
    // The text a screen reader speaks for the strip; an accessibility event on each change.
    void setDescription(const QString& text);

    // The column of the line the cursor follows; drawn only while the strip has the keyboard.
    std::optional<int> lineCursor() const { return cursor_.Column(); }

    const drawing::Columns& columns() const { return *shown_; }
    const QImage& image() const { return image_; }

signals:
    // The mouse moved over column x, 0 < x < width, x an accumulator's index.
    void hovered(int x);
    // Enter on the line cursor: the view's selection is that point, for a zoom-in about it.
    void zoomRequested();
    // The right button or the menu key asks for the strip's menu at this point of the screen.
    void menuRequested(const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    int selectionRow() const;
    void moveCursor(std::optional<int> column);
    // Every pass: the cursor onto its line's new column, or cleared.
    void followLine(const drawing::RulerInput& ruler, view::Units units);

    ::session::Session* session_;
    QImage image_;
    std::unique_ptr<drawing::Canvas> canvas_;
    std::unique_ptr<drawing::Columns> columns_;  // empty ones, before a pass and after a rainbow
    const drawing::Columns* shown_;               // those of the last pass shown
    drawing::RulerInput ruler_;  // of the last pass, to wipe a selection mark with
    inspection::LineCursor cursor_;  // the keyboard's
    view::Units units_ = view::Units::Nanometres;  // of the last pass
};

}  // namespace shell
