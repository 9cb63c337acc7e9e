#include "ui/windows/light_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QKeyEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "core/drawing/geometry.h"
#include "core/drawing/lamp_colour.h"
#include "core/measured/csv_rows.h"
#include "core/measured/dips.h"
#include "core/measured/light_colour.h"
#include "core/view/axis.h"
#include "export/atomic_file.h"
#include "platform/measured_file.h"
#include "platform/store.h"
#include "session/session_signals.h"
#include "ui/dialogs/help.h"
#include "ui/light_messages.h"
#include "ui/main_window/main_window.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int Width = drawing::BandWidth;  // the main window's, so that a column is the same wavelength
constexpr double MaxGraphAbsorbance = 3.0;
constexpr int SwatchSize = 64;
constexpr int TabsMinimumHeight = 260;
constexpr int LightHelpTopic = 15;
const QColor CurveColour(255, 255, 255);
const QColor DimColour(70, 70, 70);
const QColor GridColour(90, 90, 0);

constexpr const char* Context = "shell::LightWindow";

// The window's hints, "label|status line", in its own context.
constexpr const char* TemperatureHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Lamp temperature:|The incandescent lamp's temperature: 2856 K for an ordinary bulb, "
                          "3000-3200 K for a halogen lamp");
constexpr const char* MakeResponseHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Response from this measurement|The measured lamp divided by Planck's law at its temperature: "
                          "how the spectroscope dims each wavelength; saved with the settings");
constexpr const char* ForgetResponseHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Forget the response|Measurements are shown as measured again");
constexpr const char* CorrectingHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Corrected intensities|Divides every measurement by the response: true heights for the "
                          "identification, the colour and the CSV");
constexpr const char* ReferenceHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Use as reference|The measurement is the white light through nothing or through the pure "
                          "solvent");
constexpr const char* DarkHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Use as dark|The measurement is the dark frame: the light off, taken off both");
constexpr const char* SampleHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Add as sample|The measurement is a sample: its transmission against the "
                                            "reference");
constexpr const char* RemoveSampleHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Remove sample|Removes the selected sample");
constexpr const char* QuantityHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Graph|The selected sample's transmission or absorbance on the main window's axis; grey: the "
                          "reference is too dim for a value");
constexpr const char* SeriesNmHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Series wavelength:|The wavelength in nm at which the absorbances of the series are read");
constexpr const char* SeriesHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Series|Type the known concentrations; a sample without one is an unknown, read from the "
                          "straight line (Beer-Lambert)");
constexpr const char* CopySeriesHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Copy|Copies the series table (Ctrl+C)");
constexpr const char* SaveSeriesHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Save series as CSV...|Writes the series table to a CSV file");
constexpr const char* ColourHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Colour|The CIE 1931 colour of the measured light, its correlated colour temperature and its "
                          "distance from the Planckian locus (Duv)");
constexpr const char* CopyColourHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Copy colour|Copies x,y,cct_K,duv");
constexpr const char* DipsHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Dark lines|The dips of continuous light (sunlight, skylight), named after Fraunhofer's letters");
constexpr const char* LettersHint = QT_TRANSLATE_NOOP(
    "shell::LightWindow", "Fraunhofer letters in the absorption view|Marks the Fraunhofer lines over the main window's "
                          "absorption spectrum (Ctrl+Shift+F)");
constexpr const char* CopyDipsHint = QT_TRANSLATE_NOOP("shell::LightWindow", "Copy dark lines|Copies the dark lines as CSV");
constexpr const char* SaveDipsHint =
    QT_TRANSLATE_NOOP("shell::LightWindow", "Save dark lines as CSV...|Writes the dark lines to a CSV file");

