#include "ui/windows/measurement_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDropEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

#include "core/drawing/geometry.h"
#include "core/drawing/measurement_picture.h"
#include "core/measured/csv_rows.h"
#include "core/measured/workflow.h"
#include "export/atomic_file.h"
#include "platform/qt_canvas.h"
#include "session/catalogue_reporter.h"
#include "session/session_signals.h"
#include "session/qt_calibration_shelf.h"
#include "ui/dialogs/help.h"
#include "ui/element_names.h"
#include "ui/measurement_messages.h"
#include "ui/texts.h"
#include "ui/windows/lines_window.h"
#include "ui/windows/measurement_tables.h"

namespace shell {
namespace {

constexpr int Width = drawing::BandWidth;  // the main window's, so that a column is the same wavelength
constexpr int TabsMinimumWidth = 460;
constexpr int TabsMinimumHeight = 240;
constexpr int RowPadding = 6;  // a table row's height above its text's
constexpr int BandTab = 3;  // after peaks, calibration and elements, for photos only
constexpr int ShowProgressAfterMs = 1000;  // a reading shorter than this shows no progress

constexpr const char* Context = "shell::MeasurementWindow";

// The window's hints, "tooltip|status line", in its own context.
constexpr const char* OpenHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Open measured spectrum...|Opens a spectrum from a text file, or a JPEG or PNG photo "
                                                  "(Ctrl+O)");
constexpr const char* ViewHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Measured spectrum|The band and the intensity on the main window's axis; blue sticks: "
                                                  "the current element's lines, red marks: the peaks");
constexpr const char* BandEdgesHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Band edges|The photo's rows averaged into the spectrum; drag an edge on the thumbnail");
constexpr const char* PeaksTableHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Peaks|The peaks above the noise: wavelength, height, full width at half maximum; Ctrl+C "
                                                  "copies the selected");
constexpr const char* CopyHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Copy|Copies the selected peaks (Ctrl+C)");
constexpr const char* SavePeaksHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Save peaks as CSV...|Writes the peaks to a CSV file");
constexpr const char* ReferenceHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Reference:|The reference's elements, symbols separated by commas, or "
                                                  "fluorescent (mercury and a tri-phosphor lamp's phosphors)");
constexpr const char* CalibrateHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Calibrate automatically|Finds the scale that puts the most peaks on the reference's "
                                                  "lines (Ctrl+R)");
constexpr const char* PointHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Point:|Click a peak on the graph, or walk the peaks with Left and Right and pick one "
                                                  "with Enter; then type or pick its wavelength in nm");
constexpr const char* AddPointHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Add point|Adds a calibration point: the peak's pixel and its wavelength");
constexpr const char* RemovePointHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Remove point|Removes the selected calibration point");
constexpr const char* PointsTableHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Points|The points of the calibration by hand, each with its residual in nm");
constexpr const char* PixelAxisHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Pixel axis|Shows the spectrum over its pixels, to click peaks for a calibration by hand");
constexpr const char* IdentifyHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Which elements?|Ranks the elements by how well their lines explain the peaks (Ctrl+I)");
constexpr const char* CandidatesHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Candidates|Enter or double-click: this element and its stages in the main window");
constexpr const char* ChooseHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Choose|Sets this element and its stages in the main window");
constexpr const char* SavedHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Saved:|The calibrations saved before: pick one made with the same spectroscope and "
                                                  "apply it, or type a name and save the calibration in force");
constexpr const char* ApplySavedHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Apply|Applies the saved calibration picked to this photo (of the same size, its band "
                                                  "in the same rows)");
constexpr const char* SaveCalibrationHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Save|Saves the calibration in force under the name typed, for the next photo from "
                                                  "this spectroscope");
constexpr const char* SaveSpectrumHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Save as CSV...|Writes the calibrated spectrum (wavelength_nm,intensity,extrapolated) (Ctrl+S)");

HintParts Hint(const char* source) { return SplitHint(QCoreApplication::translate(Context, source)); }

QTableView* Table(QAbstractItemModel* model, QWidget* parent) {
    auto* table = new QTableView(parent);
    table->setModel(model);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + RowPadding);
    return table;
}

// A wavelength as the user types it: the language's decimal separator, or a point.
std::optional<double> TypedNm(QString text) {
    text = text.trimmed();
    bool ok = false;
    double nm = QLocale().toDouble(text, &ok);
    if (!ok) nm = QLocale::c().toDouble(text, &ok);
    return ok && nm > 0.0 && std::isfinite(nm) ? std::optional<double>(nm) : std::nullopt;
}

}  // namespace

