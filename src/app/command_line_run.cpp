#include "app/command_line_run.h"

#include <QCoreApplication>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "core/drawing/lamp_colour.h"
#include "core/measured/csv_rows.h"
#include "core/settings/settings.h"
#include "core/version.h"
#include "core/view/axis.h"
#include "export/atomic_file.h"
#include "export/lines_csv.h"
#include "export/picture.h"
#include "platform/measured_file.h"
#include "platform/qt_canvas.h"
#include "platform/video.h"
#include "session/catalogue_reporter.h"
#include "session/qt_environment.h"
#include "session/session.h"
#include "ui/measurement_messages.h"
#include "ui/video_messages.h"

namespace shell {
namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "iridane: %s\n", message.c_str());
    return ExitFailure;
}

bool PrintAll(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

// --peaks and --identify: the measurement opened, calibrated as the options say, then printed.
int RunMeasurement(const CommandLine& line, ::session::Session& session,
                   const std::function<int(const catalogue::Failure&)>& failed) {
    const QString path = QString::fromLocal8Bit(line.Spectrum.c_str());
    if (platform::LooksLikeVideo(path)) {
        auto averaged = platform::AverageVideo(path, line.Frames, line.StartSeconds);
        if (const auto* failure = std::get_if<platform::VideoFailure>(&averaged))
            return Fail(VideoFailureText(path, *failure).toStdString());
        session.SetMeasurement(std::move(std::get<measured::Measurement>(averaged)), line.Spectrum);
    } else {
        if (line.VideoOptions) {
            const QString text = QCoreApplication::translate("CommandLine", "%1: not a video; --frames and --start apply to videos");
            std::fprintf(stderr, "iridane: %s\n", text.arg(path).toLocal8Bit().constData());
            return ExitBadCommandLine;
        }
        auto opened = platform::OpenMeasurement(path);
        if (const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened))
            return Fail(MeasuredFileFailureText(path, *failure).toStdString());
        session.SetMeasurement(std::move(std::get<measured::Measurement>(opened)), line.Spectrum);
    }
    const measured::Measurement& measurement = *session.Measurement();
    if (measurement.InPixels() && line.CalibrateWith.empty() && !line.Calibration) {
        std::fprintf(stderr, "iridane: %s\n", NeedsCalibrationText(path).toLocal8Bit().constData());
        return ExitBadCommandLine;
    }
    if (!measurement.InPixels() && (!line.CalibrateWith.empty() || line.Calibration)) {
        const QString text = QCoreApplication::translate(
            "CommandLine", "%1: the spectrum is in nm already; --calibrate-with and --calibration apply to photos and "
                           "pixel columns");
        std::fprintf(stderr, "iridane: %s\n", text.arg(path).toLocal8Bit().constData());
        return ExitBadCommandLine;
    }
    if (line.Calibration) {
        measured::Polynomial polynomial;
        polynomial.C = *line.Calibration;
        if (!session.SetCalibration(polynomial))
            return Fail(line.Spectrum + ": " + FitFailureText(measured::FitStatus::NotMonotonic).toStdString());
    } else if (!line.CalibrateWith.empty()) {
        std::optional<catalogue::Failure> failure;
        const measured::AutoCalibration result = session.CalibrateMeasurement(line.CalibrateWith, failure);
        if (failure) return failed(*failure);
        if (result.Status != measured::AutoStatus::Ok)
            return Fail(line.Spectrum + ": " + AutoCalibrationFailureText(result).toStdString());
    }

    std::string text;
    if (line.Job == CommandLine::Task::Peaks) {
        text = measured::PeakCsvHeader() + '\n';
        for (const measured::MeasuredPeak& peak : measurement.PlacedPeaks()) text += measured::PeakCsvRow(peak) + '\n';
    } else {
        std::optional<catalogue::Failure> failure;
        const measured::Identification* identification = session.IdentifyMeasurement(failure);
        if (failure) return failed(*failure);
        text = measured::CandidateCsvHeader() + '\n';
        const std::size_t shown = std::min(identification->Ranking.size(), static_cast<std::size_t>(line.Top));
        for (std::size_t i = 0; i < shown; ++i)
            text += measured::CandidateCsvRow(i + 1, identification->Ranking[i], identification->PeakCount) + '\n';
    }
    return PrintAll(text) ? ExitDone : Fail("standard output: write failed");
}

}  // namespace

int RunCommandLine(const CommandLine& line, const StartupEnvironment& environment,
                   const KeyValueStore& store) {
    Settings settings;
    RestoreSettings(settings, store);
    if (line.ScaleUnits) settings.ScaleUnits = *line.ScaleUnits;
    if (line.ScaleType) view::WriteScaleSettings(*line.ScaleType, settings.LogScale, settings.LogBase);
    settings.AbsorptionView = line.Absorption;

    ::session::Session session(settings, {environment.CatalogPath, environment.CataloguePlacesLooked},
                             ::session::QtEnvironment());
    const auto failed = [&](const catalogue::Failure& failure) {
        return Fail(CatalogueFailureLine(failure, environment.CatalogPath, environment.CataloguePlacesLooked)
                        .toStdString());
    };
    if (const auto failure = session.ScanCatalogue({})) return failed(*failure);
    if (line.Job == CommandLine::Task::Peaks || line.Job == CommandLine::Task::Identify)
        return RunMeasurement(line, session, failed);
    if (const auto failure = session.SetElement(line.Z)) return failed(*failure);
    session.SetStages(line.Stages);

    if (line.Job == CommandLine::Task::LampColour) {
        const std::optional<drawing::Rgb> colour = drawing::LampColourOfStages(session.Lines(), line.Stages);
        return PrintAll(std::string(colour ? drawing::HexColourText(*colour) : "none") + '\n')
                   ? ExitDone
                   : Fail("standard output: write failed");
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