HintParts Hint(const char* source) { return SplitHint(QCoreApplication::translate(Context, source)); }

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QTableWidgetItem* Cell(const QString& text, bool editable = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                            : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

QString FileName(const std::string& path) { return QFileInfo(QFile::decodeName(path.c_str())).fileName(); }

// The name of a dip in the interface language: the letter and the element, or the Earth's oxygen.
QString DipName(const measured::FraunhoferLine& line) {
    const QString letter = QString::fromUtf8(line.Letter.data(), static_cast<qsizetype>(line.Letter.size()));
    switch (line.Origin) {
    case measured::LineOrigin::EarthsAir:
        return QCoreApplication::translate("shell::LightWindow", "%1: oxygen of the Earth's air (O2)").arg(letter);
    case measured::LineOrigin::SolarBand:
        return QCoreApplication::translate("shell::LightWindow", "%1: CH band of the Sun").arg(letter);
    case measured::LineOrigin::Atom:
        break;
    }
    return QString::fromStdString(measured::FraunhoferName(line));
}

}  // namespace

TransmissionGraph::TransmissionGraph(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, GraphRows);
    setFocusPolicy(Qt::StrongFocus);
}

void TransmissionGraph::setCurve(std::vector<measured::TransmissionPoint> points, const view::ViewState& view,
                                 view::Units units, bool absorbance) {
    points_ = std::move(points);
    view_ = view;
    units_ = units;
    absorbance_ = absorbance;
    update();
}

void TransmissionGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const double top = absorbance_ ? MaxGraphAbsorbance : 1.0;
    const auto rowOf = [&](double value) {
        return static_cast<int>((1.0 - std::clamp(value, 0.0, top) / top) * (GraphRows - 1));
    };
    painter.setPen(GridColour);
    for (int step = 0; step <= 4; ++step) painter.drawLine(0, rowOf(top * step / 4.0), Width, rowOf(top * step / 4.0));
    const view::Axis axis(view_, Width);
    if (!axis.Valid() || points_.empty()) return;
    const double toNm = units_ == view::Units::Angstroms ? view::AngstromToNm : 1.0;
    int previous = -1;
    for (int column = 0; column < Width; ++column) {
        const double nm = axis.ColumnToWavelength(column + 0.5) * toNm;
        const auto point = std::lower_bound(points_.begin(), points_.end(), nm,
                                            [](const measured::TransmissionPoint& p, double w) { return p.Nm < w; });
        if (point == points_.end() || (point == points_.begin() && point->Nm > nm)) {
            previous = -1;
            continue;
        }
        const std::optional<double> value = absorbance_ ? point->Absorbance : point->Transmission;
        if (!point->Transmission) {
            painter.fillRect(column, 0, 1, GraphRows, DimColour);
            previous = -1;
            continue;
        }
        // An opaque sample's absorbance is beyond the graph.
        const int row = rowOf(value.value_or(top));
        painter.setPen(CurveColour);
        if (previous >= 0) painter.drawLine(column - 1, previous, column, row);
        else painter.drawPoint(column, row);
        previous = row;
    }
}