// One local file dropped on a window opens it as the measurement.
class FileDrops : public QObject {
public:
    FileDrops(QObject* parent, std::function<void(const QString&)> open) : QObject(parent), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::DragEnter) {
            auto* drag = static_cast<QDragEnterEvent*>(event);
            if (!DroppedFile(drag->mimeData()).isEmpty()) drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedFile(drop->mimeData());
            if (path.isEmpty()) return false;
            drop->acceptProposedAction();
            // Opened after the drop returns: a warning box must not run inside the drag's own loop.
            QMetaObject::invokeMethod(this, [this, path] { open_(path); }, Qt::QueuedConnection);
            return true;
        }
        return false;
    }

private:
    static QString DroppedFile(const QMimeData* data) {
        if (data == nullptr || data->urls().size() != 1 || !data->urls().first().isLocalFile()) return {};
        return data->urls().first().toLocalFile();
    }

    std::function<void(const QString&)> open_;
};

void AcceptMeasuredFileDrops(QWidget& window, std::function<void(const QString&)> open) {
    window.setAcceptDrops(true);
    window.installEventFilter(new FileDrops(&window, std::move(open)));
}

MeasurementWindow::MeasurementWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window),
      session_(session),
      reporter_(reporter),
      dialogs_(dialogs),
      peaksModel_(new PeaksModel(this)),
      pointsModel_(new PointsModel(this)),
      candidatesModel_(new CandidatesModel(this)),
      opener_([](QWidget* parent, const QString& caption, const QString& filter) {
          return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
      }),
      reader_([](const QString& path) { return platform::OpenMeasurement(path); }),
      shelf_(std::make_unique<::session::FolderShelf>(::session::FolderShelf::DefaultFolder())) {
    setFont(platform::WindowFont());
    AcceptMeasuredFileDrops(*this, [this](const QString& path) { openFile(path); });
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    openButton_ = new QPushButton(this);
    fileLabel_ = new QLabel(this);
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    top->addWidget(openButton_);
    top->addWidget(fileLabel_, 1);
    layout->addLayout(top);

    view_ = new MeasuredView(this);
    layout->addWidget(view_);

    tabs_ = new QTabWidget(this);
    tabs_->setMinimumSize(TabsMinimumWidth, TabsMinimumHeight);
    layout->addWidget(tabs_, 1);

    // Peaks.
    auto* peaksPage = new QWidget(tabs_);
    auto* peaksLayout = new QVBoxLayout(peaksPage);
    peaks_ = Table(peaksModel_, peaksPage);
    peaksLayout->addWidget(peaks_);
    auto* peaksButtons = new QHBoxLayout;
    copyPeaksButton_ = new QPushButton(peaksPage);
    savePeaksButton_ = new QPushButton(peaksPage);
    peaksButtons->addWidget(copyPeaksButton_);
    peaksButtons->addWidget(savePeaksButton_);
    peaksButtons->addStretch();
    peaksLayout->addLayout(peaksButtons);
    tabs_->addTab(peaksPage, QString());

    // Calibration.
    auto* calibrationPage = new QWidget(tabs_);
    auto* calibrationLayout = new QGridLayout(calibrationPage);
    referenceLabel_ = new QLabel(calibrationPage);
    reference_ = new QLineEdit(QString::fromUtf8(measured::FluorescentLampWord.data(), static_cast<qsizetype>(measured::FluorescentLampWord.size())), calibrationPage);
    referenceLabel_->setBuddy(reference_);
    calibrateButton_ = new QPushButton(calibrationPage);
    calibrationLabel_ = new QLabel(calibrationPage);
    calibrationLabel_->setWordWrap(true);
    pointLabel_ = new QLabel(calibrationPage);
    pointWavelength_ = new QComboBox(calibrationPage);
    pointWavelength_->setEditable(true);
    pointWavelength_->setInsertPolicy(QComboBox::NoInsert);
    pointLabel_->setBuddy(pointWavelength_);
    addPointButton_ = new QPushButton(calibrationPage);
    removePointButton_ = new QPushButton(calibrationPage);
    points_ = Table(pointsModel_, calibrationPage);
    points_->setSelectionMode(QAbstractItemView::SingleSelection);
    calibrationLayout->addWidget(referenceLabel_, 0, 0);
    calibrationLayout->addWidget(reference_, 0, 1);
    calibrationLayout->addWidget(calibrateButton_, 0, 2);
    calibrationLayout->addWidget(calibrationLabel_, 1, 0, 1, 3);
    calibrationLayout->addWidget(pointLabel_, 2, 0);
    calibrationLayout->addWidget(pointWavelength_, 2, 1);
    calibrationLayout->addWidget(addPointButton_, 2, 2);
    pixelAxis_ = new QCheckBox(calibrationPage);
    calibrationLayout->addWidget(pixelAxis_, 4, 0, 1, 3);
    calibrationLayout->addWidget(points_, 3, 0, 1, 2);
    calibrationLayout->addWidget(removePointButton_, 3, 2, Qt::AlignTop);
    savedLabel_ = new QLabel(calibrationPage);
    saved_ = new QComboBox(calibrationPage);
    saved_->setEditable(true);
    saved_->setInsertPolicy(QComboBox::NoInsert);
    savedLabel_->setBuddy(saved_);
    applySavedButton_ = new QPushButton(calibrationPage);
    saveCalibrationButton_ = new QPushButton(calibrationPage);
    auto* savedButtons = new QHBoxLayout;
    savedButtons->addWidget(applySavedButton_);
    savedButtons->addWidget(saveCalibrationButton_);
    calibrationLayout->addWidget(savedLabel_, 5, 0);
    calibrationLayout->addWidget(saved_, 5, 1);
    calibrationLayout->addLayout(savedButtons, 5, 2);
    tabs_->addTab(calibrationPage, QString());

    // Elements.
    auto* elementsPage = new QWidget(tabs_);
    auto* elementsLayout = new QVBoxLayout(elementsPage);
    auto* elementsButtons = new QHBoxLayout;
    identifyButton_ = new QPushButton(elementsPage);
    chooseButton_ = new QPushButton(elementsPage);
    elementsButtons->addWidget(identifyButton_);
    elementsButtons->addWidget(chooseButton_);
    elementsButtons->addStretch();
    elementsLayout->addLayout(elementsButtons);
    candidates_ = Table(candidatesModel_, elementsPage);
    candidates_->verticalHeader()->show();  // the rank
    candidates_->setSelectionMode(QAbstractItemView::SingleSelection);
    elementsLayout->addWidget(candidates_);
    candidateLabel_ = new QLabel(elementsPage);
    candidateLabel_->setWordWrap(true);
    candidateLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    elementsLayout->addWidget(candidateLabel_);
    tabs_->addTab(elementsPage, QString());


    // A photo's band: its thumbnail with the edges, a tab of its own so that the tables keep the window's width.
    auto* bandPage = new QWidget(tabs_);
    auto* bandLayout = new QHBoxLayout(bandPage);
    photo_ = new PhotoEdges(bandPage);
    bandLabel_ = new QLabel(bandPage);
    bandLabel_->setWordWrap(true);
    bandTop_ = new QSpinBox(bandPage);
    bandBottom_ = new QSpinBox(bandPage);
    auto* topLabel = new QLabel(bandPage);
    auto* bottomLabel = new QLabel(bandPage);
    topLabel->setObjectName(QStringLiteral("bandTopLabel"));
    bottomLabel->setObjectName(QStringLiteral("bandBottomLabel"));
    topLabel->setBuddy(bandTop_);
    bottomLabel->setBuddy(bandBottom_);
    auto* edges = new QGridLayout;
    edges->addWidget(bandLabel_, 0, 0, 1, 2);
    edges->addWidget(topLabel, 1, 0);
    edges->addWidget(bandTop_, 1, 1);
    edges->addWidget(bottomLabel, 2, 0);
    edges->addWidget(bandBottom_, 2, 1);
    edges->setRowStretch(3, 1);
    bandLayout->addWidget(photo_, 0, Qt::AlignTop);
    bandLayout->addLayout(edges);
    bandLayout->addStretch();
    tabs_->addTab(bandPage, QString());

    auto* bottom = new QHBoxLayout;
    saveSpectrumButton_ = new QPushButton(this);
    bottom->addWidget(saveSpectrumButton_);
    bottom->addStretch();
    layout->addLayout(bottom);
    status_ = new QLabel(QStringLiteral(" "), this);
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // A long hint is cut at the window's edge rather than widening the window.
    status_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    layout->addWidget(status_);

    hints_.insert(openButton_, OpenHint);
    hints_.insert(view_, ViewHint);
    hints_.insert(photo_, BandEdgesHint);
    hints_.insert(bandTop_, BandEdgesHint);
    hints_.insert(bandBottom_, BandEdgesHint);
    hints_.insert(peaks_, PeaksTableHint);
    hints_.insert(copyPeaksButton_, CopyHint);
    hints_.insert(savePeaksButton_, SavePeaksHint);
    hints_.insert(reference_, ReferenceHint);
    hints_.insert(calibrateButton_, CalibrateHint);
    hints_.insert(pointWavelength_, PointHint);
    hints_.insert(addPointButton_, AddPointHint);
    hints_.insert(removePointButton_, RemovePointHint);
    hints_.insert(points_, PointsTableHint);
    hints_.insert(pixelAxis_, PixelAxisHint);
    hints_.insert(identifyButton_, IdentifyHint);
    hints_.insert(candidates_, CandidatesHint);
    hints_.insert(chooseButton_, ChooseHint);
    hints_.insert(saveSpectrumButton_, SaveSpectrumHint);
    hints_.insert(saved_, SavedHint);
    hints_.insert(applySavedButton_, ApplySavedHint);
    hints_.insert(saveCalibrationButton_, SaveCalibrationHint);
    for (QWidget* control : hints_.keys()) control->installEventFilter(this);

    connect(openButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseFile);
    const std::pair<QKeySequence, void (MeasurementWindow::*)()> keys[] = {
        {QKeySequence::Open, &MeasurementWindow::chooseFile},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &MeasurementWindow::calibrateAutomatically},
        {QKeySequence(Qt::CTRL | Qt::Key_I), &MeasurementWindow::identify},
        {QKeySequence::Save, &MeasurementWindow::chooseSpectrumCsvFile}};
    for (const auto& [key, handler] : keys) connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    connect(view_, &MeasuredView::sampleClicked, this, &MeasurementWindow::pickCalibrationPeak);
    connect(view_, &MeasuredView::peakStepped, this, &MeasurementWindow::stepPeak);
    connect(view_, &MeasuredView::peakPicked, this, &MeasurementWindow::pickSteppedPeak);
    connect(photo_, &PhotoEdges::edgesDragged, this, &MeasurementWindow::setBandEdges);
    for (QSpinBox* box : {bandTop_, bandBottom_})
        connect(box, &QSpinBox::editingFinished, this, [this] { setBandEdges(bandTop_->value(), bandBottom_->value()); });
    auto* copy = new QShortcut(QKeySequence::Copy, peaks_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &MeasurementWindow::copyPeaks);
    connect(copyPeaksButton_, &QPushButton::clicked, this, &MeasurementWindow::copyPeaks);
    connect(savePeaksButton_, &QPushButton::clicked, this, &MeasurementWindow::choosePeaksCsvFile);
    connect(calibrateButton_, &QPushButton::clicked, this, &MeasurementWindow::calibrateAutomatically);
    connect(reference_, &QLineEdit::returnPressed, this, &MeasurementWindow::calibrateAutomatically);
    connect(addPointButton_, &QPushButton::clicked, this, &MeasurementWindow::addCalibrationPoint);
    connect(pointWavelength_->lineEdit(), &QLineEdit::returnPressed, this, &MeasurementWindow::addCalibrationPoint);
    connect(removePointButton_, &QPushButton::clicked, this, &MeasurementWindow::removeCalibrationPoint);
    connect(applySavedButton_, &QPushButton::clicked, this, &MeasurementWindow::applySavedCalibration);
    connect(saveCalibrationButton_, &QPushButton::clicked, this, &MeasurementWindow::saveCalibration);
    connect(pixelAxis_, &QCheckBox::toggled, this, [this](bool on) { session_.SetMeasurementPixelAxis(on); });
    connect(identifyButton_, &QPushButton::clicked, this, &MeasurementWindow::identify);
    connect(chooseButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseCandidate);
    connect(candidates_, &QTableView::activated, this, &MeasurementWindow::chooseCandidate);
    connect(candidates_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &MeasurementWindow::describeCandidate);
    connect(saveSpectrumButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseSpectrumCsvFile);

    connect(new ::session::SessionSignals(session_, this), &::session::SessionSignals::changed, this, [this](::session::Change change) {
        if (change == ::session::Change::Measurement) {
            refresh();
            return;
        }
        if (change == ::session::Change::Element || change == ::session::Change::TickedStages) offerLines();
        if (isVisible()) redraw();
    });
    retranslate();
    listSavedCalibrations();
    refresh();
}

