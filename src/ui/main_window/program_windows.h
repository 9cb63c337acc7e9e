#pragma once

namespace shell {

class AboutBox;
class ComparisonWindow;
class LiveWindow;
class MeasurementWindow;
class OptionsDialog;

// What the main window asks of the run it belongs to: the windows it opens,
// each made the first time it is asked for (a run that never opens one does
// not pay for it), and the keeping of the session's settings in the store.
class ProgramWindows {
public:
    virtual OptionsDialog& options() = 0;
    virtual AboutBox& aboutBox() = 0;
    virtual ComparisonWindow& comparison() = 0;
    virtual MeasurementWindow& measurement() = 0;
    virtual LiveWindow& live() = 0;
    virtual void saveSettings() = 0;

protected:
    ~ProgramWindows() = default;
};

}  // namespace shell