LightWindow::LightWindow(MainWindow& main, Dialogs& dialogs) : QWidget(nullptr, Qt::Window), main_(main), dialogs_(dialogs) {
    setObjectName(QStringLiteral("lightWindow"));
    auto* layout = new QVBoxLayout(this);
    measurementLabel_ = new QLabel(this);
    measurementLabel_->setWordWrap(true);
    layout->addWidget(measurementLabel_);
    tabs_ = new QTabWidget(this);
    tabs_->setMinimumHeight(TabsMinimumHeight);
    layout->addWidget(tabs_);

    // Response.
    auto* responsePage = new QWidget(tabs_);
    auto* responseLayout = new QGridLayout(responsePage);
    temperatureLabel_ = new QLabel(responsePage);
    temperature_ = new QDoubleSpinBox(responsePage);
    temperature_->setRange(measured::MinLampKelvin, measured::MaxLampKelvin);
    temperature_->setDecimals(0);
    temperature_->setSingleStep(50.0);
    temperature_->setValue(measured::IlluminantAKelvin);
    temperature_->setSuffix(QStringLiteral(" K"));
    temperatureLabel_->setBuddy(temperature_);
    makeResponseButton_ = new QPushButton(responsePage);
    forgetResponseButton_ = new QPushButton(responsePage);
    correcting_ = new QCheckBox(responsePage);
    responseLabel_ = new QLabel(responsePage);
    responseLabel_->setWordWrap(true);
    responseLayout->addWidget(temperatureLabel_, 0, 0);
    responseLayout->addWidget(temperature_, 0, 1);
    responseLayout->addWidget(makeResponseButton_, 0, 2);
    responseLayout->addWidget(correcting_, 1, 0, 1, 2);
    responseLayout->addWidget(forgetResponseButton_, 1, 2);
    responseLayout->addWidget(responseLabel_, 2, 0, 1, 3);
    responseLayout->setRowStretch(3, 1);
    tabs_->addTab(responsePage, QString());

    // Transmission.
    auto* transmissionPage = new QWidget(tabs_);
    auto* transmissionLayout = new QVBoxLayout(transmissionPage);
    auto* benchButtons = new QHBoxLayout;
    referenceButton_ = new QPushButton(transmissionPage);
    darkButton_ = new QPushButton(transmissionPage);
    sampleButton_ = new QPushButton(transmissionPage);
    removeSampleButton_ = new QPushButton(transmissionPage);
    for (QPushButton* button : {referenceButton_, darkButton_, sampleButton_, removeSampleButton_})
        benchButtons->addWidget(button);
    benchButtons->addStretch();
    transmissionLayout->addLayout(benchButtons);
    benchLabel_ = new QLabel(transmissionPage);
    benchLabel_->setWordWrap(true);
    transmissionLayout->addWidget(benchLabel_);
    auto* graphRow = new QHBoxLayout;
    quantity_ = new QComboBox(transmissionPage);
    quantity_->addItems({QString(), QString()});
    graphRow->addWidget(quantity_);
    seriesNmLabel_ = new QLabel(transmissionPage);
    seriesNm_ = new QDoubleSpinBox(transmissionPage);
    seriesNm_->setRange(100.0, 2000.0);
    seriesNm_->setDecimals(1);
    seriesNm_->setValue(::session::LightBench::DefaultSeriesNm);
    seriesNm_->setSuffix(QStringLiteral(" nm"));
    seriesNmLabel_->setBuddy(seriesNm_);
    graphRow->addStretch();
    graphRow->addWidget(seriesNmLabel_);
    graphRow->addWidget(seriesNm_);
    transmissionLayout->addLayout(graphRow);
    graph_ = new TransmissionGraph(transmissionPage);
    transmissionLayout->addWidget(graph_);
    series_ = new QTableWidget(0, 4, transmissionPage);
    series_->setSelectionBehavior(QAbstractItemView::SelectRows);
    series_->setSelectionMode(QAbstractItemView::SingleSelection);
    series_->verticalHeader()->hide();
    transmissionLayout->addWidget(series_);
    fitLabel_ = new QLabel(transmissionPage);
    fitLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    transmissionLayout->addWidget(fitLabel_);
    auto* seriesButtons = new QHBoxLayout;
    copySeriesButton_ = new QPushButton(transmissionPage);
    saveSeriesButton_ = new QPushButton(transmissionPage);
    seriesButtons->addWidget(copySeriesButton_);
    seriesButtons->addWidget(saveSeriesButton_);
    seriesButtons->addStretch();
    transmissionLayout->addLayout(seriesButtons);
    tabs_->addTab(transmissionPage, QString());

    // Colour.
    auto* colourPage = new QWidget(tabs_);
    auto* colourLayout = new QHBoxLayout(colourPage);
    swatch_ = new QLabel(colourPage);
    swatch_->setFixedSize(SwatchSize, SwatchSize);
    swatch_->setAutoFillBackground(true);
    swatch_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    colourLabel_ = new QLabel(colourPage);
    colourLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colourLabel_->setWordWrap(true);
    copyColourButton_ = new QPushButton(colourPage);
    colourLayout->addWidget(swatch_, 0, Qt::AlignTop);
    auto* colourText = new QVBoxLayout;
    colourText->addWidget(colourLabel_);
    colourText->addWidget(copyColourButton_, 0, Qt::AlignLeft);
    colourText->addStretch();
    colourLayout->addLayout(colourText, 1);
    tabs_->addTab(colourPage, QString());

    // Dark lines.
    auto* dipsPage = new QWidget(tabs_);
    auto* dipsLayout = new QVBoxLayout(dipsPage);
    dips_ = new QTableWidget(0, 4, dipsPage);
    dips_->setSelectionBehavior(QAbstractItemView::SelectRows);
    dips_->verticalHeader()->hide();
    dips_->horizontalHeader()->setStretchLastSection(true);
    dipsLayout->addWidget(dips_);
    letters_ = new QCheckBox(dipsPage);
    dipsLayout->addWidget(letters_);
    auto* dipsButtons = new QHBoxLayout;
    copyDipsButton_ = new QPushButton(dipsPage);
    saveDipsButton_ = new QPushButton(dipsPage);
    dipsButtons->addWidget(copyDipsButton_);
    dipsButtons->addWidget(saveDipsButton_);
    dipsButtons->addStretch();
    dipsLayout->addLayout(dipsButtons);
    tabs_->addTab(dipsPage, QString());

    status_ = new QLabel(QStringLiteral(" "), this);
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(status_);

    const std::pair<QWidget*, const char*> hinted[] = {
        {temperature_, TemperatureHint},      {makeResponseButton_, MakeResponseHint},
        {forgetResponseButton_, ForgetResponseHint}, {correcting_, CorrectingHint},
        {referenceButton_, ReferenceHint},    {darkButton_, DarkHint},
        {sampleButton_, SampleHint},          {removeSampleButton_, RemoveSampleHint},
        {quantity_, QuantityHint},            {graph_, QuantityHint},
        {seriesNm_, SeriesNmHint},            {series_, SeriesHint},
        {copySeriesButton_, CopySeriesHint},  {saveSeriesButton_, SaveSeriesHint},
        {swatch_, ColourHint},                {copyColourButton_, CopyColourHint},
        {dips_, DipsHint},                    {letters_, LettersHint},
        {copyDipsButton_, CopyDipsHint},      {saveDipsButton_, SaveDipsHint}};
    for (const auto& [control, hint] : hinted) {
        hints_.insert(control, hint);
        control->installEventFilter(this);
    }
    main.installEventFilter(this);  // the program ends with its main window: this one closes with it

    connect(makeResponseButton_, &QPushButton::clicked, this, &LightWindow::makeResponse);
    connect(forgetResponseButton_, &QPushButton::clicked, this, &LightWindow::forgetResponse);
    connect(correcting_, &QCheckBox::toggled, this, &LightWindow::setCorrecting);
    connect(referenceButton_, &QPushButton::clicked, this, &LightWindow::useAsReference);
    connect(darkButton_, &QPushButton::clicked, this, &LightWindow::useAsDark);
    connect(sampleButton_, &QPushButton::clicked, this, &LightWindow::addSample);
    connect(removeSampleButton_, &QPushButton::clicked, this, &LightWindow::removeSample);
    connect(quantity_, &QComboBox::currentIndexChanged, this, &LightWindow::fillTransmission);
    connect(series_, &QTableWidget::itemSelectionChanged, this, &LightWindow::fillTransmission);
    connect(seriesNm_, &QDoubleSpinBox::editingFinished, this, [this] {
        session().ChangeLight([nm = seriesNm_->value()](::session::LightBench& bench) { bench.SetSeriesNm(nm); });
    });
    connect(series_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != 1) return;
        bool number = false;
        const double value = QLocale().toDouble(item->text(), &number);
        const std::optional<double> concentration = number ? std::optional<double>(value) : std::nullopt;
        session().ChangeLight([row = static_cast<std::size_t>(item->row()), concentration](::session::LightBench& bench) {
            bench.SetConcentration(row, concentration);
        });
    });
    connect(copySeriesButton_, &QPushButton::clicked, this, &LightWindow::copySeries);
    connect(saveSeriesButton_, &QPushButton::clicked, this, &LightWindow::chooseSeriesCsvFile);
    auto* copy = new QShortcut(QKeySequence::Copy, series_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &LightWindow::copySeries);
    auto* copyDips = new QShortcut(QKeySequence::Copy, dips_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copyDips, &QShortcut::activated, this, &LightWindow::copyDips);
    connect(copyColourButton_, &QPushButton::clicked, this, &LightWindow::copyColour);
    connect(letters_, &QCheckBox::toggled, this, [this](bool on) { session().SetFraunhoferLetters(on); });
    connect(copyDipsButton_, &QPushButton::clicked, this, &LightWindow::copyDips);
    connect(saveDipsButton_, &QPushButton::clicked, this, &LightWindow::chooseDipsCsvFile);
    for (int page = ResponsePage; page <= DarkLinesPage; ++page)
        connect(new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_1 + page)), this),
                &QShortcut::activated, this, [this, page] { tabs_->setCurrentIndex(page); });

    connect(&main.sessionSignals(), &::session::SessionSignals::changed, this, [this](::session::Change change) {
        // A hidden window catches up when it is shown.
        if (isVisible() && (change == ::session::Change::Measurement || change == ::session::Change::Light ||
                            change == ::session::Change::View || change == ::session::Change::Pass ||
                            change == ::session::Change::Settings))
            refresh();
    });
    retranslate();
}

