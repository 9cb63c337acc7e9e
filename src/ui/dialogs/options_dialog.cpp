#include "ui/dialogs/options_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStyle>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <utility>

#include "platform/qt_canvas.h"
#include "platform/stored_colour.h"
#include "session/session_signals.h"
#include "ui/main_window/main_window.h"
#include "ui/dialogs/help.h"
#include "ui/texts.h"
#include "ui/main_window/controls.h"

namespace shell {
namespace {

constexpr int ClientWidth = 265;
constexpr int ClientHeight = 166;
constexpr int PanelBevelWidth = 2;
// The layout was sized for a narrower font: controls whose texts would be cut
// reach to this x of their page instead.
constexpr int PageRightEdge = 260;

// The language of an item of the language group; the first when none is chosen.
Language LanguageAt(int index) {
    return index >= 0 && index < static_cast<int>(Languages.size()) ? Languages[static_cast<std::size_t>(index)]
                                                                     : Language::Polish;
}

std::int32_t FromQColor(const QColor& colour) {
    return colour.red() | colour.green() << 8 | colour.blue() << 16;
}

std::optional<std::int32_t> PickWithQColorDialog(std::int32_t preset, QWidget* parent) {
    const QColor chosen = QColorDialog::getColor(platform::StoredColour(preset), parent);
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

// Tabs as wide as their texts, so that the four fit the dialog without scroll arrows.
class CompactTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    QSize tabSizeHint(int index) const override {
        QSize size = QTabBar::tabSizeHint(index);
        size.setWidth(fontMetrics().horizontalAdvance(tabText(index)) +
                      style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, this));
        return size;
    }
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
};

class OptionPages : public QTabWidget {
public:
    explicit OptionPages(QWidget* parent) : QTabWidget(parent) {
        setTabBar(new CompactTabBar(this));
        setUsesScrollButtons(false);
    }
};

QCheckBox* CheckBox(QWidget* page, QRect geometry, bool ticked) {
    auto* box = new QCheckBox(page);
    box->setGeometry(geometry);
    box->setChecked(ticked);
    return box;
}

}  // namespace

ChoiceGroup::ChoiceGroup(int itemCount, int columns, QWidget* parent)
    : QGroupBox(parent), buttons_(new QButtonGroup(this)) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 2, 6, 2);
    grid->setSpacing(0);
    const int rows = (itemCount + columns - 1) / columns;
    for (int i = 0; i < itemCount; ++i) {
        auto* item = new QRadioButton(this);
        buttons_->addButton(item, i);
        grid->addWidget(item, i % rows, i / rows);
    }
    for (int row = 0; row < rows; ++row) grid->setRowStretch(row, 1);
}

int ChoiceGroup::checkedIndex() const { return buttons_->checkedId(); }

void ChoiceGroup::setCheckedIndex(int index) {
    if (QAbstractButton* item = buttons_->button(index)) item->setChecked(true);
}

void ChoiceGroup::setChoiceText(int index, const QString& text) {
    if (QAbstractButton* item = buttons_->button(index)) item->setText(text);
}

void ChoiceGroup::fitItems() {
    const QList<QAbstractButton*> items = buttons_->buttons();
    const QFont face = FirstFittingFace(
        [&](const QFont& font) {
            for (QAbstractButton* item : items) item->setFont(font);
            layout()->activate();
            return std::all_of(items.begin(), items.end(), [&](const QAbstractButton* item) {
                QStyleOptionButton option;
                option.initFrom(item);
                const QRect room = item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
                return QFontMetrics(font).horizontalAdvance(item->text()) <= room.width();
            });
        },
        true);
    for (QAbstractButton* item : items) item->setFont(face);
    layout()->activate();
}

QString ChoiceGroup::choiceText(int index) const {
    const QAbstractButton* item = buttons_->button(index);
    return item ? item->text() : QString();
}

ColourField::ColourField(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(PanelBevelWidth);
    setCursor(Qt::PointingHandCursor);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
    setColour(Yellow);
}

void ColourField::setColour(std::int32_t colour) {
    colour_ = colour;
    QPalette shown = palette();
    shown.setColor(QPalette::Window, platform::StoredColour(colour));
    setPalette(shown);
}

void ColourField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

void ColourField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        emit clicked();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}

void ColourField::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = contentsRect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

