#pragma once

#include <QHash>
#include <QImage>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "platform/dialogs.h"
#include "session/session.h"
#include "ui/file_chooser.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTabWidget;

namespace shell {

class CatalogueReporter;

// The measurement drawn on the main window's axis: the band (its intensities
// through the colour model and exposure), and below it the graph of
// intensity with the current element's lines as sticks and the peaks marked.
// While the measurement has no wavelength scale, both run over its pixels.
class MeasuredView : public QWidget {
    Q_OBJECT
public:
    static constexpr int BandRows = 48;
    static constexpr int GraphRows = 180;

    explicit MeasuredView(QWidget* parent);
    // The picture to show; the columns' sample positions for clicks on a pixel axis.
    void setPicture(QImage picture, std::vector<double> columnSamples);
    const QImage& picture() const { return picture_; }

signals:
    // A click on the graph at a fractional sample position (only on a pixel axis).
    void sampleClicked(double position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    std::vector<double> columnSamples_;
};

// The photo, small, with the band's edges; drag an edge to move it.
class PhotoEdges : public QWidget {
    Q_OBJECT
public:
    explicit PhotoEdges(QWidget* parent);
    void setPhoto(const measured::Photo* photo, const std::optional<measured::Band>& band);

signals:
    void edgesDragged(int top, int bottom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    double scale() const;
    int acrossAt(const QPoint& point) const;
    int edgePosition(int across) const;

    QImage thumbnail_;
    bool portrait_ = false;
    int across_ = 0;
    int top_ = 0;
    int bottom_ = 0;
    int dragging_ = 0;  // 0 none, 1 the top edge, 2 the bottom edge
};

// A measured spectrum opened from a file: the view of the session's
// measurement on the main window's axis, its peaks, its calibration (by hand,
// or against reference elements) and the elements that explain it.
class MeasurementWindow : public QWidget {
    Q_OBJECT
public:
    using FileOpener = std::function<QString(QWidget* parent, const QString& caption, const QString& filter)>;

    // The reporter shows a failure to read the catalogue's lines.
    MeasurementWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs);
    ~MeasurementWindow() override;

    void setFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }
    void setFileOpener(FileOpener opener) { opener_ = std::move(opener); }

    // Handlers, named after what they do.
    void chooseFile();
    // Opens the file as the session's measurement and shows the window; false (with a warning) when refused.
    bool openFile(const QString& path);
    void calibrateAutomatically();
    void pickCalibrationPeak(double position);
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
    QTableWidget& peaksTable() const { return *peaks_; }
    QTableWidget& pointsTable() const { return *points_; }
    QTableWidget& candidatesTable() const { return *candidates_; }
    QLineEdit& referenceEdit() const { return *reference_; }
    QComboBox& pointWavelength() const { return *pointWavelength_; }
    QCheckBox& pixelAxis() const { return *pixelAxis_; }
    QLabel& calibrationLabel() const { return *calibrationLabel_; }
    QLabel& candidateLabel() const { return *candidateLabel_; }
    QLabel& statusLabel() const { return *status_; }
    QTabWidget& tabs() const { return *tabs_; }
    std::optional<double> pendingPixel() const { return pendingPixel_; }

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
    void fillPeaks();
    void fillPoints();
    void fillCandidates();
    void describeCandidate();
    void showCalibration();
    void fillNearbyLines(std::optional<double> nm);
    void warn(const QString& text) const;
    QImage drawPicture(std::vector<double>& columnSamples) const;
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
    QTableWidget* peaks_;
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
    QTableWidget* points_;
    QCheckBox* pixelAxis_;
    QPushButton* identifyButton_;
    QTableWidget* candidates_;
    QLabel* candidateLabel_;
    QPushButton* chooseButton_;
    QPushButton* saveSpectrumButton_;
    QLabel* status_;
    QHash<QWidget*, const char*> hints_;  // control -> its hint's source text
    std::optional<double> pendingPixel_;
    QString lastCalibrationText_;
    FileChooser saveChooser_ = QFileDialogChooser;
    FileOpener opener_;
};

// Makes a window take a measured spectrum dropped on it: open is called with
// its path once the drop has returned.
void AcceptMeasuredFileDrops(QWidget& window, std::function<void(const QString&)> open);

}  // namespace shell