MeasurementWindow::~MeasurementWindow() = default;

::session::Session& MeasurementWindow::session() const { return session_; }
const measured::Measurement* MeasurementWindow::measurement() const { return session().Measurement(); }

std::optional<double> MeasurementWindow::pendingPixel() const {
    return measurement() != nullptr ? measurement()->PendingPixel() : std::nullopt;
}

void MeasurementWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void MeasurementWindow::retranslate() {
    setWindowTitle(tr("Measured spectrum"));
    const std::pair<QPushButton*, const char*> buttons[] = {
        {openButton_, OpenHint},           {copyPeaksButton_, CopyHint},     {savePeaksButton_, SavePeaksHint},
        {calibrateButton_, CalibrateHint}, {addPointButton_, AddPointHint},  {removePointButton_, RemovePointHint},
        {identifyButton_, IdentifyHint},   {chooseButton_, ChooseHint},      {saveSpectrumButton_, SaveSpectrumHint},
        {applySavedButton_, ApplySavedHint}, {saveCalibrationButton_, SaveCalibrationHint}};
    for (const auto& [button, hint] : buttons) button->setText(Hint(hint).Short);
    for (auto hint = hints_.cbegin(); hint != hints_.cend(); ++hint) {
        hint.key()->setToolTip(Hint(hint.value()).Short);
        // A table has no text of its own for a screen reader to say.
        if (qobject_cast<QAbstractItemView*>(hint.key())) hint.key()->setAccessibleName(Hint(hint.value()).Short);
    }
    view_->setAccessibleName(Hint(ViewHint).Short);
    bandLabel_->setText(Hint(BandEdgesHint).Long);
    findChild<QLabel*>(QStringLiteral("bandTopLabel"))->setText(tr("Top:"));
    findChild<QLabel*>(QStringLiteral("bandBottomLabel"))->setText(tr("Bottom:"));
    referenceLabel_->setText(Hint(ReferenceHint).Short);
    pixelAxis_->setText(Hint(PixelAxisHint).Short);
    pointLabel_->setText(Hint(PointHint).Short);
    savedLabel_->setText(Hint(SavedHint).Short);
    tabs_->setTabText(0, tr("Peaks"));
    tabs_->setTabText(1, tr("Calibration"));
    tabs_->setTabText(2, tr("Elements"));
    tabs_->setTabText(BandTab, Hint(BandEdgesHint).Short);
    for (MeasurementTable* model : std::initializer_list<MeasurementTable*>{peaksModel_, pointsModel_, candidatesModel_})
        model->retranslate();
    fitColumns();
    lastCalibrationText_.clear();
    refresh();
}

