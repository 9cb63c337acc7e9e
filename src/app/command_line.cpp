#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <charconv>
#include <cmath>

#include <QCoreApplication>

#include "core/elements/elements.h"
#include "core/version.h"

namespace shell {
namespace {

constexpr int MaxExposure = 100;

std::string Message(const char* text) { return QCoreApplication::translate("CommandLine", text).toStdString(); }
std::string Message(const char* text, const QString& argument) {
    return QCoreApplication::translate("CommandLine", text).arg(argument).toStdString();
}

bool ParseNumber(const std::string& text, double& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

bool ParseWhole(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end;
}

std::optional<int> ElementNumber(const std::string& text) {
    int z = 0;
    if (ParseWhole(text, z)) return z >= 1 && z <= elements::ElementCount ? std::optional<int>(z) : std::nullopt;
    return elements::AtomicNumberOfSymbol(text);
}

std::optional<catalogue::Stages> StageList(const std::string& text) {
    catalogue::Stages stages{};
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        int stage = 0;
        if (!ParseWhole(text.substr(start, comma - start), stage) || stage < 1 || stage > 5) return std::nullopt;
        stages[static_cast<std::size_t>(stage - 1)] = true;
        start = comma + 1;
    }
    return stages;
}

// C0,C1[,C2[,C3]].
std::optional<std::array<double, 4>> CoefficientList(const std::string& text) {
    std::array<double, 4> c{};
    std::size_t count = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (count == c.size() || !ParseNumber(text.substr(start, comma - start), c[count])) return std::nullopt;
        ++count;
        start = comma + 1;
    }
    if (count < 2) return std::nullopt;
    return c;
}

struct Options {
    QCommandLineOption Help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption Version{{QStringLiteral("V"), QStringLiteral("version")}};
    QCommandLineOption ExportPng{QStringLiteral("export-png"), {}, QStringLiteral("FILE")};
    QCommandLineOption ExportCsv{QStringLiteral("export-csv"), {}, QStringLiteral("FILE")};
    QCommandLineOption LampColour{QStringLiteral("lamp-colour"), {}, QStringLiteral("ELEMENT")};
    QCommandLineOption Element{QStringLiteral("element"), {}, QStringLiteral("ELEMENT")};
    QCommandLineOption Stages{QStringLiteral("stages"), {}, QStringLiteral("LIST")};
    QCommandLineOption From{QStringLiteral("from"), {}, QStringLiteral("A")};
    QCommandLineOption To{QStringLiteral("to"), {}, QStringLiteral("B")};
    QCommandLineOption Units{QStringLiteral("units"), {}, QStringLiteral("UNITS")};
    QCommandLineOption Scale{QStringLiteral("scale"), {}, QStringLiteral("SCALE")};
    QCommandLineOption Exposure{QStringLiteral("exposure"), {}, QStringLiteral("N")};
    QCommandLineOption Absorption{QStringLiteral("absorption")};
    QCommandLineOption Colouring{QStringLiteral("colouring"), {}, QStringLiteral("off")};
    QCommandLineOption Peaks{QStringLiteral("peaks"), {}, QStringLiteral("FILE")};
    QCommandLineOption Identify{QStringLiteral("identify"), {}, QStringLiteral("FILE")};
    QCommandLineOption CalibrateWith{QStringLiteral("calibrate-with"), {}, QStringLiteral("SYMBOLS")};
    QCommandLineOption Calibration{QStringLiteral("calibration"), {}, QStringLiteral("C0,C1")};
    QCommandLineOption Top{QStringLiteral("top"), {}, QStringLiteral("N")};
    QCommandLineOption CalibrationFile{QStringLiteral("calibration-file"), {}, QStringLiteral("FILE")};
    QCommandLineOption SaveCalibration{QStringLiteral("save-calibration"), {}, QStringLiteral("FILE")};
    QCommandLineOption Measurement{QStringLiteral("measurement"), {}, QStringLiteral("FILE")};
    QCommandLineOption Worksheet{QStringLiteral("worksheet")};
    QCommandLineOption ResponseFrom{QStringLiteral("response-from"), {}, QStringLiteral("FILE")};
    QCommandLineOption Temperature{QStringLiteral("temperature"), {}, QStringLiteral("K")};
    QCommandLineOption Response{QStringLiteral("response"), {}, QStringLiteral("FILE")};
    QCommandLineOption Transmission{QStringLiteral("transmission"), {}, QStringLiteral("FILE")};
    QCommandLineOption Reference{QStringLiteral("reference"), {}, QStringLiteral("FILE")};
    QCommandLineOption Dark{QStringLiteral("dark"), {}, QStringLiteral("FILE")};
    QCommandLineOption Colour{QStringLiteral("colour"), {}, QStringLiteral("FILE")};
    QCommandLineOption Dips{QStringLiteral("dips"), {}, QStringLiteral("FILE")};
    QCommandLineOption Frames{QStringLiteral("frames"), {}, QStringLiteral("N")};
    QCommandLineOption Start{QStringLiteral("start"), {}, QStringLiteral("SECONDS")};
    QCommandLineOption Live{QStringLiteral("live")};

