#include "ui/windows/measurement_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/drawing/color_model.h"
#include "core/drawing/ruler.h"
#include "core/drawing/spectrum.h"
#include "core/elements/elements.h"
#include "core/measured/csv_rows.h"
#include "core/measured/reference.h"
#include "core/view/axis.h"
#include "export/atomic_file.h"
#include "platform/measured_file.h"
#include "platform/qt_canvas.h"
#include "session/session_signals.h"
#include "ui/dialogs/help.h"
#include "ui/element_names.h"
#include "session/catalogue_reporter.h"
#include "ui/measurement_messages.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int Width = drawing::BandWidth;  // the main window's, so that a column is the same wavelength
constexpr int RulerRows = 32;
constexpr int PictureRows = MeasuredView::BandRows + MeasuredView::GraphRows + RulerRows;
constexpr int ThumbnailWidth = 240;
constexpr int ThumbnailHeight = 120;
constexpr int TabsMinimumWidth = 460;
constexpr int TabsMinimumHeight = 240;
constexpr int EdgeGrab = 4;  // pixels of the thumbnail within which a press takes an edge
constexpr double NearbyLinesNm = 5.0;  // the catalogue lines offered for a calibration point
constexpr std::size_t OfferedLines = 12;
constexpr int PeakMark = 5;
const QColor CurveColour(255, 255, 255);
const QColor StickColour(90, 170, 255);
const QColor PeakColour(255, 80, 80);
const QColor AxisColour(255, 255, 0);
const QColor EdgeColour(255, 255, 0);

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
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Reference:|The reference's elements, symbols separated by commas (a fluorescent lamp: "
                                                  "Hg)");
constexpr const char* CalibrateHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Calibrate automatically|Finds the scale that puts the most peaks on the reference's "
                                                  "lines (Ctrl+R)");
constexpr const char* PointHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Point:|Click a peak on the pixel graph (it snaps to the top), then type or pick its "
                                                  "wavelength in nm");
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
constexpr const char* SaveSpectrumHint =
    QT_TRANSLATE_NOOP("shell::MeasurementWindow", "Save as CSV...|Writes the calibrated spectrum (wavelength_nm,intensity) (Ctrl+S)");

HintParts Hint(const char* source) { return SplitHint(QCoreApplication::translate(Context, source)); }

QString Number(double value, int decimals) { return QString::number(value, 'f', decimals); }

QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The wavelength in nm of a column of the main window's axis.
double ColumnNm(const view::Axis& axis, int column, view::Units units) {
    const double w = axis.ColumnToWavelength(column);
    return view::ToNm(w, units);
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

MeasuredView::MeasuredView(QWidget* parent) : QWidget(parent) {
    setFixedSize(Width, PictureRows);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void MeasuredView::setPicture(QImage picture, std::vector<double> columnSamples) {
    picture_ = std::move(picture);
    columnSamples_ = std::move(columnSamples);
    update();
}

void MeasuredView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (picture_.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(0, 0, picture_);
}

void MeasuredView::mousePressEvent(QMouseEvent* event) {
    const int x = static_cast<int>(event->position().x());
    if (event->button() == Qt::LeftButton && x >= 0 && static_cast<std::size_t>(x) < columnSamples_.size() &&
        event->position().y() >= BandRows)
        emit sampleClicked(columnSamples_[static_cast<std::size_t>(x)]);
}

PhotoEdges::PhotoEdges(QWidget* parent) : QWidget(parent) {
    setFixedSize(ThumbnailWidth, ThumbnailHeight);
    setMouseTracking(true);
}

void PhotoEdges::setPhoto(const measured::Photo* photo, const std::optional<measured::Band>& band) {
    if (photo == nullptr || !band) {
        thumbnail_ = QImage();
        hide();
        return;
    }
    const QImage image(photo->Pixels.data(), photo->Width, photo->Height, static_cast<qsizetype>(photo->Stride),
                       QImage::Format_RGB888);
    thumbnail_ = image.scaled(ThumbnailWidth, ThumbnailHeight, Qt::KeepAspectRatio, Qt::FastTransformation);
    portrait_ = band->Portrait;
    across_ = band->Across;
    top_ = band->Top;
    bottom_ = band->Bottom;
    show();
    update();
}

double PhotoEdges::scale() const {
    const int full = portrait_ ? thumbnail_.width() : thumbnail_.height();
    return across_ > 0 ? static_cast<double>(full) / across_ : 1.0;
}

int PhotoEdges::acrossAt(const QPoint& point) const {
    const double s = scale();
    const int position = portrait_ ? point.x() : point.y();
    return std::clamp(static_cast<int>(position / s), 0, across_);
}

int PhotoEdges::edgePosition(int across) const { return static_cast<int>(across * scale()); }

void PhotoEdges::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (thumbnail_.isNull()) return;
    painter.drawImage(0, 0, thumbnail_);
    painter.setPen(QPen(EdgeColour, 1, Qt::DashLine));
    for (const int edge : {top_, bottom_}) {
        const int p = edgePosition(edge);
        if (portrait_)
            painter.drawLine(p, 0, p, thumbnail_.height() - 1);
        else
            painter.drawLine(0, p, thumbnail_.width() - 1, p);
    }
}

void PhotoEdges::mousePressEvent(QMouseEvent* event) {
    const int position = portrait_ ? event->pos().x() : event->pos().y();
    if (std::abs(position - edgePosition(top_)) <= EdgeGrab)
        dragging_ = 1;
    else if (std::abs(position - edgePosition(bottom_)) <= EdgeGrab)
        dragging_ = 2;
}

void PhotoEdges::mouseMoveEvent(QMouseEvent* event) {
    const int position = portrait_ ? event->pos().x() : event->pos().y();
    const bool nearEdge = std::abs(position - edgePosition(top_)) <= EdgeGrab ||
                          std::abs(position - edgePosition(bottom_)) <= EdgeGrab;
    setCursor(dragging_ != 0 || nearEdge ? (portrait_ ? Qt::SizeHorCursor : Qt::SizeVerCursor) : Qt::ArrowCursor);
    if (dragging_ == 0) return;
    (dragging_ == 1 ? top_ : bottom_) = acrossAt(event->pos());
    update();
}

void PhotoEdges::mouseReleaseEvent(QMouseEvent*) {
    if (dragging_ == 0) return;
    dragging_ = 0;
    emit edgesDragged(std::min(top_, bottom_), std::max(top_, bottom_));
}

MeasurementWindow::MeasurementWindow(::session::Session& session, CatalogueReporter& reporter, Dialogs& dialogs)
    : QWidget(nullptr, Qt::Window),
      session_(session),
      reporter_(reporter),
      dialogs_(dialogs),
      opener_([](QWidget* parent, const QString& caption, const QString& filter) {
          return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
      }) {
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

    auto* lower = new QHBoxLayout;
    auto* bandBox = new QVBoxLayout;
    bandLabel_ = new QLabel(this);
    photo_ = new PhotoEdges(this);
    bandTop_ = new QSpinBox(this);
    bandBottom_ = new QSpinBox(this);
    auto* edges = new QHBoxLayout;
    auto* topLabel = new QLabel(this);
    auto* bottomLabel = new QLabel(this);
    topLabel->setObjectName(QStringLiteral("bandTopLabel"));
    bottomLabel->setObjectName(QStringLiteral("bandBottomLabel"));
    topLabel->setBuddy(bandTop_);
    bottomLabel->setBuddy(bandBottom_);
    edges->addWidget(topLabel);
    edges->addWidget(bandTop_);
    edges->addWidget(bottomLabel);
    edges->addWidget(bandBottom_);
    bandBox->addWidget(bandLabel_);
    bandBox->addWidget(photo_);
    bandBox->addLayout(edges);
    bandBox->addStretch();
    lower->addLayout(bandBox);

    tabs_ = new QTabWidget(this);
    tabs_->setMinimumSize(TabsMinimumWidth, TabsMinimumHeight);
    lower->addWidget(tabs_, 1);
    layout->addLayout(lower);

    // Peaks.
    auto* peaksPage = new QWidget(tabs_);
    auto* peaksLayout = new QVBoxLayout(peaksPage);
    peaks_ = new QTableWidget(0, 4, peaksPage);
    peaks_->setSelectionBehavior(QAbstractItemView::SelectRows);
    peaks_->verticalHeader()->hide();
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
    reference_ = new QLineEdit(QStringLiteral("Hg"), calibrationPage);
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
    points_ = new QTableWidget(0, 3, calibrationPage);
    points_->setSelectionBehavior(QAbstractItemView::SelectRows);
    points_->setSelectionMode(QAbstractItemView::SingleSelection);
    points_->verticalHeader()->hide();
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
    candidates_ = new QTableWidget(0, 6, elementsPage);
    candidates_->setSelectionBehavior(QAbstractItemView::SelectRows);
    candidates_->setSelectionMode(QAbstractItemView::SingleSelection);
    candidates_->verticalHeader()->hide();
    elementsLayout->addWidget(candidates_);
    candidateLabel_ = new QLabel(elementsPage);
    candidateLabel_->setWordWrap(true);
    candidateLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    elementsLayout->addWidget(candidateLabel_);
    tabs_->addTab(elementsPage, QString());

    auto* bottom = new QHBoxLayout;
    saveSpectrumButton_ = new QPushButton(this);
    bottom->addWidget(saveSpectrumButton_);
    bottom->addStretch();
    layout->addLayout(bottom);
    status_ = new QLabel(QStringLiteral(" "), this);
    status_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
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
    for (QWidget* control : hints_.keys()) control->installEventFilter(this);

    connect(openButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseFile);
    const std::pair<QKeySequence, void (MeasurementWindow::*)()> keys[] = {
        {QKeySequence::Open, &MeasurementWindow::chooseFile},
        {QKeySequence(Qt::CTRL | Qt::Key_R), &MeasurementWindow::calibrateAutomatically},
        {QKeySequence(Qt::CTRL | Qt::Key_I), &MeasurementWindow::identify},
        {QKeySequence::Save, &MeasurementWindow::chooseSpectrumCsvFile}};
    for (const auto& [key, handler] : keys) connect(new QShortcut(key, this), &QShortcut::activated, this, handler);
    connect(view_, &MeasuredView::sampleClicked, this, &MeasurementWindow::pickCalibrationPeak);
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
    connect(pixelAxis_, &QCheckBox::toggled, this, &MeasurementWindow::redraw);
    connect(identifyButton_, &QPushButton::clicked, this, &MeasurementWindow::identify);
    connect(chooseButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseCandidate);
    connect(candidates_, &QTableWidget::cellActivated, this, &MeasurementWindow::chooseCandidate);
    connect(candidates_, &QTableWidget::itemSelectionChanged, this, &MeasurementWindow::describeCandidate);
    connect(saveSpectrumButton_, &QPushButton::clicked, this, &MeasurementWindow::chooseSpectrumCsvFile);

    connect(new ::session::SessionSignals(session_, this), &::session::SessionSignals::changed, this,
            [this](::session::Change change) {
                if (change == ::session::Change::Measurement) refresh();
                if (change == ::session::Change::Pass && isVisible()) redraw();
            });
    retranslate();
    refresh();
}

MeasurementWindow::~MeasurementWindow() = default;

::session::Session& MeasurementWindow::session() const { return session_; }
const measured::Measurement* MeasurementWindow::measurement() const { return session().Measurement(); }

void MeasurementWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void MeasurementWindow::retranslate() {
    setWindowTitle(tr("Measured spectrum"));
    const std::pair<QPushButton*, const char*> buttons[] = {
        {openButton_, OpenHint},           {copyPeaksButton_, CopyHint},     {savePeaksButton_, SavePeaksHint},
        {calibrateButton_, CalibrateHint}, {addPointButton_, AddPointHint},  {removePointButton_, RemovePointHint},
        {identifyButton_, IdentifyHint},   {chooseButton_, ChooseHint},      {saveSpectrumButton_, SaveSpectrumHint}};
    for (const auto& [button, hint] : buttons) button->setText(Hint(hint).Short);
    for (auto hint = hints_.cbegin(); hint != hints_.cend(); ++hint)
        hint.key()->setToolTip(Hint(hint.value()).Short);
    view_->setAccessibleName(Hint(ViewHint).Short);
    bandLabel_->setText(Hint(BandEdgesHint).Short);
    findChild<QLabel*>(QStringLiteral("bandTopLabel"))->setText(tr("Top:"));
    findChild<QLabel*>(QStringLiteral("bandBottomLabel"))->setText(tr("Bottom:"));
    referenceLabel_->setText(Hint(ReferenceHint).Short);
    pixelAxis_->setText(Hint(PixelAxisHint).Short);
    pointLabel_->setText(Hint(PointHint).Short);
    tabs_->setTabText(0, tr("Peaks"));
    tabs_->setTabText(1, tr("Calibration"));
    tabs_->setTabText(2, tr("Elements"));
    peaks_->setHorizontalHeaderLabels({tr("Wavelength [nm]"), tr("Height"), tr("FWHM [nm]"), tr("Pixel")});
    points_->setHorizontalHeaderLabels({tr("Pixel"), tr("Wavelength [nm]"), tr("Residual [nm]")});
    candidates_->setHorizontalHeaderLabels(
        {tr("Rank"), tr("Element"), tr("Stages"), tr("Score"), tr("Explained peaks"), tr("In mixture")});
    // A heading longer than the default column, as some languages word it, widens its column.
    for (QTableWidget* table : {peaks_, points_, candidates_}) {
        QHeaderView* header = table->horizontalHeader();
        for (int column = 0; column < table->columnCount(); ++column)
            header->resizeSection(column, std::max(header->defaultSectionSize(), header->sectionSizeHint(column)));
    }
    lastCalibrationText_.clear();
    refresh();
}

void MeasurementWindow::chooseFile() {
    const QString path =
        opener_(this, Hint(OpenHint).Short,
                //: %1 is the list of file-name patterns, as it is.
                tr("Spectra (%1);;All files (*)").arg(QString::fromStdString(platform::MeasuredFormats().FilePatterns())));
    if (!path.isEmpty()) openFile(path);
}

bool MeasurementWindow::openFile(const QString& path) {
    auto opened = platform::OpenMeasurement(path);
    if (const auto* failure = std::get_if<platform::MeasuredFileFailure>(&opened)) {
        warn(MeasuredFileFailureText(path, *failure));
        return false;
    }
    pendingPixel_.reset();
    lastCalibrationText_.clear();
    session().SetMeasurement(std::move(std::get<measured::Measurement>(opened)), QFile::encodeName(path).toStdString());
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
    for (QWidget* w : std::initializer_list<QWidget*>{bandLabel_, bandTop_, bandBottom_,
                                                       findChild<QLabel*>(QStringLiteral("bandTopLabel")),
                                                       findChild<QLabel*>(QStringLiteral("bandBottomLabel"))})
        w->setVisible(photo);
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
                                                       removePointButton_, points_, pixelAxis_})
        w->setEnabled(pixels);
    const bool scaled = m != nullptr && m->HasScale();
    identifyButton_->setEnabled(scaled);
    saveSpectrumButton_->setEnabled(scaled);
    copyPeaksButton_->setEnabled(scaled);
    savePeaksButton_->setEnabled(scaled);
    fillPeaks();
    fillPoints();
    fillCandidates();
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
            text = tr("Calibrated automatically: %1 lines matched, RMS %2 nm").arg(c->Lines).arg(Number(c->RmsNm, 3));
            break;
        case measured::CalibrationKind::Manual:
            text = tr("Calibrated by hand: %1 points, RMS %2 nm").arg(c->Lines).arg(Number(c->RmsNm, 3));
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
    const QString point = pendingPixel_ ? tr("pixel %1").arg(Number(*pendingPixel_, 2))
                                        : tr("click a peak on the graph");
    pointWavelength_->lineEdit()->setPlaceholderText(point);
}

