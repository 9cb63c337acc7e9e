#pragma once

class QString;

namespace shell {

class LinesWindow;

// What the main window asks of the run it belongs to: the other windows, each
// made the first time it is asked for (a run that never opens one does not pay
// for it). The main window knows them by these commands only.
class ProgramWindows {
public:
    virtual void showOptions() = 0;  // modal: returns as the dialog closes
    virtual void showAbout() = 0;
    virtual void showComparison() = 0;
    virtual void showLinesInView() = 0;
    virtual LinesWindow& linesInView() = 0;
    virtual void chooseMeasuredFile() = 0;
    virtual void openMeasuredFile(const QString& path) = 0;
    virtual void showLight() = 0;
    virtual void showLiveSpectroscope() = 0;

protected:
    ~ProgramWindows() = default;
};

}  // namespace shell
