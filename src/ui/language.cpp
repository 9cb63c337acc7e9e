#include "ui/language.h"

#include <QApplication>

#include "ui/dialogs/about_box.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/splash_screen.h"
#include "ui/texts.h"

namespace shell {

void ApplyInterfaceTexts(const InterfaceWindows& windows, int language) {
    QApplication::setApplicationName(QTr(Text::ApplicationTitle, language));
    windows.Main.applyTexts(language);
    if (windows.Options) windows.Options->applyTexts(language);
    if (windows.About) windows.About->setLanguage(language);
    if (windows.Splash) windows.Splash->setLanguage(language);
}

}  // namespace shell
