#include "ui/windows/lines_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QSortFilterProxyModel>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "core/drawing/lamp_colour.h"
#include "core/drawing/number_format.h"
#include "core/drawing/spectrum.h"
#include "core/inspection/description.h"
#include "export/atomic_file.h"
#include "session/qt_environment.h"
#include "ui/dialogs/help.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int SwatchSize = 16;
constexpr int EmptyNoteMargin = 12;
constexpr int DefaultWidth = 640;
constexpr int DefaultHeight = 360;

// The remark words in the interface language, for the table on screen; files keep them in English.
QString TranslatedRemarks(const catalogue::SpectralLine& line) {
    QStringList words;
    for (const std::string& word : inspection::RemarkWords(line.RemarksText())) words << RemarkText(word);
    return words.join(QStringLiteral("; "));
}

using exporting::StageNumeral;

// On screen and on the clipboard numbers take the interface language's decimal separator; CSV files keep the point.
QString ShownNumber(double value) {
    return QString::fromStdString(drawing::FormatGeneral(value, session::LocaleDecimalSeparator()));
}

}  // namespace

QString ProposedFolder(QStandardPaths::StandardLocation location) {
    const QString folder = QStandardPaths::writableLocation(location);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QDir::homePath();
}

QString QFileDialogChooser(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter) {
    return QFileDialog::getSaveFileName(parent, caption, proposed, filter);
}

LinesModel::LinesModel(QObject* parent) : QAbstractTableModel(parent) {}

void LinesModel::setLines(const LinesInView& view) {
    beginResetModel();
    rows_ = exporting::LinesDrawn(view);
    scaleUnits_ = view.ScaleUnits;
    endResetModel();
}

void LinesModel::retranslate() {
    if (!rows_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int LinesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}
int LinesModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QStringList LinesModel::rowTexts(int row) const {
    const catalogue::SpectralLine& line = this->line(row);
    return {StageNumeral(line.Stage - '1'), ShownNumber(drawing::LineWavelengthIn(line, scaleUnits_)),
            line.InAir() ? tr("air") : tr("vacuum"), ShownNumber(drawing::DrawnIntensity(line)), TranslatedRemarks(line)};
}

QVariant LinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const catalogue::SpectralLine& line = this->line(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return rowTexts(index.row()).at(index.column());
    case Qt::UserRole:  // the sort key
        switch (index.column()) {
        case StageColumn: return static_cast<int>(line.Stage);
        case WavelengthColumn: return line.Wavelength;
        case IntensityColumn: return drawing::DrawnIntensity(line);
        default: return rowTexts(index.row()).at(index.column());
        }
    case Qt::ToolTipRole:  // the whole remark, however narrow the column
        return index.column() == RemarksColumn ? QVariant(TranslatedRemarks(line)) : QVariant();
    case Qt::TextAlignmentRole:
        return index.column() == WavelengthColumn || index.column() == IntensityColumn
                   ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                   : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QStringList LinesModel::headerTexts() const {
    const QString unit = UnitSymbol(scaleUnits_);
    //: %1: the unit, nm or Å.
    return {tr("Stage"), tr("Wavelength (%1)").arg(unit), tr("Medium"), tr("Intensity"), tr("Remarks")};
}

QVariant LinesModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return headerTexts().at(section);
}

namespace {

QStringList HeaderOf(const QAbstractItemModel& model) {
    QStringList header;
    for (int column = 0; column < model.columnCount(); ++column)
        header << model.headerData(column, Qt::Horizontal).toString();
    return header;
}

QStringList CellsOf(const QAbstractItemModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) cells << model.index(row, column).data().toString();
    return cells;
}

}  // namespace

QString TabSeparatedText(const QAbstractItemModel& model, const std::vector<int>& rows) {
    QString text = HeaderOf(model).join('\t') + '\n';
    for (const int row : rows) text += CellsOf(model, row).join('\t') + '\n';
    return text;
}

