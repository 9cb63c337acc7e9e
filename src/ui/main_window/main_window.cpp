#include "ui/main_window/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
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
#include "ui/windows/measurement_window.h"
#include "ui/main_window/accessibility.h"
#include "ui/main_window/controls.h"
#include "ui/main_window/focus_ring.h"
#include "ui/dialogs/help.h"
#include "ui/language.h"
#include "ui/texts.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/main_window_menu.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/status_line.h"
#include "ui/main_window/tool_bar.h"
#include "core/view/navigation.h"
#include "session/session_signals.h"

namespace shell {
namespace {

constexpr int ClientWidth = drawing::BandWidth;
constexpr int ClientHeight = 446;

QString FromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

MainWindow::MainWindow(::session::Session& session, Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session),
      signals_(new ::session::SessionSignals(session, this)),
      dialogs_(dialogs),
      helpOpener_([](QWidget* owner) { shell::HelpContents(owner); }),
      exitHandler_([](int code) { platform::ExitProcess(code); }),
      reporter_(
          dialogs, [this](const std::string& text) { setStatusText(FromStd(text)); },
          [this](int code) { exitHandler_(code); }),
      maps_(elements::BuildElementMaps()) {
    InstallAccessibleRoles();
    setFont(platform::WindowFont());
    client_ = new QWidget(this);
    client_->setFixedSize(ClientWidth, ClientHeight);
    toolBar_ = new ToolBar(client_);
    strip_ = new SpectrumStrip(&session_.SelectionState(), client_);
    session_.AttachCanvas(&strip_->canvas(), strip_->layout(session_.View().RulerHeight));
    reporter_.SetCatalogue(session_.Catalogue().Path, session_.Catalogue().PlacesLooked);
    lowerPanel_ = new LowerPanel(client_);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[0]);
    statusLine_ = new StatusLine(client_);
    // Only the strip takes the mouse: moves and clicks over the panels and the
    // status line stop there.
    for (QWidget* child : std::initializer_list<QWidget*>{toolBar_, lowerPanel_, statusLine_})
        child->setAttribute(Qt::WA_NoMousePropagation);
    std::vector<QWidget*> tabStops = lowerPanel_->tabStops();
    for (QWidget* stop : toolBar_->tabStops()) tabStops.push_back(stop);
    tabStops.push_back(strip_);
    ChainTabOrder(tabStops);
    focusRing_ = new FocusRing(client_);
    connectControls();
    createCommands();
    menuBar_ = new MainMenuBar(*this);
    PlaceBelowMenuBar(*this, *menuBar_, *client_);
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
    connect(bar.exposureSlider(), &QSlider::valueChanged, this, [this](int exposure) {
        session_.SetExposure(exposure);
        redrawSpectrum();
    });
    connect(bar.optionsButton(), &QToolButton::clicked, this, &MainWindow::showOptions);
    connect(bar.aboutButton(), &QToolButton::clicked, this, &MainWindow::showAbout);
    connect(bar.helpButton(), &QToolButton::clicked, this, &MainWindow::showHelp);
    connect(bar.exitButton(), &QToolButton::clicked, this, &MainWindow::confirmExit);

    const LowerPanel& panel = *lowerPanel_;
    for (QCheckBox* box : panel.stageBoxes())
        connect(box, &QCheckBox::toggled, this, [this] {
            session_.SetStages(lowerPanel_->tickedStages());
            redrawSpectrum();
        });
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
    connect(signals_, &::session::SessionSignals::passRun, this, &MainWindow::showPassTexts);
    connect(signals_, &::session::SessionSignals::elementChanged, strip_, &SpectrumStrip::clearLineCursor);
    // The element and stages another window sets on the session show in the fields.
    connect(signals_, &::session::SessionSignals::changed, this, [this](::session::Change change) {
        QLineEdit* field = lowerPanel_->atomicNumberEdit();
        if (change == ::session::Change::Element &&
            elements::ParseAtomicNumber(field->text().toStdString()).Z != session_.Element())
            field->setText(QString::number(session_.Element()));
        if (change == ::session::Change::TickedStages)
            for (std::size_t s = 0; s < lowerPanel_->stageBoxes().size(); ++s)
                lowerPanel_->stageBoxes()[s]->setChecked(session_.TickedStages()[s]);
    });
}

void MainWindow::attach(ProgramWindows& windows) {
    windows_ = &windows;
    acceptMeasuredFileDrops(*this);
}

void MainWindow::acceptMeasuredFileDrops(QWidget& window) {
    AcceptMeasuredFileDrops(window, [this](const QString& path) { openMeasuredFile(path); });
}

void MainWindow::setHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
void MainWindow::setExitHandler(CatalogueReporter::ExitHandler handler) { exitHandler_ = std::move(handler); }
void MainWindow::setFileChooser(FileChooser chooser) {
    fileChooser_ = chooser;
    if (linesWindow_) linesWindow_->setFileChooser(fileChooser_);
}

void MainWindow::reportFailure(const std::optional<catalogue::Failure>& failure) {
    if (failure) reporter_.Report(*failure);
}

void MainWindow::setStatusText(const QString& text) { statusLine_->setText(text); }
QString MainWindow::statusText() const { return statusLine_->text(); }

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
    //: The rainbow picture of the lower panel, as a screen reader names it.
    lowerPanel_->rainbowIcon()->setAccessibleName(tr("Rainbow (white-light spectrum)"));
    //: The exposure slider, as a screen reader names it.
    toolBar_->exposureSlider()->setAccessibleName(tr("Exposure"));
    toolBar_->retranslate();
    lowerPanel_->retranslate();
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state().ScaleType));
    lowerPanel_->unitsButton()->setText(ScaleUnitsCaption(currentSettings().ScaleUnits));
    std::vector<std::pair<QWidget*, StatusLine::Hint>> hints = toolBar_->hints();
    for (const auto& hint : lowerPanel_->hints()) hints.push_back(hint);
    statusLine_->setHints(hints);
    retranslateCommands();
    names_ = SortedElementNames(LocaleOf(InterfaceLanguage()));
    lowerPanel_->fillNameBox(names_.Names, names_.ZToPosition[static_cast<std::size_t>(state().CurrentZ - 1)]);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void MainWindow::switchLanguage(Language language) {
    lowerPanel_->englishButton()->setEnabled(language != Language::English);
    lowerPanel_->polishButton()->setEnabled(language != Language::Polish);
    Settings settings = currentSettings();
    settings.InterfaceLanguage = language;
    session_.SetSettings(settings);
    if (windows_) windows_->saveSettings();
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

void MainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // The comparison window has no parent, and the others would outlive a hidden owner.
    if (event->isAccepted()) QApplication::closeAllWindows();
}

