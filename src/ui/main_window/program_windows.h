#pragma once

namespace shell {

class AboutBox;
class ComparisonWindow;
class MeasurementWindow;
class OptionsDialog;

// What the main window asks of the run it belongs to: the windows it opens,
// each made the first time it is asked for (a run that never opens one does
// not pay for it).
class ProgramWindows {
public:
    virtual OptionsDialog& options() = 0;
    virtual AboutBox& aboutBox() = 0;
    virtual ComparisonWindow& comparison() = 0;
    virtual MeasurementWindow& measurement() = 0;

protected:
    ~ProgramWindows() = default;
};

}  // namespace shell
