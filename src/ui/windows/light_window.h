#pragma once

#include <QHash>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/measured/transmission.h"
#include "platform/dialogs.h"
#include "session/session.h"
#include "ui/windows/lines_window.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QTabWidget;

namespace shell {

class MainWindow;

// A transmission or absorbance over the main window's axis; columns where the
// reference is too dim for a value are grey.
class TransmissionGraph : public QWidget {
    Q_OBJECT
public:
    static constexpr int GraphRows = 160;
    explicit TransmissionGraph(QWidget* parent);
    void setCurve(std::vector<measured::TransmissionPoint> points, const view::ViewState& view, view::Units units,
                  bool absorbance);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<measured::TransmissionPoint> points_;
    view::ViewState view_;
    view::Units units_ = view::Units::Nanometres;
    bool absorbance_ = false;
};

// The measured light: the spectroscope's response from an incandescent lamp,
// the transmission of samples against a reference (with a dark frame) and a
// dilution series, the colour of the measurement, and its dark lines named
// after Fraunhofer's letters. A view of the session's light bench and
// measurement; every button is a command to the session.
class LightWindow : public QWidget {
    Q_OBJECT
public:
    LightWindow(MainWindow& main, Dialogs& dialogs);
    ~LightWindow() override;

    void setFileChooser(FileChooser chooser) { saveChooser_ = std::move(chooser); }

    // Handlers, named after what they do.
    void showPage(int page);
    void makeResponse();
    void forgetResponse();
    void setCorrecting(bool on);
    void useAsReference();
    void useAsDark();
    void addSample();
    void removeSample();
    void copySeries() const;
    QString saveSeriesCsv(const QString& path) const;
    void chooseSeriesCsvFile();
    void copyColour() const;
    void copyDips() const;
    QString saveDipsCsv(const QString& path) const;
    void chooseDipsCsvFile();

    enum Page { ResponsePage, TransmissionPage, ColourPage, DarkLinesPage };
    QTabWidget& tabs() const { return *tabs_; }
    QDoubleSpinBox& temperatureBox() const { return *temperature_; }
    QCheckBox& correctingBox() const { return *correcting_; }
    QLabel& responseLabel() const { return *responseLabel_; }
    QTableWidget& seriesTable() const { return *series_; }
    QDoubleSpinBox& seriesWavelength() const { return *seriesNm_; }
    QLabel& fitLabel() const { return *fitLabel_; }
    QLabel& colourLabel() const { return *colourLabel_; }
    QLabel& swatch() const { return *swatch_; }
    QTableWidget& dipsTable() const { return *dips_; }
    QCheckBox& lettersBox() const { return *letters_; }
    TransmissionGraph& graph() const { return *graph_; }
    QLabel& statusLabel() const { return *status_; }

    // The response file in the settings folder, beside the settings.
    static QString SavedResponsePath();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ::session::Session& session() const;
    void retranslate();
    void refresh();
    void fillResponse();
    void fillTransmission();
    void fillColour();
    void fillDips();
    QString seriesCsv() const;
    QString dipsCsv() const;
    std::optional<::session::BenchSpectrum> measuredSpectrum();
    void warn(const QString& text) const;

    MainWindow& main_;
    Dialogs& dialogs_;
    QTabWidget* tabs_;
    QLabel* measurementLabel_;
    // Response.
    QLabel* temperatureLabel_;
    QDoubleSpinBox* temperature_;
    QPushButton* makeResponseButton_;
    QPushButton* forgetResponseButton_;
    QCheckBox* correcting_;
    QLabel* responseLabel_;
    // Transmission.
    QPushButton* referenceButton_;
    QPushButton* darkButton_;
    QPushButton* sampleButton_;
    QPushButton* removeSampleButton_;
    QLabel* benchLabel_;
    QComboBox* quantity_;
    TransmissionGraph* graph_;
    QLabel* seriesNmLabel_;
    QDoubleSpinBox* seriesNm_;
    QTableWidget* series_;
    QLabel* fitLabel_;
    QPushButton* copySeriesButton_;
    QPushButton* saveSeriesButton_;
    // Colour.
    QLabel* swatch_;
    QLabel* colourLabel_;
    QPushButton* copyColourButton_;
    // Dark lines.
    QTableWidget* dips_;
    QCheckBox* letters_;
    QPushButton* copyDipsButton_;
    QPushButton* saveDipsButton_;
    QLabel* status_;
    QHash<QWidget*, const char*> hints_;
    bool filling_ = false;
    FileChooser saveChooser_ = QFileDialogChooser;
};

// Reads the response saved in the settings folder into the session's bench; nothing when there is none or it is no response.
void LoadSavedResponse(::session::Session& session);

}  // namespace shell