LinesWindow::LinesWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      model_(new LinesModel(this)),
      sorted_(new QSortFilterProxyModel(this)),
      table_(new QTableView(this)),
      swatch_(new QLabel(this)),
      lampText_(new QLabel(this)),
      saveButton_(new QPushButton(this)),
      pages_(new QStackedWidget(this)),
      emptyNote_(new QLabel(this)) {
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(Qt::UserRole);
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(LinesModel::WavelengthColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    // Long remarks wrap onto more lines of their row rather than being cut.
    table_->setWordWrap(true);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setStretchLastSection(true);
    swatch_->setFixedSize(SwatchSize, SwatchSize);

    auto* heading = new QHBoxLayout;
    heading->addWidget(swatch_);
    heading->addWidget(lampText_, 1);
    heading->addWidget(saveButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(heading);
    // An empty grid says nothing; the note in its place says why there is no row.
    emptyNote_->setAlignment(Qt::AlignCenter);
    emptyNote_->setWordWrap(true);
    emptyNote_->setMargin(EmptyNoteMargin);
    pages_->addWidget(table_);
    pages_->addWidget(emptyNote_);
    layout->addWidget(pages_);
    resize(DefaultWidth, DefaultHeight);

    chooser_ = QFileDialogChooser;
    auto* copy = new QShortcut(QKeySequence::Copy, table_, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, &LinesWindow::copySelection);
    connect(saveButton_, &QPushButton::clicked, this, &LinesWindow::chooseCsvFile);
    connect(table_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const QModelIndex source = sorted_->mapToSource(index);
        emit lineActivated(drawing::LineWavelengthIn(model_->line(source.row()), model_->scaleUnits()));
    });
    retranslate();
}

void LinesWindow::setFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }
void LinesWindow::setElement(const QString& symbolAndName, const QString& englishSymbolAndName) {
    element_ = symbolAndName;
    englishElement_ = englishSymbolAndName;
}

void LinesWindow::setLines(const LinesInView& view, const std::optional<drawing::Rgb>& lampColour) {
    model_->setLines(view);
    spectrumShown_ = view.SpectrumShown;
    stages_ = view.Stages;
    lampColour_ = lampColour;
    updateTitle();
    updateLampColour();
    updateEmptyNote();
}

void LinesWindow::retranslate() {
    model_->retranslate();
    table_->setAccessibleName(tr("Lines in view"));
    saveButton_->setText(saveCsvCaption());
    updateTitle();
    updateLampColour();
    updateEmptyNote();
}

void LinesWindow::updateEmptyNote() {
    //: In the table's place when it has no row; %1 is the element's symbol and name.
    emptyNote_->setText(spectrumShown_ ? tr("No lines of %1 of the ticked types in this view.").arg(element_)
                                       : tr("The band shows the white-light rainbow, which has no lines: click "
                                            "'Start' to see the element's spectrum."));
    pages_->setCurrentWidget(model_->rowCount() == 0 ? static_cast<QWidget*>(emptyNote_) : table_);
}

void LinesWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

QString LinesWindow::saveCsvCaption() const { return tr("Save as CSV..."); }

void LinesWindow::updateTitle() {
    //: %1: the number of lines in the table.
    setWindowTitle(tr("Lines in view (%1)").arg(model_->rowCount()));
}

void LinesWindow::updateLampColour() {
    if (!lampColour_) {
        swatch_->hide();
        lampText_->setText(tr("Lamp colour:") + ' ' + tr("none (no visible line)"));
        return;
    }
    QPixmap fill(SwatchSize, SwatchSize);
    fill.fill(QColor(lampColour_->R, lampColour_->G, lampColour_->B));
    swatch_->setPixmap(fill);
    swatch_->show();
    //: After the lamp colour when more than one stage is ticked.
    lampText_->setText(tr("Lamp colour:") + ' ' + QString::fromStdString(drawing::HexColourText(*lampColour_)) +
                       (drawing::MixesIntensityScales(stages_)
                            ? ' ' + tr("(mixes the intensity scales of different NIST spectra; stage I alone is the usual)")
                            : QString()));
}

void LinesWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleWindowKey(*this, event->key(), LinesHelpTopic)) QWidget::keyPressEvent(event);
}

void LinesWindow::copySelection() const {
    std::vector<int> rows;
    for (const QModelIndex& index : table_->selectionModel()->selectedRows()) rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    if (rows.empty()) return;
    QApplication::clipboard()->setText(TabSeparatedText(*sorted_, rows));
}

QString LinesWindow::saveCsv(const QString& path) const {
    std::vector<catalogue::SpectralLine> rows;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        rows.push_back(model_->line(sorted_->mapToSource(sorted_->index(row, 0)).row()));
    return exporting::WriteAtomically(path, exporting::LinesCsv(rows, model_->scaleUnits(), englishElement_));
}

void LinesWindow::chooseCsvFile() {
    const QString proposed = ProposedFolder(QStandardPaths::DocumentsLocation) + '/' + element_.section(' ', 0, 0) + QStringLiteral("-lines.csv");
    const QString path = chooser_(this, saveCsvCaption(), proposed, tr("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    const QString error = saveCsv(path);
    if (!error.isEmpty()) QMessageBox::warning(this, saveCsvCaption(), error);
}

}  // namespace shell
