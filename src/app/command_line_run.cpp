#include "app/command_line_run.h"

#include <QImage>
#include <algorithm>
#include <cstdio>

#include "core/drawing/lamp_colour.h"
#include "core/settings/settings.h"
#include "core/version.h"
#include "export/atomic_file.h"
#include "export/lines_csv.h"
#include "export/picture.h"
#include "platform/qt_canvas.h"
#include "session/catalogue_reporter.h"
#include "session/qt_environment.h"
#include "session/session.h"

namespace shell {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "iridane: %s\n", message.c_str());
    return ExitFailure;
}

}  // namespace

int RunCommandLine(const CommandLine& line, const StartupEnvironment& environment,
                   const platform::KeyValueStore& store) {
    Settings settings;
    RestoreSettings(settings, store);
    if (line.ScaleUnits) settings.ScaleUnits = *line.ScaleUnits;
    if (line.ScaleType) {
        settings.LogScale = *line.ScaleType != 0;
        if (*line.ScaleType != 0) settings.LogType = *line.ScaleType == 1 ? 0 : 1;
    }
    settings.AbsorptionView = line.Absorption;

    ::session::Session session(settings, {environment.CatalogPath, environment.CataloguePlacesLooked},
                             ::session::QtEnvironment());
    const auto failed = [&](const catalogue::Failure& failure) {
        return Fail(CatalogueFailureLine(failure, environment.CatalogPath, environment.CataloguePlacesLooked)
                        .toStdString());
    };
    if (const auto failure = session.ScanCatalogue({})) return failed(*failure);
    if (const auto failure = session.SetElement(line.Z)) return failed(*failure);
    session.SetStages(line.Stages);

    if (line.Job == CommandLine::Task::LampColour) {
        const std::optional<drawing::Rgb> colour = drawing::LampColourOfStages(session.Lines(), line.Stages);
        std::printf("%s\n", colour ? drawing::HexColourText(*colour).c_str() : "none");
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? ExitDone : Fail("standard output: write failed");
    }

    session.SetExposure(line.Exposure);
    session.SetColouring(!line.ColouringOff);
    QImage band(drawing::BandWidth, drawing::BandHeight, QImage::Format_RGB32);
    band.fill(Qt::black);
    platform::QtCanvas canvas(band);
    drawing::Geometry layout;
    layout.StripTop = 0;
    layout.StripBottom = drawing::BandHeight;
    session.AttachCanvas(&canvas, layout);
    session.ShowVisibleSpectrum();
    if (line.From || line.To)
        session.ShowRange(line.From.value_or(session.View().ViewLeft), line.To.value_or(session.View().ViewRight));
    if (!(session.View().ViewRight > session.View().ViewLeft)) {
        std::fprintf(stderr, "iridane: %s\n", ToMustBeAboveFrom().c_str());
        return ExitBadCommandLine;
    }

    const QString path = QString::fromLocal8Bit(line.File.c_str());
    const QString element = exporting::EnglishElementText(line.Z);
    QString error;
    if (line.Job == CommandLine::Task::ExportPng) {
        error = exporting::WritePicture(
            path, exporting::SpectrumPicture(band, 1.0),
            exporting::PictureTextsOf(session, element, QStringLiteral("Iridane ") + QString::fromLatin1(version::Short)));
    } else {
        std::vector<catalogue::SpectralLine> rows = exporting::LinesDrawn(
            {session.Lines(), session.TickedStages(), session.View().ViewLeft, session.View().ViewRight,
             session.Units(), true});
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Wavelength < b.Wavelength; });
        error = exporting::WriteAtomically(path, exporting::LinesCsv(rows, session.Units(), element));
    }
    if (!error.isEmpty()) return Fail(line.File + ": " + error.toStdString());
    return ExitDone;
}

}  // namespace shell
