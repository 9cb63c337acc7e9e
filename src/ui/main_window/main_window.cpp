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
#include "ui/main_window/accessibility.h"
#include "ui/main_window/controls.h"
#include "ui/main_window/focus_ring.h"
#include "ui/dialogs/help.h"
#include "ui/language.h"
#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/rainbow_icon.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/dialogs/splash_screen.h"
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

MainWindow::MainWindow(::session::Session& session, platform::Dialogs& dialogs, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      session_(session),
      signals_(new ::session::SessionSignals(session, this)),
      dialogs_(dialogs),
      helpOpener_([](int language, QWidget* owner) { shell::HelpContents(language, owner); }),
      exitHandler_([](int code) { platform::ExitProcess(code); }),
      reporter_(
          dialogs, [this] { return language(); }, [this](const std::string& text) { setStatusText(FromStd(text)); },
          [this](int code) { exitHandler_(code); }),
      maps_(elements::BuildElementMaps()) {
    InstallAccessibleRoles();
    setFont(platform::WindowFont());
    setFixedSize(ClientWidth, ClientHeight);
    toolBar_ = new ToolBar(this);
    strip_ = new SpectrumStrip(&session_.SelectionState(), this);
    session_.AttachCanvas(&strip_->canvas(), strip_->layout(session_.View().RulerHeight));
    reporter_.SetCatalogue(session_.Catalogue().Path, session_.Catalogue().PlacesLooked);
    lowerPanel_ = new LowerPanel(this);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[0]);
    statusLine_ = new StatusLine(this);
    // Only the strip takes the mouse: moves and clicks over the panels and the
    // status line stop there.
    for (QWidget* child : std::initializer_list<QWidget*>{toolBar_, lowerPanel_, statusLine_})
        child->setAttribute(Qt::WA_NoMousePropagation);
    linesWindow_ = new LinesWindow(this);
    focusRing_ = new FocusRing(this);
    connectControls();
    createCommands();
    applyTexts(0);
    statusLine_->setHint(lowerPanel_->startButton(), Text::HintStartAtDesign, 0);
    setDescription(QTr(Text::Prompt, 0));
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
    connect(linesWindow_, &LinesWindow::lineActivated, this, &MainWindow::zoomAboutLine);
    connect(signals_, &::session::SessionSignals::passRun, this, &MainWindow::showPassTexts);
    connect(signals_, &::session::SessionSignals::elementChanged, strip_, &SpectrumStrip::clearLineCursor);
}

void MainWindow::attach(OptionsDialog& options, AboutBox& about) {
    options_ = &options;
    about_ = &about;
    options.setMainWindow(*this);
}

void MainWindow::attachSplash(SplashScreen& splash) { splash_ = &splash; }

void MainWindow::setHelpOpener(HelpOpener opener) { helpOpener_ = std::move(opener); }
void MainWindow::setExitHandler(CatalogueReporter::ExitHandler handler) { exitHandler_ = std::move(handler); }
void MainWindow::setFileChooser(FileChooser chooser) {
    fileChooser_ = chooser;
    linesWindow_->setFileChooser(std::move(chooser));
}

void MainWindow::reportFailure(const std::optional<catalogue::Failure>& failure) {
    if (failure) reporter_.Report(*failure);
}

void MainWindow::setStatusText(const QString& text) { statusLine_->setText(text); }
QString MainWindow::statusText() const { return statusLine_->text(); }

int MainWindow::language() const { return currentSettings().InterfaceLanguage; }

void MainWindow::showHint(const QString& longHint) { setStatusText(longHint); }

void MainWindow::setDescription(const QString& text) {
    lowerPanel_->descriptionLabel()->setText(text);
    strip_->setDescription(text);
}