// A heading longer than the default column, as some languages word it, widens its column.
void MeasurementWindow::fitColumns() {
    for (QTableView* table : {peaks_, points_, candidates_}) {
        table->resizeColumnsToContents();  // the wider of each heading and its cells
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < header->count(); ++column)
            header->resizeSection(column, std::max(header->defaultSectionSize(), header->sectionSize(column)));
    }
}

void MeasurementWindow::chooseFile() {
    const QString path =
        opener_(this, Hint(OpenHint).Short,
                //: %1 is the list of file-name patterns, as it is.
                tr("Spectra (%1);;All files (*)").arg(QString::fromStdString(platform::MeasuredFormats().FilePatterns())));
    if (!path.isEmpty()) openFile(path);
}

bool MeasurementWindow::openFile(const QString& path) {
    if (reading_) return false;
    reading_ = true;
    // Read in a worker; a reading that lasts shows its progress and can be cancelled.
    // The worker writes its result into a slot it shares, so that a cancelled reading can finish unseen.
    using Result = std::variant<measured::Measurement, platform::MeasuredFileFailure>;
    const auto slot = std::make_shared<std::optional<Result>>();
    QFutureWatcher<void> watcher;
    QProgressDialog progress(tr("Reading %1...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0, this);
    progress.setWindowTitle(tr("Measured spectrum"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ShowProgressAfterMs);
    QEventLoop loop;
    connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    connect(&progress, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([reader = reader_, path, slot] { slot->emplace(reader(path)); }));
    if (!watcher.isFinished()) loop.exec();
    reading_ = false;
    if (!watcher.isFinished()) {
        status_->setText(tr("Reading %1 cancelled").arg(QFileInfo(path).fileName()));
        return false;
    }
    progress.reset();
    Result opened = std::move(**slot);
    if (const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened)) {
        warn(MeasuredFileFailureText(path, *failure));
        return false;
    }
    stepped_.reset();
    lastCalibrationText_.clear();
    listSavedCalibrations();
    // No picture or CSV saved from the windows may replace the spectrum they show.
    exporting::ProtectInput(path, QCoreApplication::translate("Export", "the measured spectrum"));
    session().SetMeasurement(std::move(std::get<measured::Measurement>(opened)), QFile::encodeName(path).toStdString());
    offerLines();
    show();
    raise();
    activateWindow();
    return true;
}

void MeasurementWindow::warn(const QString& text) const {
    dialogs_.MessageBox(text.toStdString(), tr("Measured spectrum").toStdString(), Icon::Warning,
                        Buttons::Ok);
}

void MeasurementWindow::refresh() {
    const measured::Measurement* m = measurement();
    const QString file = QFileInfo(QFile::decodeName(session().MeasurementFile().c_str())).fileName();
    if (m == nullptr)
        fileLabel_->setText(tr("No spectrum: open a file (Ctrl+O) or drop one on a window"));
    else if (m->IsPhoto())
        fileLabel_->setText(tr("Photo of %1 x %2: %3").arg(m->Photo()->Width).arg(m->Photo()->Height).arg(file));
    else
        fileLabel_->setText(tr("Text spectrum of %1 samples: %2").arg(m->Samples()).arg(file));
    const bool photo = m != nullptr && m->IsPhoto();
    photo_->setPhoto(photo ? m->Photo() : nullptr, photo ? m->Band() : std::nullopt);
    tabs_->setTabVisible(BandTab, photo);
    if (photo) {
        const QSignalBlocker blockTop(bandTop_);
        const QSignalBlocker blockBottom(bandBottom_);
        bandTop_->setRange(0, m->Band()->Across - 1);
        bandBottom_->setRange(1, m->Band()->Across);
        bandTop_->setValue(m->Band()->Top);
        bandBottom_->setValue(m->Band()->Bottom);
    }
    const bool pixels = m != nullptr && m->InPixels();
    for (QWidget* w : std::initializer_list<QWidget*>{reference_, calibrateButton_, pointWavelength_, addPointButton_,
                                                       removePointButton_, points_, saved_})
        w->setEnabled(pixels);
    const bool scaled = m != nullptr && m->HasScale();
    saveCalibrationButton_->setEnabled(pixels && scaled);
    applySavedButton_->setEnabled(pixels && !shelved_.empty());
    {
        const QSignalBlocker block(pixelAxis_);
        pixelAxis_->setEnabled(pixels && scaled);
        pixelAxis_->setChecked(session().MeasurementOnPixels());
    }
    identifyButton_->setEnabled(scaled);
    // A disabled command says why.
    identifyButton_->setToolTip(scaled ? Hint(IdentifyHint).Short : tr("Calibrate the spectrum first"));
    saveSpectrumButton_->setEnabled(scaled);
    copyPeaksButton_->setEnabled(scaled);
    savePeaksButton_->setEnabled(scaled);
    if (m == nullptr || stepped_ >= std::optional<std::size_t>(m->Peaks().size())) stepped_.reset();
    peaksModel_->setMeasurement(m);
    pointsModel_->setMeasurement(m);
    candidatesModel_->setMeasurement(m);
    fitColumns();
    if (m != nullptr && m->LastIdentification() && candidatesModel_->rowCount() > 0)
        candidates_->selectRow(static_cast<int>(m->ChosenCandidate().value_or(0)));
    describeCandidate();
    showCalibration();
    redraw();
}

void MeasurementWindow::showCalibration() {
    const measured::Measurement* m = measurement();
    QString text;
    if (m == nullptr) {
        text = QString();
    } else if (!m->InPixels()) {
        text = tr("The file gives wavelengths in nm: no calibration needed");
    } else if (const auto& c = m->Calibration()) {
        switch (c->Kind) {
        case measured::CalibrationKind::Automatic:
            text = tr("Calibrated automatically: %1 lines matched, RMS %2 nm").arg(c->Lines).arg(ShownNumber(c->RmsNm, 3));
            break;
        case measured::CalibrationKind::Manual:
            text = tr("Calibrated by hand: %1 points, RMS %2 nm").arg(c->Lines).arg(ShownNumber(c->RmsNm, 3));
            break;
        case measured::CalibrationKind::Given:
            text = tr("Calibration given");
            break;
        }
    } else {
        text = tr("Not calibrated: the axis is in pixels");
    }
    // A refusal is said beside the calibration in force, which it left as it was.
    if (!lastCalibrationText_.isEmpty()) text = lastCalibrationText_ + QStringLiteral("\n") + text;
    calibrationLabel_->setText(text);
    pointLabel_->setToolTip(Hint(PointHint).Short);
    const std::optional<double> pending = pendingPixel();
    pointWavelength_->lineEdit()->setPlaceholderText(pending ? tr("pixel %1").arg(ShownNumber(*pending, 2))
                                                             : tr("click a peak on the graph"));
}

void MeasurementWindow::describeCandidate() {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->HasScale()) {
        candidateLabel_->setText(m == nullptr ? QString() : tr("Calibrate the spectrum first"));
        return;
    }
    if (!m->LastIdentification()) {
        candidateLabel_->clear();
        return;
    }
    const measured::Identification& id = *m->LastIdentification();
    QStringList mixture;
    for (int z : id.Mixture) mixture << ElementSymbol(z);
    QString text = tr("Mixture: %1").arg(mixture.isEmpty() ? tr("none") : mixture.join(QStringLiteral(" + ")));
    if (!id.Phosphors.empty()) {
        QStringList phosphors;
        for (const measured::Explanation& e : id.Phosphors) phosphors << ShownNumber(e.Line.Nm, 1);
        text += QStringLiteral("\n") + tr("Lines of a fluorescent lamp's phosphors (Eu, Tb) [nm]: %1").arg(phosphors.join(QStringLiteral(", ")));
    }
    const int row = candidates_->currentIndex().row();
    if (row >= 0 && row < static_cast<int>(id.Ranking.size())) {
        const measured::Candidate& c = id.Ranking[static_cast<std::size_t>(row)];
        QStringList explained;
        for (const measured::Explanation& e : c.Explained) explained << ShownNumber(e.Line.Nm, 2);
        QStringList missing;
        for (const measured::ReferenceLine& l : c.MissingLines) missing << ShownNumber(l.Nm, 2);
        const auto list = [this](const QStringList& items) {
            return items.isEmpty() ? tr("none") : items.join(QStringLiteral("; "));
        };
        text += QStringLiteral("\n") + SymbolAndName(c.Z) + QStringLiteral(" ") +
                QString::fromStdString(catalogue::StagesText(c.Stages)) + QStringLiteral("\n") +
                tr("Explained lines [nm]: %1").arg(list(explained)) + QStringLiteral("\n") +
                tr("Missing strong lines [nm]: %1").arg(list(missing));
    }
    candidateLabel_->setText(text);
}

void MeasurementWindow::offerLines() {
    const QString typed = pointWavelength_->currentText();
    pointWavelength_->clear();
    for (const double nm : session().OfferedCalibrationLines()) pointWavelength_->addItem(ShownNumber(nm, 3));
    pointWavelength_->setCurrentIndex(-1);
    pointWavelength_->setEditText(typed);
}

void MeasurementWindow::pickCalibrationPeak(double position, double radius) {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->InPixels()) return;
    if (session().PickCalibrationPeak(position, radius) != measured::Measurement::Pick::Picked) {
        lastCalibrationText_ = tr("No peak there: click on a peak (a red mark) or walk to one with Left and Right");
        showCalibration();
        return;
    }
    lastCalibrationText_.clear();
    stepped_ = session().Measurement()->PeakNear(*pendingPixel(), 0.0);
    offerLines();
    tabs_->setCurrentIndex(1);
    pointWavelength_->setFocus();
    showCalibration();
}

