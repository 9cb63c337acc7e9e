#pragma once

#include <QHash>
#include <QImage>
#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <string>

#include "core/catalogue/element_lines.h"
#include "core/catalogue/record.h"
#include "core/catalogue/scan.h"
#include "core/drawing/color_model.h"
#include "core/drawing/ruler.h"
#include "core/drawing/spectrum.h"
#include "core/elements/elements.h"
#include "platform/dialogs.h"
#include "session/catalogue_reporter.h"
#include "ui/file_chooser.h"
#include "export/picture.h"
#include "core/settings/settings.h"
#include "ui/element_names.h"
#include "ui/main_window/program_windows.h"
#include "ui/main_window/status_line.h"
#include "core/view/axis.h"
#include "core/view/navigation.h"
#include "session/session.h"

class QAction;
class QMenu;

namespace session {
class SessionSignals;
}

namespace shell {

class FocusRing;
class LinesWindow;
class LowerPanel;
class MainMenuBar;
class SpectrumStrip;
class StatusLine;
class ToolBar;

// The main window: the tool bar, the spectrum strip, the lower panel and the
// status line, a view of the session. Its handlers send the session the
// user's commands and show what each pass drew.
class MainWindow : public QWidget {
    Q_OBJECT
public:
    using HelpOpener = std::function<void(QWidget* parent)>;