void MainWindow::showInitialView() {
    const Settings settings = currentSettings();
    if (settings.ShowClock) setClockVisible(true);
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
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state().ScaleType));
}

void MainWindow::redraw() { session_.Redraw(); }

void MainWindow::showPassTexts() {
    const ::session::LastPass& pass = session_.Pass();
    strip_->showPass(pass.Columns, pass.Ruler, session_.Units());
    if (pass.Kind == ::session::PassKind::Rainbow) {
        setDescription(prompt());
    } else {
        const OutcomeTexts texts = SpectrumOutcomeTexts(pass.Outcome);
        setStatusText(texts.StatusLine);
        setDescription(texts.Description);
    }
    updateScrollButtons();
    emit viewRedrawn();
    updateLinesWindow();
}

drawing::SpectrumInput MainWindow::spectrumInput(const SpectrumStrip& strip) const {
    return session_.SpectrumInputFor(strip.layout(state().RulerHeight));
}

void MainWindow::updateScrollButtons() {
    const view::ScrollButtonStates states = view::EnableScrollButtons(state(), currentSettings().ScaleUnits);
    lowerPanel_->scrollLeftButton()->setEnabled(states.LeftEnabled);
    lowerPanel_->scrollRightButton()->setEnabled(states.RightEnabled);
}

catalogue::ElementLines MainWindow::loadLines(int z) {
    std::optional<catalogue::Failure> failure;
    catalogue::ElementLines lines = session_.LoadLines(z, failure);
    reportFailure(failure);
    return lines;
}

void MainWindow::loadElement() { reportFailure(session_.SetElement(state().CurrentZ)); }

void MainWindow::warn(const QString& text, Icon icon) {
    dialogs_.MessageBox(text.toStdString(), WarningCaption().toStdString(), icon, Buttons::Ok);
}

void MainWindow::start() {
    lowerPanel_->startButton()->hide();
    if (session_.Start() == ::session::StartRefusal::NoStageTicked) {
        dialogs_.Beep();
        warn(tr("You need to choose at least one of the available spectral line types in order for the program to "
                "function properly. Action cancelled."),
             Icon::Warning);
        lowerPanel_->startButton()->show();
        return;
    }
    toolBar_->exposureSlider()->show();
}

void MainWindow::redrawSpectrum() { session_.RedrawSpectrum(); }

void MainWindow::selectTypedElement() {
    QLineEdit* edit = lowerPanel_->atomicNumberEdit();
    const elements::AtomicNumberInput input = elements::ParseAtomicNumber(edit->text().toStdString());
    if (input.Corrected) {
        // The corrected text is a change of its own, which completes the update.
        edit->setText(QString::number(input.Z));
        return;
    }
    const int z = input.Z - 1;
    lowerPanel_->nameBox()->setCurrentIndex(names_.ZToPosition[static_cast<std::size_t>(z)]);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[z]);
    reportFailure(session_.SetElement(input.Z));
    redraw();
}

void MainWindow::selectNamedElement() {
    const int position = lowerPanel_->nameBox()->currentIndex();
    if (position < 0) return;
    const int z = names_.PositionToZ[static_cast<std::size_t>(position)] + 1;
    lowerPanel_->atomicNumberEdit()->setText(QString::number(z));
}

void MainWindow::selectElementBySymbol() {
    const int position = lowerPanel_->symbolBox()->currentIndex();
    if (position < 0) return;
    const int z = maps_.SymbolIndexToZ[position] + 1;
    lowerPanel_->atomicNumberEdit()->setText(QString::number(z));
}