void MeasurementWindow::fillPeaks() {
    const measured::Measurement* m = measurement();
    const std::vector<measured::MeasuredPeak> placed = m ? m->PlacedPeaks() : std::vector<measured::MeasuredPeak>{};
    peaks_->setRowCount(0);
    if (m != nullptr && !m->HasScale()) {
        peaks_->setRowCount(static_cast<int>(m->Peaks().size()));
        for (int row = 0; row < peaks_->rowCount(); ++row) {
            const measured::Peak& peak = m->Peaks()[static_cast<std::size_t>(row)];
            peaks_->setItem(row, 0, Cell(QString()));
            peaks_->setItem(row, 1, Cell(Number(peak.Height, 1)));
            peaks_->setItem(row, 2, Cell(QString()));
            peaks_->setItem(row, 3, Cell(Number(peak.Centre, 2)));
        }
        return;
    }
    peaks_->setRowCount(static_cast<int>(placed.size()));
    for (int row = 0; row < peaks_->rowCount(); ++row) {
        const measured::MeasuredPeak& peak = placed[static_cast<std::size_t>(row)];
        peaks_->setItem(row, 0, Cell(Number(peak.Nm, 3)));
        peaks_->setItem(row, 1, Cell(Number(peak.Height, 1)));
        peaks_->setItem(row, 2, Cell(Number(peak.FwhmNm, 3)));
        peaks_->setItem(row, 3, Cell(Number(peak.Centre, 2)));
    }
}

