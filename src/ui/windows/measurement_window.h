#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/catalogue/failure.h"
#include "platform/dialogs.h"
#include "platform/measured_file.h"
#include "session/session_signals.h"
#include "ui/windows/measured_views.h"
#include "ui/windows/lines_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableView;
class QTabWidget;

namespace shell {

class CandidatesModel;
class PeaksModel;
class PointsModel;

// A view of the session's measured spectrum: its picture on the main
// window's axis, its peaks, its calibration (by hand, or against reference
// elements) and the elements that explain it. Every action is a command on
// the session; the window follows the session's changes.
class MeasurementWindow : public QWidget {
    Q_OBJECT
public:
    using FileOpener = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;
    using FileReader = std::function<std::variant<measured::Measurement, platform::MeasuredFileFailure>(const QString& path)>;
    // Reports a catalogue failure once (the program ends after its message).
    using FailureReport = std::function<void(const std::optional<catalogue::Failure>&)>;

    // It closes when closesWith closes.
    MeasurementWindow(::session::SessionSignals& sessionSignals, Dialogs& dialogs, QWidget& closesWith, FailureReport report);
    ~MeasurementWindow() override;

    void setFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }
    void setFileOpener(FileOpener opener) { opener_ = std::move(opener); }
    // Reads a file off the interface's thread; tests replace it.
    void setFileReader(FileReader reader) { reader_ = std::move(reader); }

    // Handlers, named after what they do.
    void chooseFile();
    // Opens the file as the session's measurement and shows the window; false
    // (with a warning) when refused, or when the user cancelled the reading.
    bool openFile(const QString& path);
    void calibrateAutomatically();
    void pickCalibrationPeak(double position, double radius);
    void stepPeak(int step);
    void pickSteppedPeak();
    void addCalibrationPoint();
    void removeCalibrationPoint();
    void setBandEdges(int top, int bottom);
    void identify();
    void chooseCandidate();
    void copyPeaks() const;
    QString savePeaksCsv(const QString& path) const;
    void choosePeaksCsvFile();
    QString saveSpectrumCsv(const QString& path) const;
    void chooseSpectrumCsvFile();
    void redraw();

    MeasuredView& view() const { return *view_; }
    QTableView& peaksTable() const { return *peaks_; }
    QTableView& pointsTable() const { return *points_; }
    QTableView& candidatesTable() const { return *candidates_; }
    QLineEdit& referenceEdit() const { return *reference_; }
    QComboBox& pointWavelength() const { return *pointWavelength_; }
    QCheckBox& pixelAxis() const { return *pixelAxis_; }
    QPushButton& identifyButton() const { return *identifyButton_; }
    QLabel& calibrationLabel() const { return *calibrationLabel_; }
    QLabel& candidateLabel() const { return *candidateLabel_; }
    QLabel& statusLabel() const { return *status_; }
    QTabWidget& tabs() const { return *tabs_; }
    std::optional<double> pendingPixel() const;
    std::optional<std::size_t> steppedPeak() const { return stepped_; }

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const measured::Measurement* measurement() const;
    ::session::Session& session() const;
    void retranslate();
    void refresh();
    void describeCandidate();
    void showCalibration();
    void offerLines();
    void fitColumns();
    void sayFit(const measured::ManualCalibration& fit);
    void warn(const QString& text) const;
    QString peaksCsv() const;

    ::session::SessionSignals& signals_;
    Dialogs& dialogs_;
    QWidget& closesWith_;
    FailureReport report_;
    QLabel* fileLabel_;
    QPushButton* openButton_;
    MeasuredView* view_;
    PhotoEdges* photo_;
    QSpinBox* bandTop_;
    QSpinBox* bandBottom_;
    QLabel* bandLabel_;
    QTabWidget* tabs_;
    PeaksModel* peaksModel_;
    PointsModel* pointsModel_;
    CandidatesModel* candidatesModel_;
    QTableView* peaks_;
    QPushButton* copyPeaksButton_;
    QPushButton* savePeaksButton_;
    QLabel* referenceLabel_;
    QLineEdit* reference_;
    QPushButton* calibrateButton_;
    QLabel* calibrationLabel_;
    QLabel* pointLabel_;
    QComboBox* pointWavelength_;
    QPushButton* addPointButton_;
    QPushButton* removePointButton_;
    QTableView* points_;
    QCheckBox* pixelAxis_;
    QPushButton* identifyButton_;
    QTableView* candidates_;
    QLabel* candidateLabel_;
    QPushButton* chooseButton_;
    QPushButton* saveSpectrumButton_;
    QLabel* status_;
    QHash<QWidget*, const char*> hints_;  // control -> its hint's source text
    std::optional<std::size_t> stepped_;  // the peak the keyboard's walk stands on
    QString lastCalibrationText_;
    bool reading_ = false;
    FileChooser saveChooser_ = QFileDialogChooser;
    FileOpener opener_;
    FileReader reader_;
};

// Makes a window take a measured spectrum dropped on it: open is called with
// its path once the drop has returned.
void AcceptMeasuredFileDrops(QWidget& window, std::function<void(const QString&)> open);

}  // namespace shell
