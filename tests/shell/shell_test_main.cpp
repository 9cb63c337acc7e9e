#include <QApplication>
#include <gtest/gtest.h>

// Widget tests share one application object, on the platform the environment
// chooses (offscreen under CTest).
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
