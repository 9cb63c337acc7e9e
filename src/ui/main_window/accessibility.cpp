#include "ui/main_window/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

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

QAccessibleInterface* ShellAccessible(const QString&, QObject* object) {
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