void MeasurementWindow::stepPeak(int step) {
    const measured::Measurement* m = measurement();
    if (m == nullptr) return;
    // On a wavelength axis running against the pixels, the screen's right is the samples' left.
    if (!session().MeasurementOnPixels()) {
        const auto first = m->NmAt(0.0), last = m->NmAt(static_cast<double>(m->Samples() - 1));
        if (first && last && *first > *last) step = -step;
    }
    if (const auto next = session().NeighbourPeak(stepped_, step)) stepped_ = next;
    redraw();
}

void MeasurementWindow::pickSteppedPeak() {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !stepped_ || *stepped_ >= m->Peaks().size()) return;
    pickCalibrationPeak(m->Peaks()[*stepped_].Centre, 0.0);
}

void MeasurementWindow::sayFit(const measured::ManualCalibration& fit) {
    lastCalibrationText_ = fit.Status == measured::FitStatus::Ok || fit.Status == measured::FitStatus::TooFewPoints
                               ? QString()
                               : FitFailureText(fit.Status);
    showCalibration();
}

void MeasurementWindow::addCalibrationPoint() {
    if (measurement() == nullptr) return;
    const std::optional<double> nm = TypedNm(pointWavelength_->currentText());
    if (!nm) {
        lastCalibrationText_ = tr("Give a wavelength in nm");
        showCalibration();
        return;
    }
    // The typed wavelength stays in the field until a peak takes it.
    const std::optional<measured::ManualCalibration> fit = session().AddPickedCalibrationPoint(*nm);
    if (!fit) {
        lastCalibrationText_ = tr("Pick the peak of %1 nm first: click it on the graph, or walk to it with Left and "
                                  "Right and press Enter").arg(ShownNumber(*nm, 3));
        showCalibration();
        return;
    }
    pointWavelength_->clearEditText();
    sayFit(*fit);
}

