#include "ui/windows/comparison_window.h"

#include "ui/dialogs/help.h"
#include "core/drawing/geometry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <span>
#include <string_view>

#include "core/drawing/lamp_colour.h"
#include "core/elements/elements.h"
#include "export/lines_csv.h"
#include "platform/qt_canvas.h"
#include "session/catalogue_reporter.h"
#include "session/comparison.h"
#include "session/session_signals.h"
#include "ui/windows/column_texts.h"
#include "ui/main_window/focus_ring.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/element_names.h"
#include "ui/language.h"
#include "ui/texts.h"

namespace shell {
namespace {

constexpr int StripWidth = drawing::BandWidth;  // the main window's, so that a column is the same wavelength
constexpr int StripHeight = 96;
constexpr int MarkHeight = 8;
constexpr int SwatchWidth = 28;
constexpr int SwatchHeight = 18;
const QColor MarkColour(255, 255, 255);

// The window's hints, "tooltip|status line", in its own context.
constexpr const char* Context = "shell::ComparisonWindow";
constexpr const char* AddRowHint = QT_TRANSLATE_NOOP("shell::ComparisonWindow", "Add row|Adds a row for another element (at most 4)");
constexpr const char* RemoveRowHint =
    QT_TRANSLATE_NOOP("shell::ComparisonWindow", "Remove row|Removes the last row (at least 2 stay)");
constexpr const char* ElementHint =
    QT_TRANSLATE_NOOP("shell::ComparisonWindow", "Element|The element whose spectrum this row shows");
constexpr const char* StagesHint = QT_TRANSLATE_NOOP(
    "shell::ComparisonWindow", "Ionisation stages|Which stages' lines this row draws (I: the neutral atom)");
constexpr const char* LampColourHint =
    QT_TRANSLATE_NOOP("shell::ComparisonWindow",
                      "Lamp colour|The colour a discharge lamp of this element glows, from the visible lines of the "
                      "ticked stages");
constexpr const char* StripHint =
    QT_TRANSLATE_NOOP("shell::ComparisonWindow",
                      "Spectrum|Point at a line with the mouse or the arrow keys to read its description; the view "
                      "follows the main window");
constexpr const char* SharedLinesHint =
    QT_TRANSLATE_NOOP("shell::ComparisonWindow", "Shared lines|Marks: columns with lines in two or more rows");

HintParts Hint(const char* source) { return SplitHint(QCoreApplication::translate(Context, source)); }

QString ElementItem(const elements::ElementRow& element) {
    return QStringLiteral("%1 (%2)").arg(ElementName(element.Z).trimmed(), ElementSymbol(element.Z));
}

QString StripName(const QComboBox& elementBox) {
    return QCoreApplication::translate("shell::ComparisonWindow", "Spectrum") + QStringLiteral(": ") + elementBox.currentText();
}

}  // namespace

CoincidenceBar::CoincidenceBar(QWidget* parent) : QWidget(parent) {
    setFixedSize(StripWidth, MarkHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CoincidenceBar::setColumns(std::vector<int> columns) {
    columns_ = std::move(columns);
    update();
}

void CoincidenceBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    painter.setPen(MarkColour);
    painter.setBrush(MarkColour);
    for (int x : columns_) {
        const QPoint mark[] = {{x - MarkHeight / 2, 0}, {x + MarkHeight / 2, 0}, {x, MarkHeight - 1}};
        painter.drawPolygon(mark, 3);
    }
}

ComparisonWindow::ComparisonWindow(::session::Session& session, CatalogueReporter& reporter)
    : QWidget(nullptr, Qt::Window), session_(session), comparison_(session.Compared()), reporter_(reporter) {
    setFont(platform::WindowFont());
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(4);
    coincidenceBar_ = new CoincidenceBar(this);
    hints_.insert(coincidenceBar_, SharedLinesHint);
    grid->addWidget(coincidenceBar_, 0, 1);
    layout->addLayout(grid);
    for (int i = 0; i < ComparisonSettings::MaxRows; ++i) {
        createRow(i);
        ComparisonRow& row = rows_[static_cast<std::size_t>(i)];
        auto* controls = new QVBoxLayout;
        controls->addWidget(row.ElementBox);
        auto* stages = new QHBoxLayout;
        for (QCheckBox* box : row.StageBoxes) stages->addWidget(box);
        controls->addLayout(stages);
        auto* lamp = new QHBoxLayout;
        lamp->addWidget(row.Swatch);
        lamp->addWidget(row.ColourText, 1);
        controls->addLayout(lamp);
        controls->addStretch();
        grid->addLayout(controls, i + 1, 0);
        grid->addWidget(row.Strip, i + 1, 1);
    }
    auto* buttons = new QHBoxLayout;
    addRowButton_ = new QPushButton(this);
    removeRowButton_ = new QPushButton(this);
    hints_.insert(addRowButton_, AddRowHint);
    hints_.insert(removeRowButton_, RemoveRowHint);
    connect(addRowButton_, &QPushButton::clicked, this, &ComparisonWindow::addRow);
    connect(removeRowButton_, &QPushButton::clicked, this, &ComparisonWindow::removeRow);
    buttons->addWidget(addRowButton_);
    buttons->addWidget(removeRowButton_);
    buttons->addStretch();
    layout->addLayout(buttons);
    descriptionLabel_ = new QLabel(this);
    descriptionLabel_->setWordWrap(true);
    descriptionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    descriptionLabel_->setMinimumHeight(4 * descriptionLabel_->fontMetrics().lineSpacing());
    descriptionLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(descriptionLabel_);
    statusLabel_ = new QLabel(QStringLiteral(" "), this);
    statusLabel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    layout->addWidget(statusLabel_);
    for (QWidget* control : hints_.keys()) control->installEventFilter(this);
    new FocusRing(this);

    connect(new ::session::SessionSignals(session_, this), &::session::SessionSignals::changed, this,
            &ComparisonWindow::follow);
    retranslate();
    showRows();
}

ComparisonWindow::~ComparisonWindow() = default;

int ComparisonWindow::rowCount() const { return comparison_.RowCount(); }

void ComparisonWindow::follow(::session::Change change) {
    if (change == ::session::Change::Comparison) showRows();
    if ((change == ::session::Change::Comparison || change == ::session::Change::Pass) && isVisible()) redrawRows();
}

void ComparisonWindow::createRow(int index) {
    ComparisonRow& row = rows_[static_cast<std::size_t>(index)];
    const ComparisonSettings::Row& chosen = comparison_.Row(index);
    row.ElementBox = new QComboBox(this);
    row.ElementBox->setMaxVisibleItems(20);
    hints_.insert(row.ElementBox, ElementHint);
    connect(row.ElementBox, &QComboBox::activated, this, [this, index, &row] {
        selectElement(index, row.ElementBox->currentData().toInt());
    });
    for (std::size_t s = 0; s < row.StageBoxes.size(); ++s) {
        QCheckBox* box = new QCheckBox(exporting::StageNumeral(static_cast<int>(s)), this);
        box->setChecked(chosen.Stages[s]);
        hints_.insert(box, StagesHint);
        connect(box, &QCheckBox::toggled, this,
                [this, index, s](bool ticked) { setStage(index, static_cast<int>(s), ticked); });
        row.StageBoxes[s] = box;
    }
    row.Swatch = new QLabel(this);
    row.Swatch->setFixedSize(SwatchWidth, SwatchHeight);
    row.Swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    row.Swatch->setAutoFillBackground(true);
    row.ColourText = new QLabel(this);
    row.ColourText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hints_.insert(row.Swatch, LampColourHint);
    hints_.insert(row.ColourText, LampColourHint);
    row.Strip = new SpectrumStrip(nullptr, this, QRect(0, 0, StripWidth, StripHeight));
    hints_.insert(row.Strip, StripHint);
    connect(row.Strip, &SpectrumStrip::hovered, this, [this, index](int x) { describeColumn(index, x); });
}

void ComparisonWindow::fillElementBox(ComparisonRow& row, const ElementNameList& names, int z) {
    row.ElementBox->clear();
    for (const int zIndex : names.PositionToZ)
        row.ElementBox->addItem(ElementItem(elements::ElementTable[static_cast<std::size_t>(zIndex)]), zIndex + 1);
    row.ElementBox->setCurrentIndex(row.ElementBox->findData(z));
}

void ComparisonWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void ComparisonWindow::retranslate() {
    setWindowTitle(tr("Compare spectra"));
    addRowButton_->setText(Hint(AddRowHint).Short);
    removeRowButton_->setText(Hint(RemoveRowHint).Short);
    for (auto hint = hints_.cbegin(); hint != hints_.cend(); ++hint) hint.key()->setToolTip(Hint(hint.value()).Short);
    const ElementNameList names = SortedElementNames(LocaleOf(session_.Language()));
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        ComparisonRow& row = rows_[i];
        fillElementBox(row, names, comparison_.Row(static_cast<int>(i)).Z);
        for (std::size_t s = 0; s < row.StageBoxes.size(); ++s)
            row.StageBoxes[s]->setToolTip(StageName(static_cast<int>(s)));
        row.Strip->setAccessibleName(StripName(*row.ElementBox));
        showLampColour(static_cast<int>(i));
    }
    descriptionLabel_->clear();
    if (shownHint_) showStatusHint();
    if (isVisible()) redrawRows();
}

void ComparisonWindow::showStatusHint() {
    statusLabel_->setText(Hint(shownHint_).Long);
}

void ComparisonWindow::showRows() {
    const int count = comparison_.RowCount();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const int index = static_cast<int>(i);
        const bool shown = index < count;
        const ComparisonRow& row = rows_[i];
        for (QWidget* control : std::initializer_list<QWidget*>{row.ElementBox, row.Swatch, row.ColourText, row.Strip})
            control->setVisible(shown);
        const ComparisonSettings::Row& chosen = comparison_.Row(index);
        row.ElementBox->setCurrentIndex(row.ElementBox->findData(chosen.Z));
        row.Strip->setAccessibleName(StripName(*row.ElementBox));
        for (std::size_t s = 0; s < row.StageBoxes.size(); ++s) {
            const QSignalBlocker quiet(row.StageBoxes[s]);
            row.StageBoxes[s]->setChecked(chosen.Stages[s]);
            row.StageBoxes[s]->setVisible(shown);
        }
    }
    addRowButton_->setEnabled(count < ComparisonSettings::MaxRows);
    removeRowButton_->setEnabled(count > ComparisonSettings::MinRows);
    adjustSize();
}