    std::vector<const QCommandLineOption*> All() const {
        return {&Help,  &Version,  &ExportPng,     &ExportCsv,   &LampColour, &Element, &Stages, &From,
                &To,    &Units,    &Scale,         &Exposure,    &Absorption, &Colouring, &Peaks, &Identify,
                &CalibrateWith, &Calibration, &Top, &CalibrationFile, &SaveCalibration, &Worksheet, &ResponseFrom,
                &Temperature, &Response, &Transmission, &Reference, &Dark, &Colour, &Dips, &Measurement, &Frames, &Start, &Live};
    }
};

}  // namespace

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    const auto fail = [](std::string message) { return CommandLineParse{std::nullopt, std::move(message)}; };
    Options options;
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const QCommandLineOption* option : options.All()) parser.addOption(*option);
    QStringList words{QStringLiteral("iridane")};
    for (const std::string& argument : arguments) words << QString::fromLocal8Bit(argument.c_str());
    if (!parser.parse(words)) return fail(parser.errorText().toStdString());
    // One file and nothing else opens the window on that measured spectrum.
    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(options.Live)) {
        if (parser.optionNames().size() > 1 || positional.size() > 1)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--live takes only the camera (a name or a number)")));
        CommandLine line;
        line.Job = CommandLine::Task::Live;
        if (!positional.isEmpty()) line.Camera = positional.first().toLocal8Bit().toStdString();
        return {line, {}};
    }
    if (positional.size() == 1 && parser.optionNames().isEmpty()) {
        CommandLine line;
        line.Spectrum = positional.first().toLocal8Bit().toStdString();
        return {line, {}};
    }
    if (!positional.isEmpty())
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument: %1 (see --help)"), positional.first()));

    // Every value option's values; a value that begins with '-' is the next option, so the value is missing.
    std::string error;
    const auto valueOf = [&](const QCommandLineOption& option) -> std::optional<std::string> {
        const QStringList values = parser.values(option);
        if (values.isEmpty()) return std::nullopt;
        for (const QString& value : values)
            if (value.isEmpty() || value.startsWith('-')) {
                if (error.empty()) error = Message(QT_TRANSLATE_NOOP("CommandLine", "--%1 needs a value"), option.names().first());
                return std::nullopt;
            }
        if (values.size() > 1 && values.count(values.first()) != values.size() && error.empty())
            error = Message(QT_TRANSLATE_NOOP("CommandLine", "--%1 is given twice with different values"), option.names().first());
        return values.first().toStdString();
    };

    CommandLine line;
    if (parser.isSet(options.Help)) {
        line.Job = CommandLine::Task::Help;
        return {line, {}};
    }
    if (parser.isSet(options.Version)) {
        line.Job = CommandLine::Task::Version;
        return {line, {}};
    }

    int actions = 0;
    std::optional<int> elementOfAction;
    if (const auto file = valueOf(options.ExportPng)) {
        ++actions;
        line.Job = CommandLine::Task::ExportPng;
        line.File = *file;
    }
    if (const auto file = valueOf(options.ExportCsv)) {
        ++actions;
        line.Job = CommandLine::Task::ExportCsv;
        line.File = *file;
    }
    if (const auto element = valueOf(options.LampColour)) {
        ++actions;
        line.Job = CommandLine::Task::LampColour;
        elementOfAction = ElementNumber(*element);
        if (!elementOfAction) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown element: %1"), QString::fromStdString(*element)));
        line.Z = *elementOfAction;
    }
    const std::pair<const QCommandLineOption*, CommandLine::Task> measuredTasks[] = {
        {&options.Peaks, CommandLine::Task::Peaks},
        {&options.Identify, CommandLine::Task::Identify},
        {&options.ResponseFrom, CommandLine::Task::ResponseFrom},
        {&options.Transmission, CommandLine::Task::Transmission},
        {&options.Colour, CommandLine::Task::Colour},
        {&options.Dips, CommandLine::Task::Dips},
    };
    for (const auto& [option, task] : measuredTasks) {
        if (const auto file = valueOf(*option)) {
            ++actions;
            line.Job = task;
            line.Spectrum = *file;
        }
    }
    if (const auto text = valueOf(options.Temperature)) {
        if (!ParseNumber(*text, line.Temperature) || line.Temperature < 1000.0 || line.Temperature > 10000.0)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--temperature needs a number of kelvin from 1000 to 10000")));
    }
    for (const auto& [option, file] : {std::pair{&options.Response, &line.Response}, std::pair{&options.Reference, &line.Reference},
                                       std::pair{&options.Dark, &line.Dark}})
        if (const auto value = valueOf(*option)) *file = *value;
    const std::optional<std::string> measurement = valueOf(options.Measurement);
    if (measurement) line.Spectrum = *measurement;
    if (const auto text = valueOf(options.CalibrateWith)) {
        const auto lamp = measured::ParseLampReference(*text);
        if (!lamp) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "bad reference: %1 (fluorescent, or element symbols or numbers, separated by commas)"),
                                       QString::fromStdString(*text)));
        line.CalibrateWith = *lamp;
    }
    if (const auto text = valueOf(options.Calibration)) {
        line.Calibration = CoefficientList(*text);
        if (!line.Calibration)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "bad calibration: %1 (two to four numbers C0,C1,C2,C3, separated by commas)"),
                                QString::fromStdString(*text)));
    }
    if (const auto file = valueOf(options.CalibrationFile)) line.CalibrationFile = *file;
    if (const auto file = valueOf(options.SaveCalibration)) line.SaveCalibrationFile = *file;
    if (const auto text = valueOf(options.Top)) {
        if (!ParseWhole(*text, line.Top) || line.Top < 1) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--top needs a whole number from 1")));
    }
    if (const auto text = valueOf(options.Frames)) {
        if (!ParseWhole(*text, line.Frames) || line.Frames < 1)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--frames needs a whole number from 1")));
        line.VideoOptions = true;
    }
    if (const auto text = valueOf(options.Start)) {
        if (!ParseNumber(*text, line.StartSeconds) || line.StartSeconds < 0.0)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--start needs a number of seconds from 0")));
        line.VideoOptions = true;
    }
    if (const auto element = valueOf(options.Element)) {
        const std::optional<int> z = ElementNumber(*element);
        if (!z) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown element: %1"), QString::fromStdString(*element)));
        if (elementOfAction && *elementOfAction != *z) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "two different elements are given")));
        line.Z = *z;
    }
    if (const auto text = valueOf(options.Stages)) {
        const auto stages = StageList(*text);
        if (!stages)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "bad stage list: %1 (numbers 1 to 5, separated by commas)"), QString::fromStdString(*text)));
        line.Stages = *stages;
    }
    for (const QCommandLineOption* option : {&options.From, &options.To}) {
        double bound = 0.0;
        if (const auto text = valueOf(*option)) {
            if (!ParseNumber(*text, bound)) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--%1 needs a number"), option->names().first()));
            (option == &options.From ? line.From : line.To) = bound;
        }
    }
    if (const auto text = valueOf(options.Units)) {
        if (*text == "nm")
            line.ScaleUnits = view::Units::Nanometres;
        else if (*text == "A" || *text == "\u00C5")
            line.ScaleUnits = view::Units::Angstroms;
        else
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown unit: %1 (nm or A)"), QString::fromStdString(*text)));
    }
    if (const auto text = valueOf(options.Scale)) {
        if (*text == "linear")
            line.ScaleType = view::Scale::Linear;
        else if (*text == "log10")
            line.ScaleType = view::Scale::Log10;
        else if (*text == "ln")
            line.ScaleType = view::Scale::Ln;
        else
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown scale: %1 (linear, log10 or ln)"), QString::fromStdString(*text)));
    }
    if (const auto text = valueOf(options.Exposure)) {
        if (!ParseWhole(*text, line.Exposure) || line.Exposure < 0 || line.Exposure > MaxExposure)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--exposure needs a whole number from 0 to 100")));
    }
    line.Absorption = parser.isSet(options.Absorption);
    line.Worksheet = parser.isSet(options.Worksheet);
    if (const auto text = valueOf(options.Colouring)) {
        if (*text != "off") return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--colouring takes only: off")));
        line.ColouringOff = true;
    }
    if (!error.empty()) return fail(error);

    if (actions > 1)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine",
                                              "only one of --export-png, --export-csv, --lamp-colour, --peaks, --identify, "
                                              "--response-from, --transmission, --colour and --dips may be given")));
    if (actions == 0) {
        const bool anyOption = !parser.optionNames().isEmpty();
        if (anyOption)
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine",
                                                  "nothing to do: give --export-png FILE, --export-csv FILE, "
                                                  "--lamp-colour ELEMENT, --peaks FILE, --identify FILE, "
                                                  "--response-from FILE, --transmission FILE, --colour FILE or --dips FILE")));
        return {line, {}};
    }
    if (measurement && line.Job != CommandLine::Task::ExportPng)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--measurement applies to --export-png")));
    if (!line.CalibrateWith.Empty() && line.Calibration)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "give --calibrate-with or --calibration, not both")));
    const bool measuring =
        line.Job == CommandLine::Task::Peaks || line.Job == CommandLine::Task::Identify || measurement.has_value();
    if (!line.Measuring() && !measuring && (!line.CalibrateWith.Empty() || line.Calibration))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--calibrate-with and --calibration apply to the measured spectra")));
    const bool printing = line.Job == CommandLine::Task::Peaks || line.Job == CommandLine::Task::Identify;
    const int calibrations = !line.CalibrateWith.Empty() + line.Calibration.has_value() + !line.CalibrationFile.empty();
    if (calibrations > 1)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "give one of --calibrate-with, --calibration and --calibration-file")));
    if ((!measuring && !line.CalibrationFile.empty()) || (!printing && !line.SaveCalibrationFile.empty()))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--calibration-file and --save-calibration apply to --peaks and --identify")));
    if (!line.SaveCalibrationFile.empty() && line.CalibrateWith.Empty() && !line.Calibration)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--save-calibration needs a calibration made: --calibrate-with or --calibration")));
    if ((line.Job != CommandLine::Task::ExportPng || !line.Spectrum.empty()) && line.Worksheet)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--worksheet applies to --export-png without --measurement")));
    if ((line.Job == CommandLine::Task::Transmission) != !line.Reference.empty())
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--transmission and --reference go together")));
    if (!line.Dark.empty() && line.Job != CommandLine::Task::Transmission)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--dark applies to --transmission")));
    if (line.Job != CommandLine::Task::ResponseFrom && parser.isSet(options.Temperature))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--temperature applies to --response-from")));
    const bool correctable = line.Job == CommandLine::Task::Peaks || line.Job == CommandLine::Task::Identify ||
                             line.Job == CommandLine::Task::Colour;
    if (!line.Response.empty() && !correctable)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--response applies to --peaks, --identify and --colour")));
    if (!line.Measuring() && line.VideoOptions)
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--frames and --start apply to --peaks and --identify of a video")));
    if (line.Job != CommandLine::Task::Identify && parser.isSet(options.Top))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--top applies to --identify")));
    if (line.Job == CommandLine::Task::LampColour && (line.From || line.To))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--lamp-colour takes the visible lines; --from and --to do not apply")));
    if (line.From && line.To && !(*line.To > *line.From)) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--to must be above --from")));
    if (std::none_of(line.Stages.begin(), line.Stages.end(), [](bool ticked) { return ticked; }))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "no stage given")));
    return {line, {}};
}