void MainWindow::applyTexts(int language) {
    setWindowTitle(QTr(Text::MainCaption, language));
    strip_->setAccessibleName(QTr(Text::SpectrumName, language));
    lowerPanel_->atomicNumberUp()->setAccessibleName(QTr(Text::NextElementName, language));
    lowerPanel_->atomicNumberDown()->setAccessibleName(QTr(Text::PreviousElementName, language));
    lowerPanel_->rainbowIcon()->setAccessibleName(QTr(Text::RainbowName, language));
    toolBar_->exposureSlider()->setAccessibleName(QTr(Text::ExposureName, language));
    toolBar_->applyTexts(language);
    lowerPanel_->applyTexts(language);
    lowerPanel_->scaleTypeButton()->setText(FromStd(view::ScaleTypeCaption(state().ScaleType(), language)));
    lowerPanel_->unitsButton()->setText(FromStd(view::ScaleUnitsCaption(currentSettings().ScaleUnits, language)));
    std::vector<std::pair<QWidget*, Text>> hints = toolBar_->hints();
    for (const auto& hint : lowerPanel_->hints(language)) hints.push_back(hint);
    statusLine_->setHints(hints, language);
    applyCommandTexts(language);
    linesWindow_->applyTexts(language);
    const int z = state().CurrentZ - 1;
    lowerPanel_->fillNameBox(language, language == 0 ? maps_.ZToPolishIndex[z] : maps_.ZToEnglishIndex[z]);
    emit textsApplied(language);
}

void MainWindow::switchLanguage(int language) {
    lowerPanel_->englishButton()->setEnabled(language != 1);
    lowerPanel_->polishButton()->setEnabled(language != 0);
    Settings settings = currentSettings();
    settings.InterfaceLanguage = language;
    session_.SetSettings(settings);
    if (options_) options_->save();
    ApplyInterfaceTexts({*this, options_, about_, splash_}, language);
    redraw();
}

void MainWindow::switchToEnglish() { switchLanguage(1); }
void MainWindow::switchToPolish() { switchLanguage(0); }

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
    if (settings.InterfaceLanguage == 1) {
        switchToEnglish();
        setDescription(QTr(Text::Prompt, 1));
    }
    loadElement();
    updateScrollButtons();
    if (QScreen* display = screen()) move(display->availableGeometry().center() - rect().center());
    lowerPanel_->nameBox()->setFocus();
    redraw();
}

void MainWindow::updateScaleCaptions(const Settings& settings) {
    lowerPanel_->unitsButton()->setText(
        FromStd(view::ScaleUnitsCaption(settings.ScaleUnits, settings.InterfaceLanguage)));
    lowerPanel_->scaleTypeButton()->setText(
        FromStd(view::ScaleTypeCaption(state().ScaleType(), settings.InterfaceLanguage)));
}

void MainWindow::redraw() { session_.Redraw(); }

