#include <QApplication>
#include <QWidget>

// The yardstick for the start-up benchmark: a Qt program that maps one
// window of the main window's client size and does nothing else.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Minimal window"));
    window.setFixedSize(632, 446);
    window.show();
    return application.exec();
}