    MainWindow(::session::Session& session, Dialogs& dialogs, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The run's other windows (the options, the about box, the comparison and
    // measurement windows) and its settings store; without them those commands do nothing.
    void attach(ProgramWindows& windows);
    void setHelpOpener(HelpOpener opener);
    // Ends the process after a fatal catalogue failure; tests replace it.
    void setExitHandler(CatalogueReporter::ExitHandler handler);
    // Asks for the file a picture or a CSV file goes to; tests replace it.
    void setFileChooser(FileChooser chooser);

    // Shows a catalogue failure; a fatal one ends the process (the exit handler).
    void reportFailure(const std::optional<catalogue::Failure>& failure);
    // The run's reporter of catalogue failures, which the other windows share.
    CatalogueReporter& catalogueReporter() { return reporter_; }
    void setStatusText(const QString& text);
    QString statusText() const;

    ::session::Session& session() const { return session_; }
    ::session::SessionSignals& sessionSignals() const { return *signals_; }
    const view::ViewState& state() const { return session_.View(); }
    // The current element's lines, read when the element changes; every pass works on them.
    const catalogue::ElementLines& lines() const { return session_.Lines(); }
    QAction* compareAction() const { return commands_.Compare; }

    ToolBar& toolBar() const { return *toolBar_; }
    SpectrumStrip& strip() const { return *strip_; }
    LowerPanel& lowerPanel() const { return *lowerPanel_; }
    StatusLine& statusLine() const { return *statusLine_; }
    MainMenuBar& menuBar() const { return *menuBar_; }
    // Below the menu bar: the tool bar, the strip, the lower panel and the status line.
    QWidget& clientArea() const { return *client_; }
    // The run's table of the lines in view, made the first time it is asked for.
    LinesWindow& linesWindow();
    FocusRing& focusRing() const { return *focusRing_; }

    // The commands beyond the tool bar, each with a shortcut on this window.
    struct Commands {
        QAction* LinesInView = nullptr;
        QAction* SavePicture = nullptr;
        QAction* CopyPicture = nullptr;
        QAction* Absorption = nullptr;
        QAction* Compare = nullptr;
        QMenu* Language = nullptr;  // a submenu of the strip's menu, one entry per language
        QAction* OpenMeasured = nullptr;
        QAction* Live = nullptr;
        QAction* SaveLinesCsv = nullptr;
        QAction* SaveWorksheet = nullptr;
        QAction* MeasuredLight = nullptr;
        QAction* FraunhoferLetters = nullptr;
    };
    const Commands& commands() const { return commands_; }
    // The strip's right-button menu; a command reachable from the strip is added here.
    void fillStripMenu(QMenu& menu) const;

    // Handlers, named after what they do.
    void start();
    void showMeasuredLight();
    void toggleFraunhoferLetters();
    void redrawSpectrum();
    void selectTypedElement();
    void selectNamedElement();
    void selectElementBySymbol();
    void stepAtomicNumber(int step);
    void showVisibleSpectrum();
    void showFullSpectrum();
    void zoomIn();
    void zoomOut();
    void scrollLeft();
    void scrollRight();
    void cycleScaleType();
    void toggleUnits();
    void showRainbow();
    void setColouring(bool on);
    void describeColumn(int x);
    void confirmExit();
    // The session's command: saved, and every window switched to it.
    void switchLanguage(Language language);
    void switchToEnglish();
    void switchToPolish();
    void showHelp();
    void showAbout();
    void showOptions();
    void setClockVisible(bool visible);
    void showHint(const QString& longHint);
    void showComparison();
    void openMeasuredSpectrum();
    void showLiveSpectroscope();

    void showLinesWindow();
    void saveLinesAsCsv();
    // Zooms in about the line, as a click on it and the zoom button do.
    void zoomAboutLine(double wavelength);
    void toggleAbsorption();
    void choosePictureFile();
    void chooseWorksheetFile();
    void copyPicture();
    // The band and ruler at a device pixel ratio.
    QImage picture(qreal devicePixelRatio) const;
    // The view for a worksheet: light paper, a caption in the interface language, twice the size.
    QImage worksheetPicture() const;
    // The first view, set up as the window is first shown; the command line calls it without showing.
    void showInitialView();
    // Shows the spectrum over left..right in the current units (the command-line view).
    void showRange(double left, double right);

protected:
    void showEvent(QShowEvent* event) override;
    // The program ends with this window, whatever else is open.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void createCommands();
    // The texts, hints and the name list in the interface language.
    void retranslate();
    QAction* addCommand(StatusLine::Hint hint, const QKeySequence& shortcut, void (MainWindow::*handler)());
    void retranslateCommands();
    void createLanguageMenu();
    void checkLanguageInForce() const;
    void showStripMenu(const QPoint& globalPosition);
    void setDescription(const QString& text);
    // True for the window's own keys (Esc, F1; Return in the element fields), which it has taken.
    bool handleWindowKey(int key, QWidget* receiver);
    void redraw();
    void showPassTexts();
    void loadElement();
    void updateScrollButtons();
    void updateScaleCaptions();
    void follow(::session::Change change);
    void showElement();
    void applyLanguage();
    QString prompt() const;
    void warn(const QString& text, Icon icon);
    // Asks for a PNG file (a name ending in nameEnd in the pictures folder) and writes the picture to it.
    void choosePictureFileFor(StatusLine::Hint command, const QString& nameEnd, const QImage& picture);
    void showSpectrumIn(bool fullMode);
    void showZoomRefusal(const view::ZoomInResult& result);
    const Settings& currentSettings() const { return session_.Settings(); }

    ::session::Session& session_;
    ::session::SessionSignals* signals_;
    Dialogs& dialogs_;
    ProgramWindows* windows_ = nullptr;
    HelpOpener helpOpener_;
    CatalogueReporter::ExitHandler exitHandler_;
    CatalogueReporter reporter_;

    elements::ElementMaps maps_;
    ElementNameList names_;  // of the interface language
    bool monoRainbowWarned_ = false;
    bool shown_ = false;

    QWidget* client_;
    MainMenuBar* menuBar_ = nullptr;
    ToolBar* toolBar_;
    SpectrumStrip* strip_;
    LowerPanel* lowerPanel_;
    StatusLine* statusLine_;
    FocusRing* focusRing_;
    Commands commands_;
    QHash<QAction*, StatusLine::Hint> commandHints_;
    FileChooser fileChooser_ = QFileDialogChooser;
};

}  // namespace shell