LightWindow::~LightWindow() = default;

::session::Session& LightWindow::session() const { return main_.session(); }

QString LightWindow::SavedResponsePath() {
    return QFileInfo(QString::fromStdString(platform::IniStore::StorePath())).dir().filePath(QStringLiteral("response.csv"));
}

void LoadSavedResponse(::session::Session& session) {
    const QString path = LightWindow::SavedResponsePath();
    if (!QFileInfo::exists(path)) return;
    auto opened = platform::OpenMeasurement(path);
    auto* table = std::get_if<measured::Measurement>(&opened);
    std::optional<measured::Response> response =
        table != nullptr && !table->InPixels() ? measured::ResponseOfTable(table->Spectrum()) : std::nullopt;
    if (response) session.ChangeLight([&](::session::LightBench& bench) { bench.SetResponse(std::move(response)); });
}

void LightWindow::showPage(int page) {
    tabs_->setCurrentIndex(page);
    show();
    raise();
    activateWindow();
}

void LightWindow::showEvent(QShowEvent* event) {
    refresh();
    QWidget::showEvent(event);
}

void LightWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void LightWindow::retranslate() {
    setWindowTitle(tr("Measured light"));
    const std::pair<QPushButton*, const char*> buttons[] = {
        {makeResponseButton_, MakeResponseHint}, {forgetResponseButton_, ForgetResponseHint},
        {referenceButton_, ReferenceHint},       {darkButton_, DarkHint},
        {sampleButton_, SampleHint},             {removeSampleButton_, RemoveSampleHint},
        {copySeriesButton_, CopySeriesHint},     {saveSeriesButton_, SaveSeriesHint},
        {copyColourButton_, CopyColourHint},     {copyDipsButton_, CopyDipsHint},
        {saveDipsButton_, SaveDipsHint}};
    for (const auto& [button, hint] : buttons) button->setText(Hint(hint).Short);
    for (auto hint = hints_.cbegin(); hint != hints_.cend(); ++hint) hint.key()->setToolTip(Hint(hint.value()).Long);
    temperatureLabel_->setText(Hint(TemperatureHint).Short);
    correcting_->setText(Hint(CorrectingHint).Short);
    letters_->setText(Hint(LettersHint).Short);
    seriesNmLabel_->setText(Hint(SeriesNmHint).Short);
    quantity_->setItemText(0, tr("Transmission"));
    quantity_->setItemText(1, tr("Absorbance"));
    graph_->setAccessibleName(Hint(QuantityHint).Short);
    swatch_->setAccessibleName(Hint(ColourHint).Short);
    tabs_->setTabText(ResponsePage, tr("&Response"));
    tabs_->setTabText(TransmissionPage, tr("&Transmission"));
    tabs_->setTabText(ColourPage, tr("C&olour"));
    tabs_->setTabText(DarkLinesPage, tr("&Dark lines"));
    series_->setHorizontalHeaderLabels(
        {tr("Sample"), tr("Concentration"), tr("Absorbance"), tr("Concentration read")});
    dips_->setHorizontalHeaderLabels({tr("Wavelength [nm]"), tr("Depth"), tr("FWHM [nm]"), tr("Line")});
    for (QTableWidget* table : {series_, dips_}) {
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column)
            header->resizeSection(column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
    }
    refresh();
}