void MeasurementWindow::fillPoints() {
    const measured::Measurement* m = measurement();
    const std::size_t count = m ? m->Points().size() : 0;
    points_->setRowCount(static_cast<int>(count));
    for (std::size_t i = 0; i < count; ++i) {
        const measured::CalibrationPoint& point = m->Points()[i];
        const auto& residuals = m->ManualFit().ResidualsNm;
        const int row = static_cast<int>(i);
        points_->setItem(row, 0, Cell(Number(point.Pixel, 2)));
        points_->setItem(row, 1, Cell(Number(point.Nm, 3)));
        points_->setItem(row, 2, Cell(m->ManualFit().Status == measured::FitStatus::Ok && i < residuals.size()
                                          ? Number(residuals[i], 3)
                                          : QString()));
    }
}

void MeasurementWindow::fillCandidates() {
    const measured::Measurement* m = measurement();
    candidates_->setRowCount(0);
    candidateLabel_->clear();
    if (m == nullptr || !m->LastIdentification()) return;
    const measured::Identification& id = *m->LastIdentification();
    candidates_->setRowCount(static_cast<int>(id.Ranking.size()));
    for (int row = 0; row < candidates_->rowCount(); ++row) {
        const measured::Candidate& c = id.Ranking[static_cast<std::size_t>(row)];
        candidates_->setItem(row, 0, Cell(QString::number(row + 1)));
        candidates_->setItem(row, 1, Cell(SymbolAndName(c.Z)));
        candidates_->setItem(row, 2, Cell(QString::fromStdString(catalogue::StagesText(c.Stages))));
        candidates_->setItem(row, 3, Cell(Number(c.Score, 3)));
        candidates_->setItem(row, 4, Cell(QStringLiteral("%1 / %2").arg(c.Explained.size()).arg(id.PeakCount)));
        candidates_->setItem(row, 5, Cell(c.InMixture ? tr("yes") : QString()));
    }
    candidates_->resizeColumnsToContents();
    if (candidates_->rowCount() > 0) candidates_->selectRow(0);
    describeCandidate();
}

