#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/catalogue/failure.h"
#include "platform/dialogs.h"
#include "platform/measured_file.h"
#include "session/saved_calibrations.h"
#include "session/session.h"
#include "ui/file_chooser.h"
#include "ui/windows/measured_views.h"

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
class CatalogueReporter;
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

    // The reporter shows a failure to read the catalogue's lines.
    MeasurementWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs);
    ~MeasurementWindow() override;

    void setFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }
    void setFileOpener(FileOpener opener) { opener_ = std::move(opener); }
    // Reads a file off the interface's thread; tests replace it.
    void setFileReader(FileReader reader) { reader_ = std::move(reader); }
    // Where calibrations are saved; the settings' folder unless a test gives another.
    void setCalibrationShelf(std::unique_ptr<::session::CalibrationShelf> shelf);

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
    // The calibration in force saved under the name typed in the saved box; the one picked there applied.
    void saveCalibration();
    void applySavedCalibration();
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
    QComboBox& savedCalibrations() const { return *saved_; }
    QTabWidget& tabs() const { return *tabs_; }
    std::optional<double> pendingPixel() const;
    std::optional<std::size_t> steppedPeak() const { return stepped_; }

signals:
    // A candidate became the session's element: the window that shows it comes forward.
    void candidateShown();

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
    void listSavedCalibrations();
    void fitColumns();
    void sayFit(const measured::ManualCalibration& fit);
    void warn(const QString& text) const;
    QString peaksCsv() const;

    ::session::Session& session_;
    CatalogueReporter& reporter_;
    Dialogs& dialogs_;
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
    QLabel* savedLabel_;
    QComboBox* saved_;
    QPushButton* applySavedButton_;
    QPushButton* saveCalibrationButton_;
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
    std::unique_ptr<::session::CalibrationShelf> shelf_;
    std::vector<::session::ShelvedCalibration> shelved_;  // as the saved box lists them
};

// Makes a window take a measured spectrum dropped on it: open is called with
// its path once the drop has returned.
void AcceptMeasuredFileDrops(QWidget& window, std::function<void(const QString&)> open);

}  // namespace shell