void ComparisonWindow::addRow() { comparison_.AddRow(); }

void ComparisonWindow::removeRow() { comparison_.RemoveRow(); }

void ComparisonWindow::selectElement(int index, int z) { comparison_.SetElement(index, z); }

void ComparisonWindow::setStage(int index, int stage, bool ticked) { comparison_.SetStage(index, stage, ticked); }

void ComparisonWindow::redrawRows() {
    for (int i = 0; i < comparison_.RowCount(); ++i) {
        SpectrumStrip& strip = *rows_[static_cast<std::size_t>(i)].Strip;
        const auto failure = comparison_.Draw(i, strip.canvas(), strip.layout(session_.View().RulerHeight));
        if (failure) reporter_.Report(*failure);
        strip.showPass(comparison_.Columns(i), comparison_.Ruler(i), session_.Units());
        showLampColour(i);
    }
    coincidenceBar_->setColumns(comparison_.Coincidences());
}

void ComparisonWindow::showLampColour(int index) {
    ComparisonRow& row = rows_[static_cast<std::size_t>(index)];
    const ComparisonSettings::Row& chosen = comparison_.Row(index);
    const catalogue::ElementLines* lines = comparison_.Lines(index);
    if (lines == nullptr) return;  // nothing read yet: the first drawing shows it
    const std::optional<drawing::Rgb> colour = drawing::LampColourOfStages(*lines, chosen.Stages);
    QPalette palette = row.Swatch->palette();
    if (colour) {
        palette.setColor(QPalette::Window, QColor(colour->R, colour->G, colour->B));
        row.ColourText->setText(QString::fromStdString(drawing::HexColourText(*colour)) +
                                (drawing::MixesIntensityScales(chosen.Stages)
                                     //: After the lamp colour's value when more than one stage is ticked.
                                     ? ' ' + tr("(mixed NIST intensity scales)")
                                     : QString()));
    } else {
        palette.setColor(QPalette::Window, this->palette().color(QPalette::Window));
        row.ColourText->setText(tr("no visible line"));
    }
    row.Swatch->setPalette(palette);
}

void ComparisonWindow::describeColumn(int index, int x) {
    const ColumnTexts texts = DescribeStripColumn(session_, *rows_[static_cast<std::size_t>(index)].Strip, x);
    shownHint_ = nullptr;
    statusLabel_->setText(texts.Status);
    if (!texts.Description.isEmpty()) {
        descriptionLabel_->setText(texts.Description);
        rows_[static_cast<std::size_t>(index)].Strip->setDescription(texts.Description);
    }
}

void ComparisonWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    redrawRows();
}

void ComparisonWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleWindowKey(*this, event->key(), ComparisonHelpTopic)) QWidget::keyPressEvent(event);
}

bool ComparisonWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter) {
        const auto found = hints_.constFind(static_cast<QWidget*>(watched));
        if (found != hints_.constEnd()) {
            shownHint_ = found.value();
            showStatusHint();
        }
    }
    return false;
}

}  // namespace shell