void MeasurementWindow::describeCandidate() {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->LastIdentification()) return;
    const measured::Identification& id = *m->LastIdentification();
    QStringList mixture;
    for (int z : id.Mixture) mixture << ElementSymbol(z);
    QString text = tr("Mixture: %1").arg(mixture.isEmpty() ? tr("none") : mixture.join(QStringLiteral(" + ")));
    const int row = candidates_->currentRow();
    if (row >= 0 && row < static_cast<int>(id.Ranking.size())) {
        const measured::Candidate& c = id.Ranking[static_cast<std::size_t>(row)];
        QStringList explained;
        for (const measured::Explanation& e : c.Explained) explained << Number(e.Line.Nm, 2);
        QStringList missing;
        for (const measured::ReferenceLine& l : c.MissingLines) missing << Number(l.Nm, 2);
        const auto list = [this](const QStringList& items) {
            return items.isEmpty() ? tr("none") : items.join(QStringLiteral(", "));
        };
        text += QStringLiteral("\n") + SymbolAndName(c.Z) + QStringLiteral(" ") +
                QString::fromStdString(catalogue::StagesText(c.Stages)) + QStringLiteral("\n") +
                tr("Explained lines [nm]: %1").arg(list(explained)) + QStringLiteral("\n") +
                tr("Missing strong lines [nm]: %1").arg(list(missing));
    }
    candidateLabel_->setText(text);
}