void MeasurementWindow::removeCalibrationPoint() {
    const int row = points_->currentIndex().row();
    if (row < 0 || measurement() == nullptr) return;
    sayFit(session().RemoveCalibrationPoint(static_cast<std::size_t>(row)));
}

void MeasurementWindow::setCalibrationShelf(std::unique_ptr<::session::CalibrationShelf> shelf) {
    shelf_ = std::move(shelf);
    listSavedCalibrations();
    refresh();
}

void MeasurementWindow::listSavedCalibrations() {
    const ::session::ShelfContents contents = ::session::ListSavedCalibrations(*shelf_);
    shelved_ = contents.Calibrations;
    const QString typed = saved_->currentText();
    saved_->clear();
    for (const ::session::ShelvedCalibration& shelved : shelved_)
        saved_->addItem(QString::fromStdString(shelved.Calibration.Name));
    saved_->setEditText(typed);
    // A file on the shelf that is no calibration is named, not skipped in silence.
    QStringList unreadable;
    for (const ::session::UnreadableCalibration& file : contents.Unreadable) unreadable << QString::fromStdString(file.File);
    if (!unreadable.isEmpty()) status_->setText(tr("Not a calibration: %1").arg(unreadable.join(QStringLiteral(", "))));
}

void MeasurementWindow::saveCalibration() {
    const QString name = saved_->currentText().trimmed();
    const ::session::SaveOutcome outcome = ::session::SaveMeasurementCalibration(
        session(), *shelf_, name.toStdString(), QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString());
    if (outcome.NothingToSave) {
        lastCalibrationText_ = tr("Calibrate the spectrum first");
        showCalibration();
        return;
    }
    if (!outcome.WriteError.empty()) {
        warn(QString::fromStdString(outcome.WriteError));
        return;
    }
    listSavedCalibrations();
    status_->setText(tr("Saved as %1").arg(QString::fromStdString(outcome.File)));
    refresh();
}