void LightWindow::refresh() {
    const measured::Measurement* m = session().Measurement();
    if (m == nullptr)
        measurementLabel_->setText(tr("No measurement: open one in the measured-spectrum window (Ctrl+O)"));
    else if (!m->HasScale())
        measurementLabel_->setText(tr("%1: calibrate it in the measured-spectrum window first").arg(FileName(session().MeasurementFile())));
    else
        measurementLabel_->setText(tr("Measurement: %1").arg(FileName(session().MeasurementFile())));
    const bool scaled = m != nullptr && m->HasScale();
    for (QPushButton* button : {makeResponseButton_, referenceButton_, darkButton_, sampleButton_})
        button->setEnabled(scaled);
    const QSignalBlocker block(letters_);
    letters_->setChecked(session().FraunhoferLetters());
    fillResponse();
    fillTransmission();
    fillColour();
    fillDips();
}

void LightWindow::fillResponse() {
    const ::session::LightBench& bench = session().Light();
    const QSignalBlocker block(correcting_);
    correcting_->setChecked(bench.Correcting());
    correcting_->setEnabled(bench.Response().has_value());
    forgetResponseButton_->setEnabled(bench.Response().has_value());
    if (!bench.Response()) {
        responseLabel_->setText(tr("No response: measure an incandescent lamp, then make the response from it."));
        return;
    }
    const measured::RangeNm range = bench.Response()->Range();
    responseLabel_->setText(tr("Response from a lamp at %1 K, from %2 to %3 nm; saved in %4")
                                .arg(Number(bench.Response()->LampKelvin, 0), Number(range.Low, 1), Number(range.High, 1),
                                     QDir::toNativeSeparators(SavedResponsePath())));
}

