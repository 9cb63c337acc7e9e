#include "app/command_line_light.h"

#include <QCoreApplication>
#include <QString>
#include <cstdio>

#include "core/measured/csv_rows.h"
#include "core/measured/dips.h"
#include "core/measured/light_colour.h"
#include "core/measured/response.h"
#include "core/measured/transmission.h"
#include "platform/measured_file.h"
#include "ui/light_messages.h"
#include "ui/measurement_messages.h"

namespace shell {
namespace {

int Printed(const std::string& text) { return PrintAll(text) ? ExitDone : Fail("standard output: write failed"); }

// The spectrum of the file opened and calibrated, in nm, as measured; the exit code when that fails.
std::optional<int> OpenedSpectrum(const std::string& file, const CommandLine& line, ::session::Session& session,
                                  const CatalogueFailed& failed, measured::Spectrum& spectrum) {
    if (const auto exit = OpenCalibrated(file, line, session, failed)) return exit;
    spectrum = *session.Measurement()->InNanometres();
    return std::nullopt;
}

int RunResponseFrom(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    measured::Spectrum lamp;
    if (const auto exit = OpenedSpectrum(line.Spectrum, line, session, failed, lamp)) return *exit;
    const measured::ResponseResult result = measured::ResponseFromLamp(lamp, line.Temperature);
    if (result.Status != measured::ResponseStatus::Ok)
        return Fail(line.Spectrum + ": " + ResponseFailureText(result.Status).toStdString());
    return Printed(measured::ResponseCsv(result.Response));
}

int RunTransmission(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    measured::Spectrum sample, reference, dark;
    if (const auto exit = OpenedSpectrum(line.Spectrum, line, session, failed, sample)) return *exit;
    if (const auto exit = OpenedSpectrum(line.Reference, line, session, failed, reference)) return *exit;
    if (!line.Dark.empty())
        if (const auto exit = OpenedSpectrum(line.Dark, line, session, failed, dark)) return *exit;
    const auto points = measured::Transmission(sample, reference, line.Dark.empty() ? nullptr : &dark);
    if (points.empty())
        return Fail(line.Spectrum + ": " +
                    QCoreApplication::translate("CommandLine", "the sample and the reference share no wavelengths")
                        .toStdString());
    std::string text = measured::TransmissionCsvHeader() + '\n';
    for (const measured::TransmissionPoint& point : points) text += measured::TransmissionCsvRow(point) + '\n';
    return Printed(text);
}

int RunColour(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    if (const auto exit = ApplyResponseFile(line, session)) return *exit;
    measured::Spectrum light;
    if (const auto exit = OpenedSpectrum(line.Spectrum, line, session, failed, light)) return *exit;
    const auto colour = measured::ColourOfLight(light);
    if (!colour)
        return Fail(line.Spectrum + ": " +
                    QCoreApplication::translate("CommandLine", "no visible light from 380 to 780 nm, or less than 200 nm of it")
                        .toStdString());
    return Printed(measured::ColourCsvHeader() + '\n' + measured::ColourCsvRow(*colour) + '\n');
}

int RunDips(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    if (const auto exit = OpenCalibrated(line.Spectrum, line, session, failed)) return *exit;
    std::optional<catalogue::Failure> failure;
    const std::vector<measured::NamedDip> dips = session.MeasurementDips(failure);
    if (failure) return failed(*failure);
    return Printed(measured::DipsCsv(dips));
}

}  // namespace

std::optional<int> ApplyResponseFile(const CommandLine& line, ::session::Session& session) {
    if (line.Response.empty()) return std::nullopt;
    const QString path = QString::fromLocal8Bit(line.Response.c_str());
    auto opened = platform::OpenMeasurement(path);
    if (const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened))
        return Fail(MeasuredFileFailureText(path, *failure).toStdString());
    const measured::Measurement& table = std::get<measured::Measurement>(opened);
    std::optional<measured::Response> response =
        table.InPixels() ? std::nullopt : measured::ResponseOfTable(table.Spectrum());
    if (!response) return Fail(NotAResponseText(path).toStdString());
    session.ChangeLight([&](::session::LightBench& bench) {
        bench.SetResponse(std::move(response));
        bench.SetCorrecting(true);
    });
    return std::nullopt;
}

measured::Measurement::LinesUsed LinesToIdentifyBy(const CommandLine& line, const ::session::Session& session) {
    const bool continuous = session.AutomaticLines() == measured::Measurement::LinesUsed::Dips;
    if (!line.Absorption && !continuous) return measured::Measurement::LinesUsed::Peaks;
    const QString path = QString::fromLocal8Bit(line.Spectrum.c_str());
    std::fprintf(stderr, "iridane: %s\n", RankedByDipsText(path, !continuous).toLocal8Bit().constData());
    return measured::Measurement::LinesUsed::Dips;
}

int RunLight(const CommandLine& line, ::session::Session& session, const CatalogueFailed& failed) {
    switch (line.Job) {
    case CommandLine::Task::ResponseFrom:
        return RunResponseFrom(line, session, failed);
    case CommandLine::Task::Transmission:
        return RunTransmission(line, session, failed);
    case CommandLine::Task::Colour:
        return RunColour(line, session, failed);
    case CommandLine::Task::Dips:
        return RunDips(line, session, failed);
    default:
        return ExitBadCommandLine;
    }
}

}  // namespace shell
