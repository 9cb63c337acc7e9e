#include "ui/main_window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <utility>

#include "core/inspection/description.h"
#include "platform/artwork.h"
#include "platform/qt_canvas.h"
#include "platform/stored_colour.h"
#include "platform/system.h"
#include "ui/dialogs/about_box.h"
#include "ui/windows/column_texts.h"
#include "ui/windows/comparison_window.h"
#include "ui/main_window/controls.h"
#include "ui/dialogs/help.h"
#include "ui/language.h"
#include "ui/texts.h"
#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/status_line.h"
#include "ui/main_window/tool_bar.h"
#include "core/view/navigation.h"

namespace shell {
namespace {

constexpr int ClientWidth = 632;
constexpr int ClientHeight = 446;
constexpr int MaxAtomicNumber = 99;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

drawing::Rgb ColourOf(std::int32_t stored) {
    const QColor colour = platform::StoredColour(stored);
    return {colour.red(), colour.green(), colour.blue()};
}

}  // namespace

MainWindow::MainWindow(platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      dialogs_(dialogs),
      helpOpener_([](QWidget* owner) { shell::HelpContents(owner); }),
      exitHandler_([](int code) { platform::ExitProcess(code); }),
      reporter_(
          dialogs, [this](const std::string& text) { setStatusText(FromStd(text)); },
          [this](int code) { exitHandler_(code); }),
      maps_(elements::BuildElementMaps()) {
    setFont(platform::WindowFont());
    setFixedSize(ClientWidth, ClientHeight);
    toolBar_ = new ToolBar(this);
    strip_ = new SpectrumStrip(&state_, this);
    lowerPanel_ = new LowerPanel(this);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[0]);
    statusLine_ = new StatusLine(this);
    // Only the strip takes the mouse: moves and clicks over the panels and the
    // status line stop there.
    for (QWidget* child : std::initializer_list<QWidget*>{toolBar_, lowerPanel_, statusLine_})
        child->setAttribute(Qt::WA_NoMousePropagation);
    linesWindow_ = new LinesWindow(this);
    connectControls();
    createCommands();
    retranslate();
    // Until the first language switch the start button has the hint it was designed with.
    //: The start button's hint before the first language switch: no tooltip.
    statusLine_->setHint(lowerPanel_->startButton(), QT_TRANSLATE_NOOP("Hint", "|Draw the spectrum of the chosen element"));
    setDescription(prompt());
    setEnabled(false);
    qApp->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::connectControls() {
    const ToolBar& bar = *toolBar_;
    connect(bar.visibleSpectrumButton(), &QToolButton::clicked, this, &MainWindow::showVisibleSpectrum);
    connect(bar.fullSpectrumButton(), &QToolButton::clicked, this, &MainWindow::showFullSpectrum);
    connect(bar.colouringSwitch(), &QToolButton::toggled, this, &MainWindow::setColouring);
    connect(bar.zoomInButton(), &QToolButton::clicked, this, &MainWindow::zoomIn);
    connect(bar.zoomOutButton(), &QToolButton::clicked, this, &MainWindow::zoomOut);
    connect(bar.exposureSlider(), &QSlider::valueChanged, this, &MainWindow::redrawSpectrum);
    connect(bar.optionsButton(), &QToolButton::clicked, this, &MainWindow::showOptions);
    connect(bar.aboutButton(), &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(bar.helpButton(), &QToolButton::clicked, this, &MainWindow::showHelp);
    connect(bar.exitButton(), &QToolButton::clicked, this, &MainWindow::confirmExit);

    const LowerPanel& panel = *lowerPanel_;
    for (QCheckBox* box : panel.stageBoxes()) connect(box, &QCheckBox::toggled, this, &MainWindow::redrawSpectrum);
    connect(panel.scrollLeftButton(), &QToolButton::clicked, this, &MainWindow::scrollLeft);
    connect(panel.scrollRightButton(), &QToolButton::clicked, this, &MainWindow::scrollRight);
    connect(panel.scaleTypeButton(), &QToolButton::clicked, this, &MainWindow::cycleScaleType);
    connect(panel.unitsButton(), &QToolButton::clicked, this, &MainWindow::toggleUnits);
    connect(panel.startButton(), &QToolButton::clicked, this, &MainWindow::start);
    connect(panel.nameBox(), &QComboBox::activated, this, &MainWindow::selectNamedElement);
    connect(panel.symbolBox(), &QComboBox::activated, this, &MainWindow::selectElementBySymbol);
    connect(panel.atomicNumberEdit(), &QLineEdit::textChanged, this, &MainWindow::selectTypedElement);
    connect(panel.atomicNumberUp(), &QToolButton::clicked, this, [this] { stepAtomicNumber(1); });
    connect(panel.atomicNumberDown(), &QToolButton::clicked, this, [this] { stepAtomicNumber(-1); });
    connect(panel.englishButton(), &QToolButton::clicked, this, &MainWindow::switchToEnglish);
    connect(panel.polishButton(), &QToolButton::clicked, this, &MainWindow::switchToPolish);
    connect(panel.rainbowIcon(), &RainbowIcon::clicked, this, &MainWindow::showRainbow);

    connect(strip_, &SpectrumStrip::hovered, this, &MainWindow::describeColumn);
    connect(strip_, &SpectrumStrip::zoomRequested, this, &MainWindow::zoomIn);
    connect(strip_, &SpectrumStrip::menuRequested, this, &MainWindow::showStripMenu);
    connect(linesWindow_, &LinesWindow::lineActivated, this, &MainWindow::zoomAboutLine);
}

void MainWindow::attach(OptionsDialog& options, AboutBox& about) {
    options_ = &options;
    about_ = &about;
    options.setMainWindow(*this);
}

void MainWindow::setHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
void MainWindow::setCataloguePath(std::string path) { cataloguePath_ = std::move(path); }
void MainWindow::setExitHandler(CatalogueReporter::ExitHandler handler) { exitHandler_ = std::move(handler); }
void MainWindow::setFileChooser(FileChooser chooser) {
    fileChooser_ = chooser;
    linesWindow_->setFileChooser(std::move(chooser));
}

void MainWindow::scanCatalogue(const std::function<void()>& stepProgress) {
    index_ = catalogue::ScanCatalog(cataloguePath_, reporter_, stepProgress);
}

void MainWindow::setStatusText(const QString& text) { statusLine_->setText(text); }
QString MainWindow::statusText() const { return statusLine_->text(); }

Settings MainWindow::currentSettings() const { return options_ ? options_->current() : Settings{}; }

QString MainWindow::prompt() const { return tr("Choose an element, line type(s), and click 'Start'"); }

void MainWindow::showHint(const QString& longHint) { setStatusText(longHint); }

void MainWindow::setDescription(const QString& text) {
    lowerPanel_->descriptionLabel()->setText(text);
    strip_->setDescription(text);
}

void MainWindow::retranslate() {
    setWindowTitle(MainCaption);
    strip_->setAccessibleName(tr("Spectrum"));
    lowerPanel_->atomicNumberUp()->setAccessibleName(tr("Next element"));
    lowerPanel_->atomicNumberDown()->setAccessibleName(tr("Previous element"));
    toolBar_->retranslate();
    lowerPanel_->retranslate();
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state_.ScaleType()));
    lowerPanel_->unitsButton()->setText(ScaleUnitsCaption(currentSettings().ScaleUnits));
    std::vector<std::pair<QWidget*, StatusLine::Hint>> hints = toolBar_->hints();
    for (const auto& hint : lowerPanel_->hints()) hints.push_back(hint);
    statusLine_->setHints(hints);
    retranslateCommands();
    names_ = SortedElementNames(LocaleOf(InterfaceLanguage()));
    lowerPanel_->fillNameBox(names_.Names, names_.ZToPosition[static_cast<std::size_t>(state_.CurrentZ - 1)]);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void MainWindow::switchLanguage(Language language) {
    lowerPanel_->englishButton()->setEnabled(language != Language::English);
    lowerPanel_->polishButton()->setEnabled(language != Language::Polish);
    if (options_) {
        options_->setInterfaceLanguage(language);
        options_->save();
    }
    SetInterfaceLanguage(language);
    redraw();
}

void MainWindow::switchToEnglish() { switchLanguage(Language::English); }
void MainWindow::switchToPolish() { switchLanguage(Language::Polish); }

void MainWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) return;
    shown_ = true;
    showInitialView();
}

