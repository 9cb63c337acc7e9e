// Writes the lamps the end-to-end run opens: a photo of a fluorescent lamp
// (mercury and its phosphors) and a mercury lamp's text spectrum.
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "measured_samples.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: measured-samples FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    constexpr int Mercury = 80;
    if (!samples::LampPhoto({Mercury}, true).save(folder + "/lamp.jpg", "JPG", 92)) return 1;
    QFile text(folder + "/lamp.txt");
    if (!text.open(QIODevice::WriteOnly) || text.write(samples::LampTextSpectrum({Mercury})) < 0) return 1;
    return 0;
}
