#pragma once

#include <QFont>
#include <QRect>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/artwork.h"

class QLabel;
class QToolButton;
class QWidget;

namespace shell {

// The main window's flat buttons: raised only under the mouse, reached by Tab.
// Tab visits the controls in this order, whatever order they were made in.
void ChainTabOrder(const std::vector<QWidget*>& stops);

QToolButton* PictureButton(QWidget* parent, platform::Glyph glyph, QRect geometry);
QToolButton* TextButton(QWidget* parent, QRect geometry);
QLabel* PlainLabel(QWidget* parent, QRect geometry);

// The layout's widths were measured for a narrower font: a caption grows into
// the free space up to its right limit (the next control).
struct Caption {
    QWidget* Control;
    int RightLimit;
};
// The first of the window font (unless condensed), its condensed face and
// smaller sizes of that face in which fits() holds; the smallest readable size
// when none does.
QFont FirstFittingFace(const std::function<bool(const QFont&)>& fits, bool condensed = false);
// One face for a whole group: the first in which every caption fits its room.
// Every control of the group takes it, and each caption its room.
QFont FitGroup(QWidget* group, std::initializer_list<Caption> captions, bool condensed = false);

// A word-wrapped label keeps its box: the first of the window font, its
// condensed face and smaller sizes of that face in which the whole text fits.
void FitWrappedText(QLabel* label);

}  // namespace shell