void MeasurementWindow::fillNearbyLines(std::optional<double> nm) {
    // The current element's lines of the ticked stages: near the estimate when there is a scale, else its strongest visible.
    const ::session::Stages& stages = session().TickedStages();
    std::vector<catalogue::SpectralLine> offered;
    for (const catalogue::SpectralLine& line : session().Lines()) {
        if (!drawing::StageTicked(line.Stage, stages)) continue;
        const double lineNm = line.Wavelength * view::AngstromToNm;
        if (nm ? std::abs(lineNm - *nm) <= NearbyLinesNm : lineNm >= view::VisibleLeftNm && lineNm <= view::VisibleRightNm)
            offered.push_back(line);
    }
    std::sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) { return a.Intensity > b.Intensity; });
    if (offered.size() > OfferedLines) offered.resize(OfferedLines);
    std::sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) { return a.Wavelength < b.Wavelength; });
    pointWavelength_->clear();
    for (const catalogue::SpectralLine& line : offered)
        pointWavelength_->addItem(Number(line.Wavelength * view::AngstromToNm, 3));
    pointWavelength_->setCurrentIndex(-1);
    pointWavelength_->clearEditText();
}

void MeasurementWindow::pickCalibrationPeak(double position) {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->InPixels()) return;
    pendingPixel_ = m->SnapToPeak(position).value_or(position);
    fillNearbyLines(m->NmAt(*pendingPixel_));
    tabs_->setCurrentIndex(1);
    pointWavelength_->setFocus();
    showCalibration();
    redraw();
}

void MeasurementWindow::addCalibrationPoint() {
    if (!pendingPixel_ || measurement() == nullptr) {
        status_->setText(tr("click a peak on the graph"));
        return;
    }
    bool ok = false;
    QString typed = pointWavelength_->currentText().trimmed();
    const double nm = typed.replace(',', '.').toDouble(&ok);
    if (!ok || !(nm > 0.0)) {
        status_->setText(tr("Give a wavelength in nm"));
        return;
    }
    const measured::ManualCalibration fit = session().AddCalibrationPoint({*pendingPixel_, nm});
    pendingPixel_.reset();
    lastCalibrationText_ = fit.Status == measured::FitStatus::Ok || fit.Status == measured::FitStatus::TooFewPoints
                               ? QString()
                               : FitFailureText(fit.Status);
    pointWavelength_->clearEditText();
    showCalibration();
}

void MeasurementWindow::removeCalibrationPoint() {
    const int row = points_->currentRow();
    if (row < 0 || measurement() == nullptr) return;
    const measured::ManualCalibration fit = session().RemoveCalibrationPoint(static_cast<std::size_t>(row));
    lastCalibrationText_ = fit.Status == measured::FitStatus::Ok || fit.Status == measured::FitStatus::TooFewPoints
                               ? QString()
                               : FitFailureText(fit.Status);
    showCalibration();
}

void MeasurementWindow::calibrateAutomatically() {
    if (measurement() == nullptr || !measurement()->InPixels()) return;
    std::vector<int> references;
    for (const QString& word : reference_->text().split(',', Qt::SkipEmptyParts)) {
        const QString symbol = word.trimmed();
        const std::optional<int> found = elements::AtomicNumberOfSymbol(symbol.toStdString());
        if (!found) {
            lastCalibrationText_ = tr("Unknown reference element: %1").arg(symbol);
            showCalibration();
            return;
        }
        references.push_back(*found);
    }
    std::optional<catalogue::Failure> failure;
    const measured::AutoCalibration result = session().CalibrateMeasurement(references, failure);
    if (failure) reporter_.Report(*failure);
    lastCalibrationText_ = AutoCalibrationFailureText(result);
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
    const measured::Measurement* m = measurement();
    const int row = candidates_->currentRow();
    if (m == nullptr || !m->LastIdentification() || row < 0 ||
        row >= static_cast<int>(m->LastIdentification()->Ranking.size()))
        return;
    const measured::Candidate& c = m->LastIdentification()->Ranking[static_cast<std::size_t>(row)];
    if (const auto failure = session().ShowElement(c.Z, c.Stages)) reporter_.Report(*failure);
    emit candidateShown();
}

