#include "app/command_line_run.h"

#include "app/command_line_light.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>

#include "core/drawing/lamp_colour.h"
#include "core/measured/csv_rows.h"
#include "core/measured/saved_calibration.h"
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
#include "session/saved_calibrations.h"
#include "session/session.h"
#include "ui/element_names.h"
#include "ui/measurement_messages.h"
#include "ui/video_messages.h"

namespace shell {

int Fail(const std::string& message) {
    std::fprintf(stderr, "iridane: %s\n", message.c_str());
    return ExitFailure;
}

bool PrintAll(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout);
}

std::optional<int> OpenCalibrated(const std::string& spectrum, const CommandLine& line, ::session::Session& session,
                                  const CatalogueFailed& failed) {
    const QString path = QString::fromLocal8Bit(spectrum.c_str());
    exporting::ProtectInput(path, QCoreApplication::translate("Export", "the measured spectrum"));
    if (!line.CalibrationFile.empty())
        exporting::ProtectInput(QString::fromLocal8Bit(line.CalibrationFile.c_str()),
                                QCoreApplication::translate("Export", "the saved calibration"));
    if (platform::LooksLikeVideo(path)) {
        auto averaged = platform::AverageVideo(path, line.Frames, line.StartSeconds);
        if (const auto* failure = std::get_if<platform::VideoFailure>(&averaged))
            return Fail(VideoFailureText(path, *failure).toStdString());
        session.SetMeasurement(std::move(std::get<measured::Measurement>(averaged)), spectrum);
    } else {
        if (line.VideoOptions) {
            const QString text = QCoreApplication::translate("CommandLine", "%1: not a video; --frames and --start apply to videos");
            std::fprintf(stderr, "iridane: %s\n", text.arg(path).toLocal8Bit().constData());
            return ExitBadCommandLine;
        }
        auto opened = platform::OpenMeasurement(path);
        if (const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened))
            return Fail(MeasuredFileFailureText(path, *failure).toStdString());
        session.SetMeasurement(std::move(std::get<measured::Measurement>(opened)), spectrum);
    }
    const measured::Measurement& measurement = *session.Measurement();
    const bool calibrating = !line.CalibrateWith.Empty() || line.Calibration || !line.CalibrationFile.empty();
    // A picture may show the pixels; numbers need wavelengths.
    if (measurement.InPixels() && !calibrating && line.Job != CommandLine::Task::ExportPng) {
        std::fprintf(stderr, "iridane: %s\n", NeedsCalibrationText(path).toLocal8Bit().constData());
        return ExitBadCommandLine;
    }
    if (!measurement.InPixels() && calibrating) {
        const QString text = QCoreApplication::translate(
            "CommandLine", "%1: the spectrum is in nm already; --calibrate-with and --calibration apply to photos and "
                           "pixel columns");
        std::fprintf(stderr, "iridane: %s\n", text.arg(path).toLocal8Bit().constData());
        return ExitBadCommandLine;
    }
    if (!line.CalibrationFile.empty()) {
        const QString file = QString::fromLocal8Bit(line.CalibrationFile.c_str());
        auto bytes = platform::ReadRegularFile(file, measured::MaxSavedCalibrationBytes);
        if (const auto* failure = std::get_if<platform::FileFailure>(&bytes))
            return Fail(MeasuredFileFailureText(file, *failure).toStdString());
        const auto& read = std::get<std::vector<std::uint8_t>>(bytes);
        auto saved = measured::ReadSavedCalibration(
            std::string_view(reinterpret_cast<const char*>(read.data()), read.size()), line.CalibrationFile);
        if (const auto* failure = std::get_if<measured::SavedCalibrationFailure>(&saved))
            return Fail(SavedCalibrationFailureText(file, *failure).toStdString());
        if (const auto mismatch = ::session::ApplySavedCalibration(session, std::get<measured::SavedCalibration>(saved)))
            return Fail(spectrum + ": " + CalibrationMismatchText(*mismatch).toStdString());
    } else if (line.Calibration) {
        measured::Polynomial polynomial;
        polynomial.C = *line.Calibration;
        if (!session.SetCalibration(polynomial))
            return Fail(spectrum + ": " + FitFailureText(measured::FitStatus::NotMonotonic).toStdString());
    } else if (!line.CalibrateWith.Empty()) {
        std::optional<catalogue::Failure> failure;
        const measured::AutoCalibration result = session.CalibrateMeasurement(line.CalibrateWith, failure);
        if (failure) return failed(*failure);
        if (result.Status != measured::AutoStatus::Ok)
            return Fail(spectrum + ": " +
                        AutoCalibrationFailureText(result, line.CalibrateWith).toStdString());
    }
    return std::nullopt;
}