void MainWindow::showInitialView() {
    const Settings settings = currentSettings();
    if (settings.ShowClock) setClockVisible(true);
    view::ChangeScaleUnits(state_, settings.ScaleUnits);
    view::ApplyScaleSettings(state_, settings.LogScale, settings.LogType);
    updateScaleCaptions(settings);
    if (settings.InterfaceLanguage != Language::Polish) {
        switchLanguage(settings.InterfaceLanguage);
        setDescription(prompt());
    }
    loadElement();
    updateScrollButtons();
    if (QScreen* display = screen()) move(display->availableGeometry().center() - rect().center());
    lowerPanel_->nameBox()->setFocus();
    redraw();
}

void MainWindow::updateScaleCaptions(const Settings& settings) {
    lowerPanel_->unitsButton()->setText(ScaleUnitsCaption(settings.ScaleUnits));
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state_.ScaleType()));
}

void MainWindow::redraw() {
    if (state_.SpectrumShown) {
        drawSpectrum();
        return;
    }
    drawRainbow();
    setDescription(prompt());
}

drawing::RulerInput MainWindow::rulerInput(const SpectrumStrip& strip) const {
    drawing::RulerInput input;
    input.ViewLeft = state_.ViewLeft;
    input.ViewRight = state_.ViewRight;
    input.ScaleType = state_.ScaleType();
    input.UnitSuffix = state_.UnitSuffix;
    input.RulerColor = ColourOf(currentSettings().RulerColor);
    input.DecimalSeparator = LocaleDecimalSeparator();
    input.Layout = strip.layout(state_.RulerHeight);
    return input;
}

