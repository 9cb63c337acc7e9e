#include "ui/main_window/controls.h"

#include <QFontMetrics>
#include <QLabel>
#include <QToolButton>
#include <QWidget>
#include <algorithm>

#include "platform/qt_canvas.h"

namespace shell {
namespace {

// Below this a text is no longer readable on a classroom screen.
constexpr int SmallestPixelSize = 9;

}  // namespace

void ChainTabOrder(const std::vector<QWidget*>& stops) {
    for (std::size_t i = 1; i < stops.size(); ++i) QWidget::setTabOrder(stops[i - 1], stops[i]);
}

QToolButton* PictureButton(QWidget* parent, platform::Glyph glyph, QRect geometry) {
    QToolButton* button = TextButton(parent, geometry);
    const QPixmap picture = platform::GlyphPixmap(glyph);
    button->setIcon(picture);
    button->setIconSize(picture.size());
    return button;
}

QToolButton* TextButton(QWidget* parent, QRect geometry) {
    auto* button = new QToolButton(parent);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    // Tab reaches it and Space presses it; the window's focus ring shows it.
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLabel* PlainLabel(QWidget* parent, QRect geometry) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    return label;
}

QFont FirstFittingFace(const std::function<bool(const QFont&)>& fits, bool condensed) {
    QFont face = platform::WindowFont();
    if (condensed || !fits(face)) face = platform::CondensedWindowFont();
    while (!fits(face) && face.pixelSize() > SmallestPixelSize) face.setPixelSize(face.pixelSize() - 1);
    return face;
}

QFont FitGroup(QWidget* group, std::initializer_list<Caption> captions, bool condensed) {
    const QFont face = FirstFittingFace(
        [&](const QFont& font) {
            return std::all_of(captions.begin(), captions.end(), [&](const Caption& caption) {
                caption.Control->setFont(font);
                return caption.Control->sizeHint().width() <= caption.RightLimit - caption.Control->x();
            });
        },
        condensed);
    for (QWidget* control : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) control->setFont(face);
    for (const Caption& caption : captions) {
        QWidget* control = caption.Control;
        const int wanted = std::min(control->sizeHint().width(), caption.RightLimit - control->x());
        control->resize(std::max(wanted, control->width()), control->height());
    }
    return face;
}

void FitWrappedText(QLabel* label) {
    const QRect room = label->contentsRect();
    label->setFont(FirstFittingFace([&](const QFont& font) {
        return QFontMetrics(font).boundingRect(room, Qt::TextWordWrap, label->text()).height() <= room.height();
    }));
}

}  // namespace shell