namespace {

// --peaks and --identify: the measurement opened, calibrated (and its calibration saved), then printed.
int RunMeasurement(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    if (const auto response = ApplyResponseFile(line, session)) return *response;
    if (const auto exit = OpenCalibrated(line.Spectrum, line, session, failed)) return *exit;
    const measured::Measurement& measurement = *session.Measurement();
    const QString path = QString::fromLocal8Bit(line.Spectrum.c_str());
    if (!line.SaveCalibrationFile.empty()) {
        const QString file = QString::fromLocal8Bit(line.SaveCalibrationFile.c_str());
        const auto saved = measured::CalibrationToSave(measurement, QFileInfo(file).completeBaseName().toStdString(),
                                                       QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
        if (!saved) return Fail(line.SaveCalibrationFile + ": " + NeedsCalibrationText(path).toStdString());
        const QString error =
            exporting::WriteAtomically(file, QByteArray::fromStdString(measured::WriteSavedCalibration(*saved)));
        if (!error.isEmpty()) return Fail(line.SaveCalibrationFile + ": " + error.toStdString());
    }

    std::string text;
    if (line.Job == CommandLine::Task::Peaks) {
        text = measured::PeakCsvHeader() + '\n';
        for (const measured::MeasuredPeak& peak : measurement.PlacedPeaks()) text += measured::PeakCsvRow(peak) + '\n';
    } else {
        std::optional<catalogue::Failure> failure;
        const measured::Identification* identification =
            session.IdentifyMeasurement(failure, {}, LinesToIdentifyBy(line, session));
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
    if (line.Measuring()) return RunLight(line, session, failed);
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
    if (line.Job == CommandLine::Task::ExportPng && !line.Spectrum.empty()) {
        // The measurement window's picture: band, graph and the element's lines over the same view.
        if (const auto exit = OpenCalibrated(line.Spectrum, line, session, failed)) return *exit;
        QImage picture(drawing::BandWidth, drawing::MeasurementPictureRows, QImage::Format_RGB32);
        platform::QtCanvas pictureCanvas(picture);
        session.DrawMeasurement(pictureCanvas);
        exporting::PictureTexts texts = exporting::PictureTextsOf(
            session, element, QStringLiteral("Iridane ") + QString::fromLatin1(version::Short));
        const QString file = QFileInfo(QString::fromLocal8Bit(line.Spectrum.c_str())).fileName();
        for (auto& [name, value] : texts) {
            if (name == QLatin1String("Title")) value = QStringLiteral("Iridane: measured spectrum ") + file + QStringLiteral(" with ") + element;
            if (name == QLatin1String("Spectrum")) value = QStringLiteral("measured");
        }
        error = exporting::WritePicture(path, picture, texts);
    } else if (line.Job == CommandLine::Task::ExportPng) {
        const QImage picture =
            line.Worksheet
                ? exporting::WorksheetPicture(band, session.Pass().Ruler,
                                              exporting::WorksheetCaption(session, ElementName(line.Z).trimmed()))
                : exporting::SpectrumPicture(band, 1.0);
        error = exporting::WritePicture(
            path, picture,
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