void MeasurementWindow::applySavedCalibration() {
    const QString name = saved_->currentText().trimmed();
    const auto found = std::find_if(shelved_.begin(), shelved_.end(), [&](const ::session::ShelvedCalibration& s) {
        return QString::fromStdString(s.Calibration.Name) == name;
    });
    if (found == shelved_.end()) {
        lastCalibrationText_ = tr("No saved calibration is named %1").arg(name);
        showCalibration();
        return;
    }
    const auto mismatch = ::session::ApplySavedCalibration(session(), found->Calibration);
    lastCalibrationText_ = mismatch ? CalibrationMismatchText(*mismatch) : QString();
    showCalibration();
}

void MeasurementWindow::calibrateAutomatically() {
    if (measurement() == nullptr || !measurement()->InPixels()) return;
    const auto lamp = measured::ParseLampReference(reference_->text().toStdString());
    if (!lamp || lamp->Empty()) {
        lastCalibrationText_ = tr("Unknown reference element: %1").arg(reference_->text());
        showCalibration();
        return;
    }
    std::optional<catalogue::Failure> failure;
    const measured::AutoCalibration result = session().CalibrateMeasurement(*lamp, failure);
    if (failure) reporter_.Report(*failure);
    lastCalibrationText_ = AutoCalibrationFailureText(result, *lamp);
    showCalibration();
}