void MainWindow::showPassTexts() {
    const ::session::LastPass& pass = session_.Pass();
    strip_->showPass(pass.Columns, pass.Ruler, session_.Units());
    if (pass.Kind == ::session::PassKind::Rainbow) {
        setDescription(QTr(Text::Prompt, language()));
    } else {
        const drawing::StatusTexts texts = drawing::SpectrumStatusTexts(pass.Outcome, language());
        setStatusText(FromStd(texts.StatusLine));
        setDescription(FromStd(texts.Description));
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

void MainWindow::warn(Text text, Text caption, platform::Icon icon) {
    const int language = this->language();
    dialogs_.MessageBox(std::string(Tr(text, language)), std::string(Tr(caption, language)), icon,
                        platform::Buttons::Ok);
}

void MainWindow::start() {
    lowerPanel_->startButton()->hide();
    if (session_.Start() == ::session::StartRefusal::NoStageTicked) {
        dialogs_.Beep();
        warn(Text::NoLineTypeWarning, Text::WarningCaption, platform::Icon::Warning);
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
    lowerPanel_->nameBox()->setCurrentIndex(language() != 0 ? maps_.ZToEnglishIndex[z] : maps_.ZToPolishIndex[z]);
    lowerPanel_->symbolBox()->setCurrentIndex(maps_.ZToSymbolIndex[z]);
    reportFailure(session_.SetElement(input.Z));
    redraw();
}

void MainWindow::selectNamedElement() {
    const int position = lowerPanel_->nameBox()->currentIndex();
    if (position < 0) return;
    const int z = (language() != 0 ? maps_.EnglishIndexToZ[position] : maps_.PolishIndexToZ[position]) + 1;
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
        const view::WarningText warning = view::ZoomWarning(result.Refusal, language());
        dialogs_.MessageBox(warning.Text, warning.Caption, platform::Icon::Warning, platform::Buttons::Ok);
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
    lowerPanel_->scaleTypeButton()->setText(
        FromStd(view::ScaleTypeCaption(state().ScaleType(), currentSettings().InterfaceLanguage)));
    if (options_) options_->save();
}

void MainWindow::toggleUnits() {
    session_.ToggleUnits();
    lowerPanel_->unitsButton()->setText(FromStd(view::ScaleUnitsCaption(currentSettings().ScaleUnits, language())));
    if (options_) options_->save();
}

void MainWindow::showRainbow() {
    lowerPanel_->startButton()->show();
    lowerPanel_->rainbowIcon()->setActive(false);
    toolBar_->exposureSlider()->hide();
    session_.ShowRainbow();
    strip_->forgetLines();
    if (!toolBar_->colouringSwitch()->isChecked() && !monoRainbowWarned_) {
        warn(Text::MonoRainbowFromButton, Text::WarningCaption, platform::Icon::Information);
        monoRainbowWarned_ = true;
    }
    setDescription(QTr(Text::Prompt, language()));
}

void MainWindow::setColouring(bool on) {
    toolBar_->colouringSwitch()->setIcon(
        platform::GlyphPixmap(on ? platform::Glyph::ColouringOn : platform::Glyph::ColouringOff));
    if (options_) options_->setDarkerBordersEnabled(on);
    session_.SetColouring(on);
    redraw();
    if (!on && !state().SpectrumShown && !monoRainbowWarned_) {
        warn(Text::MonoRainbowFromSwitch, Text::WarningCaption, platform::Icon::Information);
        monoRainbowWarned_ = true;
    }
}

void MainWindow::describeColumn(int x) {
    // A window manager may make the window wider than its columns.
    if (x < 0 || x >= static_cast<int>(strip_->columns().size())) return;
    lowerPanel_->rainbowIcon()->setActive(false);
    const ColumnTexts texts = DescribeStripColumn(state(), *strip_, x, language());
    setStatusText(texts.Status);
    if (!texts.Description.isEmpty()) setDescription(texts.Description);
}

void MainWindow::confirmExit() {
    const int language = this->language();
    const platform::Answer answer =
        dialogs_.MessageBox(std::string(Tr(Text::ExitQuestion, language)), std::string(Tr(Text::ExitCaption, language)),
                            platform::Icon::Question, platform::Buttons::OkCancel);
    if (answer == platform::Answer::Ok) close();
}

void MainWindow::showHelp() { helpOpener_(language(), this); }

void MainWindow::showAbout() {
    if (about_) about_->exec();
}

// The language and the clock were applied as the dialog closed.
void MainWindow::showOptions() {
    if (!options_ || options_->exec() != QDialog::Accepted) return;
    updateScaleCaptions(currentSettings());
    redraw();
}

void MainWindow::setClockVisible(bool visible) { statusLine_->setClockVisible(visible); }

// Run once the key event is delivered: a modal box inside the event filter
// would spin a nested loop while the same key is still travelling up to the
// window, and clear the focus its first-receiver test depends on.
bool MainWindow::handleWindowKey(int key, QWidget* receiver) {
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
        statusLine_->showHintOf(widget, language());
        break;
    case QEvent::FocusIn:
        // The keys' hint as the strip takes the keyboard; the mouse over it shows wavelengths.
        if (watched == strip_) showHint(SplitHint(QTr(Text::HintSpectrumKeys, language())).Long);
        break;
    case QEvent::Leave:
        // Back onto the control underneath, whose hint (the panels' "| ") takes over.
        statusLine_->showHintOf(widget->parentWidget(), language());
        break;
    default:
        break;
    }
    return false;
}

}  // namespace shell