QString MeasurementWindow::peaksCsv() const {
    QString text = QString::fromStdString(measured::PeakCsvHeader()) + '\n';
    if (measurement() != nullptr)
        for (const measured::MeasuredPeak& peak : measurement()->PlacedPeaks())
            text += QString::fromStdString(measured::PeakCsvRow(peak)) + '\n';
    return text;
}

void MeasurementWindow::copyPeaks() const {
    const measured::Measurement* m = measurement();
    if (m == nullptr || !m->HasScale()) return;
    const std::vector<measured::MeasuredPeak> placed = m->PlacedPeaks();
    QList<int> rows;
    for (const QModelIndex& index : peaks_->selectionModel()->selectedRows()) rows << index.row();
    if (rows.isEmpty())
        for (int row = 0; row < peaks_->rowCount(); ++row) rows << row;
    std::sort(rows.begin(), rows.end());
    QString text = QString::fromStdString(measured::PeakCsvHeader()).replace(',', '\t') + '\n';
    for (int row : rows)
        if (row < static_cast<int>(placed.size()))
            text += QString::fromStdString(measured::PeakCsvRow(placed[static_cast<std::size_t>(row)])).replace(',', '\t') + '\n';
    QApplication::clipboard()->setText(text);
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
    std::vector<double> samples;
    QImage picture = drawPicture(samples);
    view_->setPicture(std::move(picture), std::move(samples));
}