void MainWindow::stepAtomicNumber(int step) {
    QLineEdit* edit = lowerPanel_->atomicNumberEdit();
    const int z = std::clamp(elements::ParseAtomicNumber(edit->text().toStdString()).Z + step, 1, elements::ElementCount);
    edit->setText(QString::number(z));
}

void MainWindow::showSpectrumIn(bool fullMode) {
    lowerPanel_->startButton()->hide();
    toolBar_->exposureSlider()->show();
    if (fullMode)
        session_.ShowFullSpectrum();
    else
        session_.ShowVisibleSpectrum();
}

void MainWindow::showVisibleSpectrum() { showSpectrumIn(false); }
void MainWindow::showFullSpectrum() { showSpectrumIn(true); }

void MainWindow::zoomIn() { showZoomRefusal(session_.ZoomIn()); }

void MainWindow::showZoomRefusal(const view::ZoomInResult& result) {
    if (result.Refusal != view::ZoomRefusal::None) {
        const WarningTexts warning = ZoomWarning(result.Refusal);
        dialogs_.MessageBox(warning.Text.toStdString(), warning.Caption.toStdString(), Icon::Warning,
                            Buttons::Ok);
    }
}

void MainWindow::zoomOut() { session_.ZoomOut(); }

void MainWindow::scrollLeft() {
    if (session_.ScrollLeft()) dialogs_.Beep();
}

void MainWindow::scrollRight() {
    if (session_.ScrollRight()) dialogs_.Beep();
}

void MainWindow::cycleScaleType() {
    session_.CycleScaleType();
    lowerPanel_->scaleTypeButton()->setText(ScaleTypeCaption(state().ScaleType));
    if (windows_) windows_->saveSettings();
}

void MainWindow::toggleUnits() {
    session_.ToggleUnits();
    lowerPanel_->unitsButton()->setText(ScaleUnitsCaption(currentSettings().ScaleUnits));
    if (windows_) windows_->saveSettings();
}

void MainWindow::showRainbow() {
    lowerPanel_->startButton()->show();
    lowerPanel_->rainbowIcon()->setActive(false);
    toolBar_->exposureSlider()->hide();
    session_.ShowRainbow();
    strip_->forgetLines();
    if (!toolBar_->colouringSwitch()->isChecked() && !monoRainbowWarned_) {
        warn(tr("Watching the rainbow in a black-and-white mode is slightly pointless..."), Icon::Information);
        monoRainbowWarned_ = true;
    }
    setDescription(prompt());
}

void MainWindow::setColouring(bool on) {
    toolBar_->colouringSwitch()->setIcon(
        platform::GlyphPixmap(on ? platform::Glyph::ColouringOn : platform::Glyph::ColouringOff));
    session_.SetColouring(on);
    redraw();
    if (!on && !state().SpectrumShown && !monoRainbowWarned_) {
        warn(tr("Watching a rainbow in a black-and-white mode is slightly pointless..."), Icon::Information);
        monoRainbowWarned_ = true;
    }
}

void MainWindow::describeColumn(int x) {
    // A window manager may make the window wider than its columns.
    if (x < 0 || x >= static_cast<int>(strip_->columns().size())) return;
    lowerPanel_->rainbowIcon()->setActive(false);
    const ColumnTexts texts = DescribeStripColumn(state(), *strip_, x);
    setStatusText(texts.Status);
    if (!texts.Description.isEmpty()) setDescription(texts.Description);
}

void MainWindow::confirmExit() {
    const Answer answer =
        dialogs_.MessageBox(tr("Really quit the program?").toStdString(), tr("Don't run away, dear user...").toStdString(),
                            Icon::Question, Buttons::OkCancel);
    if (answer == Answer::Ok) close();
}

void MainWindow::showHelp() { helpOpener_(this); }

void MainWindow::showAbout() {
    if (windows_) windows_->aboutBox().exec();
}

// The language and the clock were applied as the dialog closed.
void MainWindow::showOptions() {
    if (!windows_ || windows_->options().exec() != QDialog::Accepted) return;
    updateScaleCaptions(currentSettings());
    redraw();
}

void MainWindow::setClockVisible(bool visible) { statusLine_->setClockVisible(visible); }

// Run once the key event is delivered: a modal box inside the event filter
// would spin a nested loop while the same key is still travelling up to the
// window, and clear the focus its first-receiver test depends on.
bool MainWindow::handleWindowKey(int key, QWidget* receiver) {
    // The bar's own keys: Esc leaves it, F1 is no business of an open menu.
    if (receiver == menuBar_) return false;
    const LowerPanel& panel = *lowerPanel_;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (receiver == panel.nameBox() || receiver == panel.symbolBox() || receiver == panel.atomicNumberEdit())) {
        QTimer::singleShot(0, this, &MainWindow::start);
        return true;
    }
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
            return handleWindowKey(static_cast<QKeyEvent*>(event)->key(), widget);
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
                                           "Enter: zoom in; the right button holds the menu's commands")))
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