std::optional<::session::BenchSpectrum> LightWindow::measuredSpectrum() {
    const measured::Measurement* m = session().Measurement();
    if (m == nullptr || !m->HasScale()) return std::nullopt;
    return ::session::BenchSpectrum{session().MeasurementFile(), *m->MeasuredInNanometres()};
}

void LightWindow::makeResponse() {
    const auto spectrum = measuredSpectrum();
    if (!spectrum) return;
    measured::ResponseResult result = measured::ResponseFromLamp(spectrum->Light, temperature_->value());
    if (result.Status != measured::ResponseStatus::Ok) {
        warn(FileName(spectrum->File) + QStringLiteral(": ") + ResponseFailureText(result.Status));
        return;
    }
    QDir().mkpath(QFileInfo(SavedResponsePath()).path());
    const QString error =
        exporting::WriteAtomically(SavedResponsePath(), QByteArray::fromStdString(measured::ResponseCsv(result.Response)));
    if (!error.isEmpty()) warn(error);
    session().ChangeLight([&](::session::LightBench& bench) {
        bench.SetResponse(std::move(result.Response));
        bench.SetCorrecting(true);
    });
}

void LightWindow::forgetResponse() {
    QFile::remove(SavedResponsePath());
    session().ChangeLight([](::session::LightBench& bench) { bench.SetResponse(std::nullopt); });
}

void LightWindow::setCorrecting(bool on) {
    session().ChangeLight([on](::session::LightBench& bench) { bench.SetCorrecting(on); });
}

void LightWindow::useAsReference() {
    if (auto spectrum = measuredSpectrum())
        session().ChangeLight([&](::session::LightBench& bench) { bench.SetReference(std::move(spectrum)); });
}

void LightWindow::useAsDark() {
    if (auto spectrum = measuredSpectrum())
        session().ChangeLight([&](::session::LightBench& bench) { bench.SetDark(std::move(spectrum)); });
}

void LightWindow::addSample() {
    if (auto spectrum = measuredSpectrum())
        session().ChangeLight([&](::session::LightBench& bench) { bench.AddSample(std::move(*spectrum)); });
    series_->selectRow(series_->rowCount() - 1);
}

void LightWindow::removeSample() {
    const int row = series_->currentRow();
    if (row < 0) return;
    session().ChangeLight([row](::session::LightBench& bench) { bench.RemoveSample(static_cast<std::size_t>(row)); });
}