OptionsDialog::OptionsDialog(::session::Session& session, KeyValueStore& store, Dialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      session_(session),
      store_(store),
      dialogs_(dialogs),
      colourPicker_(PickWithQColorDialog),
      helpOpener_([](int topic, QWidget* owner) { HelpTopic(topic, owner); }) {
    setFont(platform::CondensedWindowFont());
    setFixedSize(ClientWidth, ClientHeight);
    setModal(true);
    createControls();
    retranslate();
    apply(session_.Settings());
    // The darker borders matter only to a coloured band.
    darkerBordersBox_->setEnabled(session_.Colouring());
    // While hidden the controls follow the record (the scale and units buttons, the absorption command).
    auto* following = new ::session::SessionSignals(session_, this);
    connect(following, &::session::SessionSignals::changed, this, [this](::session::Change change) {
        if (change == ::session::Change::Colouring) darkerBordersBox_->setEnabled(session_.Colouring());
        if (change == ::session::Change::Settings && !isVisible()) apply(session_.Settings());
    });
    pages_->setCurrentIndex(0);
}

void OptionsDialog::createControls() {
    pages_ = new OptionPages(this);
    pages_->setGeometry(0, 0, ClientWidth, 169);

    drawingPage_ = new QWidget;
    pages_->addTab(drawingPage_, QString());
    darkerBordersBox_ = CheckBox(drawingPage_, {16, 16, PageRightEdge - 16, 17}, true);
    clockBox_ = CheckBox(drawingPage_, {16, 48, PageRightEdge - 16, 17}, true);
    // Closer to the clock box than the first two are to each other: at their
    // spacing it would touch the OK and Cancel buttons.
    absorptionBox_ = CheckBox(drawingPage_, {16, 70, PageRightEdge - 16, 17}, false);

    rulerPage_ = new QWidget;
    pages_->addTab(rulerPage_, QString());
    unitsGroup_ = new ChoiceGroup(2, 1, rulerPage_);
    unitsGroup_->setGeometry(16, 8, 113, 73);
    unitsGroup_->setCheckedIndex(0);
    rulerColourLabel_ = new QLabel(rulerPage_);
    rulerColourLabel_->setGeometry(160, 8, PageRightEdge - 160, 13);
    rulerColourField_ = new ColourField(rulerPage_);
    rulerColourField_->setGeometry(160, 32, 73, 41);
    rulerColourLabel_->setBuddy(rulerColourField_);

    scaleTypePage_ = new QWidget;
    pages_->addTab(scaleTypePage_, QString());
    logScaleBox_ = CheckBox(scaleTypePage_, {16, 8, PageRightEdge - 16, 17}, false);
    logTypeGroup_ = new ChoiceGroup(2, 2, scaleTypePage_);
    logTypeGroup_->setGeometry(16, 32, PageRightEdge - 16, 49);
    logTypeGroup_->setCheckedIndex(0);
    logTypeGroup_->setEnabled(false);

    languagePage_ = new QWidget;
    pages_->addTab(languagePage_, QString());
    // Two columns, so that the four languages take the group's two rows.
    languageGroup_ = new ChoiceGroup(static_cast<int>(Languages.size()), 2, languagePage_);
    languageGroup_->setGeometry(16, 8, 225, 73);
    languageGroup_->setCheckedIndex(0);
    // Each language after the first two is named in itself, as language lists are, whatever the language in force.
    for (const Language language : Languages)
        languageGroup_->setChoiceText(static_cast<int>(language), NativeLanguageName(language));

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(64, 120, 65, 33);
    cancelButton_ = new QPushButton(this);
    cancelButton_->setGeometry(136, 120, 65, 33);
    // Neither is a default button: Enter presses only the focused one (keyPressEvent).
    for (QPushButton* button : {okButton_, cancelButton_}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->raise();
    }

    connect(logScaleBox_, &QCheckBox::toggled, this, &OptionsDialog::enableLogType);
    connect(rulerColourField_, &ColourField::clicked, this, &OptionsDialog::pickRulerColour);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
}

void OptionsDialog::retranslate() {
    setWindowTitle(tr("Options"));
    pages_->setTabText(pages_->indexOf(drawingPage_), tr("Drawing"));
    //: The page of the ruler's settings.
    pages_->setTabText(pages_->indexOf(rulerPage_), tr("Scale"));
    pages_->setTabText(pages_->indexOf(scaleTypePage_), tr("Scale type"));
    pages_->setTabText(pages_->indexOf(languagePage_), tr("Language"));
    darkerBordersBox_->setText(tr("Darker colours at the edges of visibility"));
    clockBox_->setText(tr("Show clock in lower right hand corner"));
    absorptionBox_->setText(tr("Absorption spectrum"));
    unitsGroup_->setTitle(tr("Scale units"));
    unitsGroup_->setChoiceText(0, tr("nanometres"));
    unitsGroup_->setChoiceText(1, tr("Angstroms"));
    rulerColourLabel_->setText(tr("Scale colour:"));
    rulerColourField_->setAccessibleName(tr("Scale colour"));
    logScaleBox_->setText(tr("Logarithmic scale"));
    logTypeGroup_->setTitle(tr("Logarithm type"));
    logTypeGroup_->setChoiceText(0, tr("common (log10)"));
    logTypeGroup_->setChoiceText(1, tr("natural (ln)"));
    languageGroup_->setTitle(tr("Program language selection"));
    for (ChoiceGroup* group : {unitsGroup_, logTypeGroup_, languageGroup_}) group->fitItems();
    cancelButton_->setText(tr("Cancel"));
}

void OptionsDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QDialog::changeEvent(event);
}