drawing::SpectrumInput MainWindow::spectrumInput(const SpectrumStrip& strip) const {
    drawing::SpectrumInput input;
    input.Exposure = toolBar_->exposureSlider()->value();
    input.ScaleUnits = currentSettings().ScaleUnits;
    input.Switches = switches();
    input.Ruler = rulerInput(strip);
    return input;
}

drawing::ColorSwitches MainWindow::switches() const {
    return {toolBar_->colouringSwitch()->isChecked(), currentSettings().DarkerBorderColors};
}

void MainWindow::drawSpectrum() {
    drawing::SpectrumInput input = spectrumInput(*strip_);
    input.Lines = lines_;
    input.Stages = lowerPanel_->tickedStages();
    const drawing::SpectrumOutcome outcome =
        currentSettings().AbsorptionView
            ? strip_->drawAbsorption(input, {input.ScaleUnits, input.Switches, input.Ruler})
            : strip_->drawSpectrum(input);
    const OutcomeTexts texts = SpectrumOutcomeTexts(outcome);
    setStatusText(texts.StatusLine);
    setDescription(texts.Description);
    updateScrollButtons();
    emit viewRedrawn();
    updateLinesWindow();
}

void MainWindow::drawRainbow() {
    drawing::RainbowInput input;
    input.ScaleUnits = currentSettings().ScaleUnits;
    input.Switches = switches();
    input.Ruler = rulerInput(*strip_);
    strip_->drawRainbow(input);
    updateScrollButtons();
    emit viewRedrawn();
    updateLinesWindow();
}

void MainWindow::updateScrollButtons() {
    const view::ScrollButtonStates states = view::EnableScrollButtons(state_, currentSettings().ScaleUnits);
    lowerPanel_->scrollLeftButton()->setEnabled(states.LeftEnabled);
    lowerPanel_->scrollRightButton()->setEnabled(states.RightEnabled);
}

catalogue::ElementLines MainWindow::loadLines(int z) {
    return catalogue::LoadElementLines(cataloguePath_, index_, z, reporter_);
}

void MainWindow::loadElement() {
    lines_ = loadLines(state_.CurrentZ);
    updateElementRange();
}

void MainWindow::updateElementRange() {
    const catalogue::ElementRange range = catalogue::RangeOfLines(lines_, currentSettings().ScaleUnits);
    state_.FullLeft = range.FullLeft;
    state_.FullRight = range.FullRight;
}

void MainWindow::warn(const QString& text, platform::Icon icon) {
    dialogs_.MessageBox(text.toStdString(), WarningCaption().toStdString(), icon, platform::Buttons::Ok);
}

void MainWindow::start() {
    lowerPanel_->startButton()->hide();
    if (!state_.SpectrumShown && state_.FullMode) {
        updateElementRange();
        view::ShowFullSpectrum(state_);
    }
    const std::array<bool, LowerPanel::StageCount> stages = lowerPanel_->tickedStages();
    if (std::none_of(stages.begin(), stages.end(), [](bool ticked) { return ticked; })) {
        dialogs_.Beep();
        warn(tr("You need to choose at least one of the available spectral line types in order for the program to "
                "function properly. Action cancelled."),
             platform::Icon::Warning);
        lowerPanel_->startButton()->show();
        return;
    }
    state_.SpectrumShown = true;
    toolBar_->exposureSlider()->show();
    redraw();
}

