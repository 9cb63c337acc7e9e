#pragma once

namespace shell {

class MainWindow;
class OptionsDialog;
class AboutBox;
class SplashScreen;

// The four windows whose control texts follow the interface language; any but
// the main window may be missing (not created yet, or gone at the end of the run).
struct InterfaceWindows {
    MainWindow& Main;
    OptionsDialog* Options = nullptr;
    AboutBox* About = nullptr;
    SplashScreen* Splash = nullptr;
};

// The texts half of a language switch: every caption, hint, item and title of
// the four windows and the application's title, in the language given
// (0 Polish, any other English). The name list keeps the current element.
void ApplyInterfaceTexts(const InterfaceWindows& windows, int language);

}  // namespace shell