void OptionsDialog::setMainWindow(MainWindow& main) { main_ = &main; }
void OptionsDialog::setColourPicker(ColourPicker picker) { colourPicker_ = std::move(picker); }
void OptionsDialog::setHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }

Settings OptionsDialog::current() const {
    Settings settings;
    settings.DarkerBorderColors = darkerBordersBox_->isChecked();
    settings.LogScale = logScaleBox_->isChecked();
    settings.ShowClock = clockBox_->isChecked();
    settings.LogBase = logTypeGroup_->checkedIndex() == 1 ? view::LogBase::Ln : view::LogBase::Log10;
    settings.InterfaceLanguage = LanguageAt(languageGroup_->checkedIndex());
    settings.ScaleUnits = unitsGroup_->checkedIndex() == 1 ? view::Units::Angstroms : view::Units::Nanometres;
    settings.RulerColor = rulerColourField_->colour();
    settings.AbsorptionView = absorptionBox_->isChecked();
    return settings;
}

void OptionsDialog::apply(const Settings& settings) {
    darkerBordersBox_->setChecked(settings.DarkerBorderColors);
    logScaleBox_->setChecked(settings.LogScale);
    clockBox_->setChecked(settings.ShowClock);
    logTypeGroup_->setCheckedIndex(settings.LogBase == view::LogBase::Ln ? 1 : 0);
    languageGroup_->setCheckedIndex(static_cast<int>(settings.InterfaceLanguage));
    unitsGroup_->setCheckedIndex(settings.ScaleUnits == view::Units::Angstroms ? 1 : 0);
    rulerColourField_->setColour(settings.RulerColor);
    absorptionBox_->setChecked(settings.AbsorptionView);
}

bool OptionsDialog::darkerBordersEnabled() const { return darkerBordersBox_->isEnabledTo(this); }

void OptionsDialog::restoreFromStore() {
    Settings settings = session_.Settings();
    RestoreSettings(settings, store_);
    apply(settings);
}

void OptionsDialog::saveRecord(const Settings& settings) { SaveSettings(settings, store_, dialogs_); }


void OptionsDialog::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) {
        restoreFromStore();
        if (const QScreen* display = screen()) move(display->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
    if (!event->spontaneous()) takeSnapshot();
}

void OptionsDialog::takeSnapshot() {
    snapshot_ = current();
    logTypeGroup_->setEnabled(logScaleBox_->isChecked());
}

void OptionsDialog::enableLogType() { logTypeGroup_->setEnabled(logScaleBox_->isChecked()); }

void OptionsDialog::pickRulerColour() {
    const std::optional<std::int32_t> chosen = colourPicker_(colourDialogPreset_, this);
    if (!chosen) return;
    colourDialogPreset_ = *chosen;  // the picker keeps the last colour picked
    rulerColourField_->setColour(*chosen);
}

// The store has saved the values as they are in the dialog before this runs.
void OptionsDialog::finishClosing(bool cancelled) {
    if (cancelled) {
        colourDialogPreset_ = snapshot_.RulerColor;
        apply(snapshot_);
        saveRecord(current());
    }
    // The edited copy goes back to the session; the language goes through the main window's switch.
    Settings settings = current();
    Settings handedBack = settings;
    handedBack.InterfaceLanguage = session_.Settings().InterfaceLanguage;
    session_.SetSettings(handedBack);
    if (!main_) return;
    if (settings.InterfaceLanguage != snapshot_.InterfaceLanguage) main_->switchLanguage(settings.InterfaceLanguage);
    main_->setClockVisible(settings.ShowClock);
}

void OptionsDialog::done(int result) {
    saveRecord(current());
    finishClosing(result != QDialog::Accepted);
    QDialog::done(result);
}

void OptionsDialog::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
        event->accept();
        return;
    case Qt::Key_F1:
        helpOpener_(OptionsHelpTopic, this);
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

}  // namespace shell