QImage MeasurementWindow::drawPicture(std::vector<double>& columnSamples) const {
    QImage image(Width, PictureRows, QImage::Format_RGB32);
    image.fill(Qt::black);
    columnSamples.clear();
    const measured::Measurement* m = measurement();
    const ::session::Session& s = session();
    const view::Units units = s.Units();
    const view::Axis axis(s.View(), Width);
    const bool onPixels = m != nullptr && m->InPixels() && (!m->HasScale() || pixelAxis_->isChecked());
    const int graphTop = MeasuredView::BandRows;
    const int graphBottom = MeasuredView::BandRows + MeasuredView::GraphRows - 1;
    const auto graphRow = [&](double relative) {
        return graphBottom - static_cast<int>(std::clamp(relative, 0.0, 1.0) * (MeasuredView::GraphRows - 8));
    };

    drawing::Geometry layout;
    layout.StripTop = 0;
    layout.StripBottom = PictureRows;
    layout.RulerHeight = RulerRows;
    if (!onPixels) {
        platform::QtCanvas canvas(image);
        drawing::DrawRuler(s.RulerInputFor(layout), canvas);
    }
    QPainter painter(&image);
    if (m == nullptr) return image;

    // What each column shows: a wavelength of the main window's axis, or a pixel of the measurement.
    std::vector<double> relative(Width);
    std::vector<double> columnNm(Width);
    const double n = static_cast<double>(m->Samples());
    if (onPixels) {
        const auto [low, high] = std::minmax_element(m->Spectrum().Intensity.begin(), m->Spectrum().Intensity.end());
        for (int x = 0; x < Width; ++x) {
            const double position = x * (n - 1) / (Width - 1);
            columnSamples.push_back(position);
            const double value = m->Spectrum().Intensity[static_cast<std::size_t>(position)];
            relative[static_cast<std::size_t>(x)] = *high > *low ? (value - *low) / (*high - *low) : 0.0;
        }
    } else {
        for (int x = 0; x < Width; ++x) columnNm[static_cast<std::size_t>(x)] = ColumnNm(axis, x, units);
        relative = m->RelativeIntensityAt(columnNm);
    }

    // The band: each column's intensity through the colour model at the exposure.
    const drawing::SpectrumInput input = s.SpectrumInputFor(layout);
    const double leftNm = units == view::Units::Angstroms ? s.View().ViewLeft * view::AngstromToNm : s.View().ViewLeft;
    const double rightNm = units == view::Units::Angstroms ? s.View().ViewRight * view::AngstromToNm : s.View().ViewRight;
    for (int x = 0; x < Width; ++x) {
        const double r = relative[static_cast<std::size_t>(x)];
        if (!std::isfinite(r)) continue;
        QColor colour;
        if (onPixels) {
            const int grey = std::clamp(static_cast<int>(r * s.Exposure() * 2 * 2.55), 0, 255);
            colour = QColor(grey, grey, grey);
        } else {
            const drawing::Rgb rgb = drawing::WavelengthColor({}, columnNm[static_cast<std::size_t>(x)],
                                                              r * s.Exposure() * 2.0, leftNm, rightNm, input.Switches);
            colour = QColor(rgb.R, rgb.G, rgb.B);
        }
        painter.setPen(colour);
        painter.drawLine(x, 0, x, MeasuredView::BandRows - 2);
    }

    // The current element's lines as sticks, their height by intensity among those in view.
    if (!onPixels) {
        std::vector<std::pair<int, double>> sticks;
        double strongest = 1.0;
        for (const catalogue::SpectralLine& line : s.Lines()) {
            if (!drawing::DrawsLine(line, s.TickedStages(), s.View().ViewLeft, s.View().ViewRight, units)) continue;
            const double intensity = std::max(1.0, line.Intensity);
            strongest = std::max(strongest, intensity);
            sticks.emplace_back(axis.WavelengthToColumn(drawing::LineWavelengthIn(line, units)), intensity);
        }
        painter.setPen(StickColour);
        for (const auto& [x, intensity] : sticks) painter.drawLine(x, graphBottom, x, graphRow(intensity / strongest));
    }

    // The graph.
    painter.setPen(CurveColour);
    std::optional<QPoint> previous;
    for (int x = 0; x < Width; ++x) {
        const double r = relative[static_cast<std::size_t>(x)];
        if (!std::isfinite(r)) {
            previous.reset();
            continue;
        }
        const QPoint point(x, graphRow(r));
        if (previous) painter.drawLine(*previous, point);
        previous = point;
    }

    // The peaks and the point being calibrated.
    painter.setPen(PeakColour);
    painter.setBrush(PeakColour);
    const auto mark = [&](int x) {
        const QPoint triangle[] = {{x - PeakMark, graphTop}, {x + PeakMark, graphTop}, {x, graphTop + PeakMark}};
        painter.drawPolygon(triangle, 3);
    };
    if (onPixels) {
        for (const measured::Peak& peak : m->Peaks()) mark(static_cast<int>(peak.Centre * (Width - 1) / (n - 1)));
        if (pendingPixel_) {
            painter.setPen(AxisColour);
            const int x = static_cast<int>(*pendingPixel_ * (Width - 1) / (n - 1));
            painter.drawLine(x, graphTop, x, graphBottom);
        }
        // A pixel ruler in place of the wavelength's.
        painter.setPen(AxisColour);
        const int base = PictureRows - RulerRows;
        painter.drawLine(0, base, Width - 1, base);
        constexpr int Ticks = 8;
        for (int i = 0; i <= Ticks; ++i) {
            const int x = i * (Width - 1) / Ticks;
            painter.drawLine(x, base, x, base + 4);
            const QString label = QString::number(static_cast<int>(x * (n - 1) / (Width - 1)));
            const int w = painter.fontMetrics().horizontalAdvance(label);
            painter.drawText(std::clamp(x - w / 2, 0, Width - w), base + 6 + painter.fontMetrics().ascent(), label);
        }
        painter.drawText(Width - painter.fontMetrics().horizontalAdvance(QStringLiteral("px")) - 2,
                         PictureRows - 3, QStringLiteral("px"));
    } else {
        for (const measured::MeasuredPeak& peak : m->PlacedPeaks()) {
            const double w = units == view::Units::Angstroms ? peak.Nm * view::NmToAngstrom : peak.Nm;
            if (w > s.View().ViewLeft && w < s.View().ViewRight) mark(axis.WavelengthToColumn(w));
        }
    }
    return image;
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