std::string ToMustBeAboveFrom() { return Message(QT_TRANSLATE_NOOP("CommandLine", "--to must be above --from")); }

std::string CommandLineHelp() {
    //: The options and their values (FILE, ELEMENT, nm|A...) stay as they are; the columns line up.
    return QCoreApplication::translate(
               "CommandLine",
               "Usage: iridane [OPTIONS]\n"
               "       iridane FILE\n"
               "       iridane --live [CAMERA]\n"
               "Without options, the program opens its window; with a measured spectrum\n"
               "(a text file, a JPEG or PNG photo, a video), it opens the measurement window\n"
               "on it; --live opens the live spectroscope on a camera (a name or a number).\n"
               "\n"
               "  --export-png FILE        write the spectrum band with its ruler as PNG, and end\n"
               "  --measurement FILE       with --export-png: draw this measured spectrum's band\n"
               "                           and graph with the element's lines, as its window does\n"
               "  --export-csv FILE        write the lines in view as CSV, and end\n"
               "  --lamp-colour ELEMENT    print the lamp colour (#RRGGBB, or none), and end\n"
               "  --element SYMBOL|NUMBER  the element (default H)\n"
               "  --stages 1,2,...         the ionisation stages, 1 neutral .. 5 (default 1)\n"
               "  --from A --to B          the view, in the units (default the visible range)\n"
               "  --units nm|A             the units of the ruler and the view\n"
               "  --scale linear|log10|ln  the scale type\n"
               "  --exposure 0..100        the exposure (default 50)\n"
               "  --absorption             dark lines on white light\n"
               "  --colouring off          the spectrum in grey\n"
               "  --worksheet              with --export-png: a picture for a worksheet, on light\n"
               "                           paper with a caption, twice the size\n"
               "  --peaks FILE             print the peaks of a measured spectrum as CSV\n"
               "                           (wavelength_nm,height,fwhm_nm), and end\n"
               "  --identify FILE          print the elements that explain its peaks as CSV\n"
               "                           (rank,symbol,stages,score,explained,peaks,in_mixture)\n"
               "  --calibrate-with Hg[,Ar] calibrate a photo or pixel column against these\n"
               "                           elements' lines, or against a fluorescent lamp's\n"
               "                           (mercury and its phosphors): --calibrate-with fluorescent\n"
               "  --calibration C0,C1[,C2[,C3]]\n"
               "                           nm = C0 + C1 x + C2 x^2 + C3 x^3 of pixel column x\n"
               "  --calibration-file FILE  apply a saved calibration (of a photo of that size)\n"
               "  --save-calibration FILE  save the calibration made, for the next photo\n"
               "  --top N                  the candidates --identify prints (default 10)\n"
               "  --response-from FILE     print the spectroscope's response measured with an\n"
               "                           incandescent lamp as CSV (wavelength_nm,response)\n"
               "  --temperature K          the lamp's temperature (default 2856, halogen 3000-3200)\n"
               "  --response FILE          correct the intensities of --peaks, --identify and\n"
               "                           --colour with a response that --response-from printed\n"
               "  --transmission FILE --reference FILE [--dark FILE]\n"
               "                           print a sample's transmission against the reference as\n"
               "                           CSV (wavelength_nm,transmission,absorbance); empty where\n"
               "                           the reference is too dim\n"
               "  --colour FILE            print the CIE 1931 colour of the light as CSV\n"
               "                           (x,y,cct_K,duv; the last two empty far from white)\n"
               "  --dips FILE              print the dark lines as CSV (wavelength_nm,depth,\n"
               "                           fwhm_nm,name), named after the Fraunhofer lines\n"
               "  --identify ranks by the dark lines instead of the peaks when the light is\n"
               "  continuous (its median sample at least 35 % of the way from its lowest to its\n"
               "  highest), and whatever the spectrum with --absorption.\n"
               "  --frames N               the video frames --peaks and --identify average\n"
               "                           (default all)\n"
               "  --start SECONDS          the second of the video they start at (default 0)\n"
               "  --live [CAMERA]          open the live spectroscope on a camera\n"
               "  -h, --help               this text\n"
               "  -V, --version            the version\n"
               "\n"
               "No display is needed and nothing is asked. The stored settings are read where\n"
               "there are any (units, scale, darker borders, ruler colour); the options override\n"
               "them and nothing is written. Each file is written whole or not at all.\n"
               "Exit codes: 0 done, 1 a failure (the catalogue, reading the spectrum, a failed\n"
               "calibration, or writing the file), 2 a bad command line (also a photo or a pixel\n"
               "column without a calibration option).\n")
        .toStdString();
}

std::string VersionText() { return std::string("Iridane ") + version::Short + " (Build " + version::Full + ")\n"; }

}  // namespace shell