void MainWindow::redrawSpectrum() {
    if (state_.SpectrumShown) redraw();
}

void MainWindow::selectTypedElement() {
    QLineEdit* edit = lowerPanel_->atomicNumberEdit();
    const elements::AtomicNumberInput input = elements::ParseAtomicNumber(edit->text().toStdString());
    if (input.Corrected) {
        // The corrected text is a change of its own, which completes the update.
        edit->setText(QString::number(input.Z));
        return;
    }
    state_.CurrentZ = input.Z;
    const int z = input.Z - 1;
    lowerPanel_->nameBox()->setCurrentIndex(names_.ZToPosition[static_cast<std::size_t>(z)]);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[z]);
    loadElement();
    if (state_.FullMode) {
        view::ShowFullSpectrum(state_);
    } else {
        const auto [left, right] = view::VisibleRangeIn(currentSettings().ScaleUnits);
        state_.ViewLeft = left;
        state_.ViewRight = right;
    }
    redraw();
}

void MainWindow::selectNamedElement() {
    const int position = lowerPanel_->nameBox()->currentIndex();
    if (position < 0) return;
    const int z = names_.PositionToZ[static_cast<std::size_t>(position)] + 1;
    state_.CurrentZ = z;
    lowerPanel_->atomicNumberEdit()->setText(QString::number(z));
}

void MainWindow::selectElementBySymbol() {
    const int position = lowerPanel_->symbolBox()->currentIndex();
    if (position < 0) return;
    const int z = maps_.SymbolIndexToZ[position] + 1;
    state_.CurrentZ = z;
    lowerPanel_->atomicNumberEdit()->setText(QString::number(z));
}

void MainWindow::stepAtomicNumber(int step) {
    QLineEdit* edit = lowerPanel_->atomicNumberEdit();
    const int z = std::clamp(elements::ParseAtomicNumber(edit->text().toStdString()).Z + step, 1, MaxAtomicNumber);
    edit->setText(QString::number(z));
}

void MainWindow::showSpectrumIn(bool fullMode) {
    lowerPanel_->startButton()->hide();
    state_.SpectrumShown = true;
    state_.FullMode = fullMode;
    updateElementRange();
    if (fullMode)
        view::ShowFullSpectrum(state_);
    else
        view::ShowVisibleSpectrum(state_, currentSettings().ScaleUnits);
    toolBar_->exposureSlider()->show();
    redraw();
}

void MainWindow::showVisibleSpectrum() { showSpectrumIn(false); }
void MainWindow::showFullSpectrum() { showSpectrumIn(true); }

void MainWindow::zoomIn() {
    const view::ZoomInResult result = view::ZoomIn(state_, currentSettings().ScaleUnits, strip_->width());
    if (result.Refusal != view::ZoomRefusal::None) {
        const WarningTexts warning = ZoomWarning(result.Refusal);
        dialogs_.MessageBox(warning.Text.toStdString(), warning.Caption.toStdString(), platform::Icon::Warning,
                            platform::Buttons::Ok);
    }
    if (result.Redraw) redraw();
}

void MainWindow::zoomOut() {
    view::ZoomOut(state_, currentSettings().ScaleUnits);
    redraw();
}

void MainWindow::scrollLeft() {
    if (view::ScrollLeft(state_, currentSettings().ScaleUnits)) dialogs_.Beep();
    redraw();
}

void MainWindow::scrollRight() {
    if (view::ScrollRight(state_, currentSettings().ScaleUnits)) dialogs_.Beep();
    redraw();
}

void MainWindow::cycleScaleType() {
    Settings settings = currentSettings();
    view::CycleScaleType(state_, settings.LogScale, settings.LogType);
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state_.ScaleType()));
    if (options_) {
        options_->setLogScale(settings.LogScale);
        options_->setLogType(settings.LogType);
        options_->save();
    }
    redraw();
}

void MainWindow::toggleUnits() {
    const int target = currentSettings().ScaleUnits == view::UnitsNanometres ? view::UnitsAngstroms
                                                                             : view::UnitsNanometres;
    if (options_) options_->setScaleUnits(target);
    if (view::ChangeScaleUnits(state_, target))
        lowerPanel_->unitsButton()->setText(ScaleUnitsCaption(target));
    if (options_) options_->save();
    updateElementRange();
    updateScrollButtons();
    redraw();
}

