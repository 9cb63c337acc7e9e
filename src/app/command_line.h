#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/stages.h"
#include "core/measured/reference.h"
#include "core/view/scale.h"

namespace shell {

// What a run from the command line asks for.
struct CommandLine {
    enum class Task { Window, Live, Help, Version, ExportPng, ExportCsv, LampColour, Peaks, Identify, ResponseFrom, Transmission,
                      Colour, Dips };
    Task Job = Task::Window;
    std::string File;  // the PNG or CSV file
    int Z = 1;
    catalogue::Stages Stages{true, false, false, false, false};
    std::optional<double> From;
    std::optional<double> To;
    std::optional<view::Units> ScaleUnits;  // the stored setting otherwise
    std::optional<view::Scale> ScaleType;   // the stored setting otherwise
    int Exposure = 50;
    bool Absorption = false;  // only on when given: the stored setting never turns it on here
    bool ColouringOff = false;
    bool Worksheet = false;  // --export-png draws the worksheet picture: light paper, a caption, twice the size
    // A measured spectrum: --peaks and --identify read it, --export-png draws it with --measurement, the window opens it.
    std::string Spectrum;
    measured::LampReference CalibrateWith;  // the reference lamp of an automatic calibration
    std::optional<std::array<double, 4>> Calibration;  // C0..C3 of a polynomial given
    std::string CalibrationFile;      // a saved calibration to apply
    std::string SaveCalibrationFile;  // where to save the calibration made
    int Top = 10;  // the candidates --identify prints
    // The measured light: a lamp's temperature, a response to apply, a transmission's reference and dark.
    double Temperature = 2856.0;
    std::string Response;
    std::string Reference;
    std::string Dark;

    // The tasks that read a measured spectrum (Spectrum), calibrated by the options.
    bool Measuring() const {
        return Job == Task::Peaks || Job == Task::Identify || Job == Task::ResponseFrom || Job == Task::Transmission ||
               Job == Task::Colour || Job == Task::Dips;
    }

    // A video's frames: how many to average (0: all) from which second.
    int Frames = 0;
    double StartSeconds = 0.0;
    bool VideoOptions = false;  // --frames or --start given
    std::string Camera;  // --live: the camera's name or number; empty for the default one

    // A run without windows: it needs no display and never asks anything.
    bool Headless() const {
        return Job == Task::ExportPng || Job == Task::ExportCsv || Job == Task::LampColour || Measuring();
    }
};

struct CommandLineParse {
    std::optional<CommandLine> Line;  // nothing: a bad command line, see Error
    std::string Error;                // one line, for standard error
};

// The exit codes of every run.
enum ExitCode { ExitDone = 0, ExitFailure = 1, ExitBadCommandLine = 2 };

// The arguments without the program name. No arguments is the window.
CommandLineParse ParseCommandLine(const std::vector<std::string>& arguments);

// The help and the messages in the interface language installed.
std::string CommandLineHelp();
std::string ToMustBeAboveFrom();
std::string VersionText();

}  // namespace shell
