#pragma once

#include <QApplication>

namespace testing_support {

// The one application object of a test executable, made on first use so that
// every test file of the executable can ask for it. It is never destroyed:
// pixmaps and fonts still alive at exit must not outlive it.
inline QApplication& QtApp() {
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

}  // namespace testing_support
