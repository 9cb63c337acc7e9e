#include "ui/main_window/accessibility.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QButtonGroup>

#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"

namespace shell {
namespace {

// A plain widget is a "filler" to AT-SPI, which readers skip.
class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(QWidget* strip) : QAccessibleWidget(strip, QAccessible::StaticText) {}
};

class RainbowAccessible : public QAccessibleWidget {
public:
    explicit RainbowAccessible(RainbowIcon* icon) : QAccessibleWidget(icon, QAccessible::Button), icon_(icon) {}

    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            icon_->press();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    RainbowIcon* icon_;
};

// Buttons of an exclusive group (visible or full spectrum) are one choice: radio buttons to a reader.
class ChoiceAccessible : public QAccessibleWidget {
public:
    explicit ChoiceAccessible(QAbstractButton* button) : QAccessibleWidget(button, QAccessible::RadioButton), button_(button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button_->isChecked();
        return state;
    }
    QStringList actionNames() const override { return QStringList{pressAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& action) override {
        if (action == pressAction())
            button_->click();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    QAbstractButton* button_;
};

bool IsExclusiveChoice(QObject* object) {
    auto* button = qobject_cast<QAbstractButton*>(object);
    return button && button->group() && button->group()->exclusive();
}

// A window built on a plain QWidget is a "filler" to AT-SPI, not a window a reader announces.
bool IsPlainWindow(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && widget->isWindow() && widget->metaObject()->superClass() == &QWidget::staticMetaObject;
}

QAccessibleInterface* ShellAccessible(const QString&, QObject* object) {
    if (IsExclusiveChoice(object)) return new ChoiceAccessible(static_cast<QAbstractButton*>(object));
    if (IsPlainWindow(object)) return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    if (auto* strip = qobject_cast<SpectrumStrip*>(object)) return new StripAccessible(strip);
    if (auto* icon = qobject_cast<RainbowIcon*>(object)) return new RainbowAccessible(icon);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() {
    static const bool installed = [] {
        QAccessible::installFactory(ShellAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace shell
