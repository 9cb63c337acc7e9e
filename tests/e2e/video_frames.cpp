// Writes the frames of a film of a fluorescent lamp through a grating, as a
// phone would take it: the same lamp in every frame, new noise in each, the
// band brighter than one noisy frame shows well. The test turns them into
// videos with GStreamer.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#include "measured_samples.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: video-frames FOLDER COUNT\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    constexpr int Mercury = 80;
    for (int i = 0; i < count; ++i) {
        const QString name = QStringLiteral("%1/frame_%2.png").arg(folder).arg(i, 3, 10, QLatin1Char('0'));
        if (!samples::LampPhoto({Mercury}, true, 1, static_cast<unsigned>(100 + i)).save(name, "PNG")) return 1;
    }
    return 0;
}