void MainWindow::showRainbow() {
    lowerPanel_->startButton()->show();
    lowerPanel_->rainbowIcon()->setActive(false);
    state_.SpectrumShown = false;
    toolBar_->exposureSlider()->hide();
    const auto [left, right] = view::VisibleRangeIn(currentSettings().ScaleUnits);
    state_.ViewLeft = left;
    state_.ViewRight = right;
    drawRainbow();
    strip_->forgetLines();
    if (!toolBar_->colouringSwitch()->isChecked() && !monoRainbowWarned_) {
        warn(tr("Watching the rainbow in a black-and-white mode is slightly pointless..."), platform::Icon::Information);
        monoRainbowWarned_ = true;
    }
    setDescription(prompt());
}

void MainWindow::setColouring(bool on) {
    toolBar_->colouringSwitch()->setIcon(
        platform::GlyphPixmap(on ? platform::Glyph::ColouringOn : platform::Glyph::ColouringOff));
    if (options_) options_->setDarkerBordersEnabled(on);
    redraw();
    if (!on && !state_.SpectrumShown && !monoRainbowWarned_) {
        warn(tr("Watching a rainbow in a black-and-white mode is slightly pointless..."), platform::Icon::Information);
        monoRainbowWarned_ = true;
    }
}

void MainWindow::describeColumn(int x) {
    // A window manager may make the window wider than its columns.
    if (x < 0 || x >= static_cast<int>(strip_->columns().size())) return;
    lowerPanel_->rainbowIcon()->setActive(false);
    const ColumnTexts texts = DescribeStripColumn(state_, *strip_, x);
    setStatusText(texts.Status);
    if (!texts.Description.isEmpty()) setDescription(texts.Description);
}

void MainWindow::confirmExit() {
    const platform::Answer answer =
        dialogs_.MessageBox(tr("Really quit the program?").toStdString(), tr("Don't run away, dear user...").toStdString(),
                            platform::Icon::Question, platform::Buttons::OkCancel);
    if (answer == platform::Answer::Ok) close();
}

void MainWindow::showHelp() { helpOpener_(this); }

void MainWindow::showAbout() {
    if (about_) about_->exec();
}

// The language and the clock were applied as the dialog closed.
void MainWindow::showOptions() {
    if (!options_ || options_->exec() != QDialog::Accepted) return;
    const Settings settings = currentSettings();
    if (view::ChangeScaleUnits(state_, settings.ScaleUnits)) {
        updateElementRange();
        updateScrollButtons();
    }
    view::ApplyScaleSettings(state_, settings.LogScale, settings.LogType);
    updateScaleCaptions(settings);
    redraw();
}

void MainWindow::setClockVisible(bool visible) { statusLine_->setClockVisible(visible); }

// Run once the key event is delivered: a modal box inside the event filter
// would spin a nested loop while the same key is still travelling up to the
// window, and clear the focus its first-receiver test depends on.
bool MainWindow::handleWindowKey(int key) {
    if (key == Qt::Key_Escape) {
        QTimer::singleShot(0, toolBar_->exitButton(), &QToolButton::click);
        return true;
    }
    if (key == Qt::Key_F1) {
        QTimer::singleShot(0, this, &MainWindow::showHelp);
        return true;
    }
    return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Seen at its first receiver; the window's own keys end there, the rest go on to that control.
        QWidget* first = QApplication::focusWidget();
        if (isEnabled() && watched == (first ? first : this))
            return handleWindowKey(static_cast<QKeyEvent*>(event)->key());
        break;
    }
    case QEvent::Enter:
        statusLine_->showHintOf(widget);
        break;
    case QEvent::FocusIn:
        // The keys' hint as the strip takes the keyboard; the mouse over it shows wavelengths.
        if (watched == strip_)
            showHint(SplitHint(TranslatedHint(QT_TRANSLATE_NOOP(
                                   "Hint", "Spectrum|Left and Right arrows: next line, Home and End: first and last, "
                                           "Enter: zoom in")))
                         .Long);
        break;
    case QEvent::Leave:
        // Back onto the control underneath, whose hint (the panels' "| ") takes over.
        statusLine_->showHintOf(widget->parentWidget());
        break;
    default:
        break;
    }
    return false;
}

}  // namespace shell
