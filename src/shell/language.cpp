#include "shell/language.h"

#include <QApplication>

#include "shell/About.h"
#include "shell/Main.h"
#include "shell/Opcje.h"
#include "shell/splash.h"
#include "shell/texts.h"

namespace shell {

void ApplyInterfaceTexts(const InterfaceWindows& windows, int language) {
    QApplication::setApplicationName(QTr(Text::ApplicationTitle, language));
    windows.Main.ApplyTexts(language);
    if (windows.Options) windows.Options->ApplyTexts(language);
    if (windows.About) windows.About->SetLanguage(language);
    if (windows.Splash) windows.Splash->SetLanguage(language);
}

}  // namespace shell