void LightWindow::fillTransmission() {
    const ::session::LightBench& bench = session().Light();
    const QString none = tr("none");
    benchLabel_->setText(tr("Reference: %1. Dark: %2. Samples: %3.")
                             .arg(bench.Reference() ? FileName(bench.Reference()->File) : none,
                                  bench.Dark() ? FileName(bench.Dark()->File) : none)
                             .arg(bench.Samples().size()));
    filling_ = true;
    const int selected = std::max(0, series_->currentRow());
    const std::vector<::session::SeriesRow> rows = bench.Series();
    const QSignalBlocker block(series_);
    series_->setRowCount(static_cast<int>(rows.size()));
    for (const ::session::SeriesRow& row : rows) {
        const ::session::BenchSample& sample = bench.Samples()[row.Sample];
        const int r = static_cast<int>(row.Sample);
        series_->setItem(r, 0, Cell(FileName(sample.Spectrum.File)));
        series_->setItem(r, 1, Cell(sample.Concentration ? QLocale().toString(*sample.Concentration) : QString(), true));
        series_->setItem(r, 2, Cell(row.Absorbance ? Number(*row.Absorbance, 4) : QStringLiteral("-")));
        series_->setItem(r, 3, Cell(row.ReadConcentration ? QLocale().toString(*row.ReadConcentration, 'g', 4) : QString()));
    }
    if (!rows.empty()) series_->selectRow(std::min(selected, static_cast<int>(rows.size()) - 1));
    filling_ = false;
    removeSampleButton_->setEnabled(!rows.empty());
    const QSignalBlocker blockNm(seriesNm_);
    seriesNm_->setValue(bench.SeriesNm());
    if (const std::optional<measured::LineFit> fit = bench.SeriesFit())
        fitLabel_->setText(tr("A = %1 c + %2, R\u00B2 = %3 (%4 samples)")
                               .arg(QLocale().toString(fit->Slope, 'g', 4), QLocale().toString(fit->Intercept, 'f', 4),
                                    Number(fit->RSquared, 4))
                               .arg(fit->Points));
    else
        fitLabel_->setText(tr("The line needs two samples of different concentrations with an absorbance."));
    const int current = series_->currentRow();
    graph_->setCurve(current >= 0 ? bench.TransmissionOf(static_cast<std::size_t>(current))
                                  : std::vector<measured::TransmissionPoint>{},
                     session().View(), session().Units(), quantity_->currentIndex() == 1);
}

QString LightWindow::seriesCsv() const {
    const ::session::LightBench& bench = session().Light();
    QString text = QStringLiteral("sample,concentration,absorbance_%1nm,concentration_read\n").arg(Number(bench.SeriesNm(), 1));
    for (const ::session::SeriesRow& row : bench.Series()) {
        const ::session::BenchSample& sample = bench.Samples()[row.Sample];
        text += FileName(sample.Spectrum.File).replace(',', ';') + ',' +
                (sample.Concentration ? QString::number(*sample.Concentration, 'g', 10) : QString()) + ',' +
                (row.Absorbance ? Number(*row.Absorbance, 4) : QString()) + ',' +
                (row.ReadConcentration ? QString::number(*row.ReadConcentration, 'g', 6) : QString()) + '\n';
    }
    return text;
}

void LightWindow::copySeries() const { QApplication::clipboard()->setText(seriesCsv()); }

QString LightWindow::saveSeriesCsv(const QString& path) const { return exporting::WriteAtomically(path, seriesCsv().toUtf8()); }

