#include <QApplication>
#include <gtest/gtest.h>

#include "ui/language.h"
#include "ui/texts.h"

namespace {

// Every test starts in Polish, the language the windows were designed in, as
// the program does before it reads the stored language.
class PolishAtEachStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { shell::SetInterfaceLanguage(shell::Language::Polish); }
};

}  // namespace

// Widget tests share one application object, on the platform the environment
// chooses (offscreen under CTest).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // CTest's test discovery runs the binary without the tests' environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(shell::ApplicationTitle);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PolishAtEachStart);
    return RUN_ALL_TESTS();
}