void MeasurementWindow::setBandEdges(int top, int bottom) {
    if (const auto failure = session().SetBandEdges(top, bottom))
        warn(MeasuredFileFailureText(QFile::decodeName(session().MeasurementFile().c_str()), *failure));
}

void MeasurementWindow::identify() {
    if (measurement() == nullptr || !measurement()->HasScale()) {
        status_->setText(tr("Calibrate the spectrum first"));
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<catalogue::Failure> failure;
    session().IdentifyMeasurement(failure);
    QApplication::restoreOverrideCursor();
    if (failure) reporter_.Report(*failure);
    tabs_->setCurrentIndex(2);
    candidates_->setFocus();
}

void MeasurementWindow::chooseCandidate() {
    const int row = candidates_->currentIndex().row();
    if (row < 0) return;
    if (const auto failure = session().ChooseCandidate(static_cast<std::size_t>(row))) reporter_.Report(*failure);
    emit candidateShown();
}

QString MeasurementWindow::peaksCsv() const {
    QString text = QString::fromStdString(measured::PeakCsvHeader()) + '\n';
    if (measurement() != nullptr)
        for (const measured::MeasuredPeak& peak : measurement()->PlacedPeaks())
            text += QString::fromStdString(measured::PeakCsvRow(peak)) + '\n';
    return text;
}

// As shown: the language's decimal separator, tab-separated, the selected rows or all.
void MeasurementWindow::copyPeaks() const {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->HasScale()) return;
    std::vector<int> rows;
    for (const QModelIndex& index : peaks_->selectionModel()->selectedRows()) rows.push_back(index.row());
    if (rows.empty())
        for (int row = 0; row < peaksModel_->rowCount(); ++row) rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    QApplication::clipboard()->setText(TabSeparatedText(*peaksModel_, rows));
}

QString MeasurementWindow::savePeaksCsv(const QString& path) const {
    return exporting::WriteAtomically(path, peaksCsv().toUtf8());
}

QString MeasurementWindow::saveSpectrumCsv(const QString& path) const {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->HasScale()) return tr("Calibrate the spectrum first");
    return exporting::WriteAtomically(path, QByteArray::fromStdString(m->SpectrumCsv()));
}

void MeasurementWindow::choosePeaksCsvFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base = QFileInfo(QFile::decodeName(session().MeasurementFile().c_str())).completeBaseName();
    const QString path = saveChooser_(this, Hint(SavePeaksHint).Short, folder + '/' + base + QStringLiteral("-peaks.csv"),
                                      tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString error = savePeaksCsv(path);
    if (!error.isEmpty()) warn(error);
}

void MeasurementWindow::chooseSpectrumCsvFile() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString base = QFileInfo(QFile::decodeName(session().MeasurementFile().c_str())).completeBaseName();
    const QString path = saveChooser_(this, Hint(SaveSpectrumHint).Short,
                                      folder + '/' + base + QStringLiteral("-calibrated.csv"), tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString error = saveSpectrumCsv(path);
    if (!error.isEmpty()) warn(error);
}

void MeasurementWindow::redraw() {
    QImage image(Width, drawing::MeasurementPictureRows, QImage::Format_RGB32);
    platform::QtCanvas canvas(image);
    drawing::MeasurementPicture picture = session().DrawMeasurement(canvas, stepped_);
    view_->setPicture(std::move(image), std::move(picture.ColumnSamples));
}

void MeasurementWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1) {
        HelpTopic(MeasuredHelpTopic, this);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MeasurementWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        const auto found = hints_.constFind(static_cast<QWidget*>(watched));
        if (found != hints_.constEnd()) status_->setText(Hint(found.value()).Long);
    }
    return false;
}

}  // namespace shell
