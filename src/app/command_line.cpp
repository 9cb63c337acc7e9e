#include "app/command_line.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include <QCoreApplication>

#include "core/elements/elements.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int MaxExposure = 100;

// A message of the command line in the interface language; %1 takes the value given.
std::string Message(const char* text, const std::string& value = {}) {
    const QString message = QCoreApplication::translate("CommandLine", text);
    return (message.contains(QLatin1String("%1")) ? message.arg(QString::fromStdString(value)) : message).toStdString();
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
    for (const elements::ElementRow& row : elements::ElementTable) {
        const bool same = std::equal(text.begin(), text.end(), row.Symbol.begin(), row.Symbol.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
        if (same) return row.Z;
    }
    return std::nullopt;
}

std::optional<std::array<bool, 5>> StageList(const std::string& text) {
    std::array<bool, 5> stages{};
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

}  // namespace

bool IsCommandLineRun(const std::vector<std::string>& arguments) {
    return std::any_of(arguments.begin(), arguments.end(),
                       [](const std::string& argument) { return argument.rfind("--", 0) == 0; });
}

CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    bool taskGiven = false, help = false, version = false;
    const auto fail = [](std::string message) { return CommandLineParse{std::nullopt, std::move(message)}; };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string option = arguments[i];
        std::optional<std::string> inlineValue;
        if (const std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = option.substr(equals + 1);
            option.resize(equals);
        }
        const auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) return inlineValue;
            if (i + 1 < arguments.size()) return arguments[++i];
            return std::nullopt;
        };
        const auto needsValue = [&](std::optional<std::string>& into) {
            into = value();
            return into.has_value();
        };
        std::optional<std::string> text;

        if (option == "--help" || option == "-h") {
            help = true;
        } else if (option == "--version") {
            version = true;
        } else if (option == "--export-png" || option == "--export-csv" || option == "--lamp-colour") {
            if (taskGiven)
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine",
                                                      "only one of --export-png, --export-csv and --lamp-colour may be given")));
            taskGiven = true;
            //: %1: the option.
            if (!needsValue(text) || text->empty()) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a value"), option));
            if (option == "--lamp-colour") {
                line.Job = CommandLine::Task::LampColour;
                const std::optional<int> z = ElementNumber(*text);
                if (!z) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown element: %1"), *text));
                line.Z = *z;
            } else {
                line.Job = option == "--export-png" ? CommandLine::Task::ExportPng : CommandLine::Task::ExportCsv;
                line.File = *text;
            }
        } else if (option == "--element") {
            if (!needsValue(text))
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--element needs a symbol or an atomic number")));
            const std::optional<int> z = ElementNumber(*text);
            if (!z) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown element: %1"), *text));
            line.Z = *z;
        } else if (option == "--stages") {
            if (!needsValue(text)) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--stages needs a list such as 1,2")));
            const auto stages = StageList(*text);
            if (!stages)
                return fail(Message(
                    QT_TRANSLATE_NOOP("CommandLine", "bad stage list: %1 (numbers 1 to 5, separated by commas)"), *text));
            line.Stages = *stages;
        } else if (option == "--from" || option == "--to") {
            double bound = 0.0;
            //: %1: the option.
            if (!needsValue(text) || !ParseNumber(*text, bound))
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "%1 needs a number"), option));
            (option == "--from" ? line.From : line.To) = bound;
        } else if (option == "--units") {
            if (!needsValue(text)) return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--units needs nm or A")));
            if (*text == "nm")
                line.ScaleUnits = 0;
            else if (*text == "A" || *text == "\u00C5")
                line.ScaleUnits = 1;
            else
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown unit: %1 (nm or A)"), *text));
        } else if (option == "--scale") {
            if (!needsValue(text))
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--scale needs linear, log10 or ln")));
            if (*text == "linear")
                line.ScaleType = 0;
            else if (*text == "log10")
                line.ScaleType = 1;
            else if (*text == "ln")
                line.ScaleType = 2;
            else
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown scale: %1 (linear, log10 or ln)"), *text));
        } else if (option == "--exposure") {
            if (!needsValue(text) || !ParseWhole(*text, line.Exposure) || line.Exposure < 0 ||
                line.Exposure > MaxExposure)
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--exposure needs a whole number from 0 to 100")));
        } else if (option == "--absorption") {
            line.Absorption = true;
        } else if (option == "--colouring") {
            if (!needsValue(text) || *text != "off")
                return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "--colouring takes only: off")));
            line.ColouringOff = true;
        } else {
            return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "unknown option: %1 (see --help)"), arguments[i]));
        }
    }

    if (help) {
        line.Job = CommandLine::Task::Help;
        return {line, {}};
    }
    if (version) {
        line.Job = CommandLine::Task::Version;
        return {line, {}};
    }
    if (!taskGiven)
        return fail(Message(QT_TRANSLATE_NOOP(
            "CommandLine", "nothing to do: give --export-png FILE, --export-csv FILE or --lamp-colour ELEMENT")));
    if (line.Job == CommandLine::Task::LampColour && (line.From || line.To))
        return fail(Message(
            QT_TRANSLATE_NOOP("CommandLine", "--lamp-colour takes the visible lines; --from and --to do not apply")));
    if (line.From && line.To && !(*line.To > *line.From)) return fail(ToMustBeAboveFrom());
    if (std::none_of(line.Stages.begin(), line.Stages.end(), [](bool ticked) { return ticked; }))
        return fail(Message(QT_TRANSLATE_NOOP("CommandLine", "no stage given")));
    return {line, {}};
}

std::string ToMustBeAboveFrom() { return Message(QT_TRANSLATE_NOOP("CommandLine", "--to must be above --from")); }

std::string CommandLineHelp() {
    //: The options and their values (FILE, ELEMENT, nm|A...) stay as they are; the columns line up.
    return Message(QT_TRANSLATE_NOOP("CommandLine", "Usage: iridane [OPTIONS]\n"
           "Without options, the program opens its window.\n"
           "\n"
           "  --export-png FILE        write the spectrum band with its ruler as PNG, and end\n"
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
           "  --help, --version\n"
           "\n"
           "The stored settings are read where there are any; the options override them and\n"
           "nothing is written. Exit codes: 0 done, 1 catalogue failure, 2 bad options.\n"));
}

std::string VersionText() {
    return (MainCaption + QStringLiteral(" (") + BuildLabel + QStringLiteral(")\n")).toStdString();
}

}  // namespace shell