void LightWindow::chooseSeriesCsvFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        saveChooser_(this, Hint(SaveSeriesHint).Short, folder + QStringLiteral("/series.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString error = saveSeriesCsv(path);
    if (!error.isEmpty()) warn(error);
}

void LightWindow::fillColour() {
    const measured::Measurement* m = session().Measurement();
    const std::optional<measured::Spectrum> light = m != nullptr ? m->InNanometres() : std::nullopt;
    const std::optional<measured::LightColour> colour = light ? measured::ColourOfLight(*light) : std::nullopt;
    copyColourButton_->setEnabled(colour.has_value());
    QPalette palette = swatch_->palette();
    if (!colour) {
        palette.setColor(QPalette::Window, Qt::black);
        swatch_->setPalette(palette);
        colourLabel_->setText(tr("No colour: the measurement needs a wavelength scale over at least 200 nm of 380-780 nm."));
        return;
    }
    const drawing::Rgb rgb = drawing::DisplayColour(colour->Xyz);
    palette.setColor(QPalette::Window, QColor(rgb.R, rgb.G, rgb.B));
    swatch_->setPalette(palette);
    QString text = tr("x = %1, y = %2").arg(Number(colour->Xy.x, 4), Number(colour->Xy.y, 4));
    text += '\n';
    if (colour->Temperature)
        text += tr("Correlated colour temperature %1 K, Duv %2")
                    .arg(Number(colour->Temperature->Kelvin, 0), QLocale().toString(colour->Temperature->Duv, 'f', 4));
    else
        text += tr("No colour temperature: the colour is too far from white light (|Duv| above 0.05).");
    text += '\n';
    text += m->AppliedResponse() ? tr("From the corrected intensities.") : tr("From the intensities as measured.");
    colourLabel_->setText(text);
}

void LightWindow::copyColour() const {
    const measured::Measurement* m = session().Measurement();
    const std::optional<measured::Spectrum> light = m != nullptr ? m->InNanometres() : std::nullopt;
    const std::optional<measured::LightColour> colour = light ? measured::ColourOfLight(*light) : std::nullopt;
    if (colour)
        QApplication::clipboard()->setText(QString::fromStdString(measured::ColourCsvHeader() + '\n' +
                                                                  measured::ColourCsvRow(*colour) + '\n'));
}

void LightWindow::fillDips() {
    std::optional<catalogue::Failure> failure;
    const std::vector<measured::NamedDip> dips = session().MeasurementDips(failure);
    dips_->setRowCount(static_cast<int>(dips.size()));
    for (std::size_t i = 0; i < dips.size(); ++i) {
        const int r = static_cast<int>(i);
        dips_->setItem(r, 0, Cell(Number(dips[i].Dip.Nm, 2)));
        dips_->setItem(r, 1, Cell(Number(dips[i].Dip.Height, 3)));
        dips_->setItem(r, 2, Cell(Number(dips[i].Dip.FwhmNm, 2)));
        dips_->setItem(r, 3, Cell(dips[i].Line ? DipName(*dips[i].Line) : QString()));
    }
    copyDipsButton_->setEnabled(!dips.empty());
    saveDipsButton_->setEnabled(!dips.empty());
    if (failure) status_->setText(tr("The catalogue could not be read: the dark lines are not named."));
}

QString LightWindow::dipsCsv() const {
    std::optional<catalogue::Failure> failure;
    return QString::fromStdString(measured::DipsCsv(session().MeasurementDips(failure)));
}

void LightWindow::copyDips() const { QApplication::clipboard()->setText(dipsCsv()); }

QString LightWindow::saveDipsCsv(const QString& path) const { return exporting::WriteAtomically(path, dipsCsv().toUtf8()); }

void LightWindow::chooseDipsCsvFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base = QFileInfo(QFile::decodeName(session().MeasurementFile().c_str())).completeBaseName();
    const QString path = saveChooser_(this, Hint(SaveDipsHint).Short, folder + '/' + base + QStringLiteral("-dark-lines.csv"),
                                      tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString error = saveDipsCsv(path);
    if (!error.isEmpty()) warn(error);
}

void LightWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleWindowKey(*this, event->key(), LightHelpTopic)) QWidget::keyPressEvent(event);
}

void LightWindow::warn(const QString& text) const {
    dialogs_.MessageBox(text.toStdString(), tr("Measured light").toStdString(), Icon::Warning, Buttons::Ok);
}

bool LightWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &main_) {
        if (event->type() == QEvent::Close) close();
        return false;
    }
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        const auto found = hints_.constFind(static_cast<QWidget*>(watched));
        if (found != hints_.constEnd()) status_->setText(Hint(found.value()).Long);
    }
    return false;
}

}  // namespace shell
