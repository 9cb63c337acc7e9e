#include "ui/main_window/main_window.h"

#include "platform/video.h"
#include "ui/windows/live_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>

#include "ui/element_names.h"
#include "ui/main_window/lower_panel.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/tool_bar.h"
#include "ui/windows/lines_window.h"
#include "core/view/navigation.h"
#include "ui/language.h"
#include "ui/texts.h"

// The main window's commands beyond its controls: the strip's menu and its
// shortcuts, the lines table, pictures, the absorption view and the comparison.
namespace shell {

QAction* MainWindow::addCommand(StatusLine::Hint hint, const QKeySequence& shortcut, void (MainWindow::*handler)()) {
    auto* action = new QAction(this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    commandHints_.insert(action, hint);
    connect(action, &QAction::triggered, this, handler);
    connect(action, &QAction::hovered, this,
            [this, hint] { showHint(SplitHint(TranslatedHint(hint)).Long); });
    return action;
}

namespace {

// Each is "menu item|status line".
constexpr StatusLine::Hint SavePictureHint =
    QT_TRANSLATE_NOOP("Hint", "&Save picture...|Save the spectrum with its scale as a PNG picture (Ctrl+S)");
constexpr StatusLine::Hint SaveWorksheetHint = QT_TRANSLATE_NOOP(
    "Hint", "Save &worksheet picture...|Save the spectrum for a worksheet: light paper, a caption, twice the size "
            "(Ctrl+Shift+S)");
constexpr StatusLine::Hint LanguageHint = QT_TRANSLATE_NOOP("Hint", "&Language|The language of the program's texts");

}  // namespace

void MainWindow::createCommands() {
    commands_.LinesInView = addCommand(
        QT_TRANSLATE_NOOP("Hint", "L&ines in view|A table of the spectral lines in the current view (Ctrl+L)"),
        QKeySequence(Qt::CTRL | Qt::Key_L), &MainWindow::showLinesWindow);
    commands_.SavePicture =
        addCommand(SavePictureHint, QKeySequence(Qt::CTRL | Qt::Key_S), &MainWindow::choosePictureFile);
    commands_.SaveWorksheet = addCommand(SaveWorksheetHint, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                         &MainWindow::chooseWorksheetFile);
    commands_.CopyPicture =
        addCommand(QT_TRANSLATE_NOOP("Hint", "&Copy picture|Copy the spectrum with its scale to the clipboard (Ctrl+Shift+C)"),
                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), &MainWindow::copyPicture);
    commands_.Absorption = addCommand(
        QT_TRANSLATE_NOOP("Hint", "&Absorption spectrum|Toggle the absorption spectrum: dark lines on white light (Ctrl+B)"),
        QKeySequence(Qt::CTRL | Qt::Key_B), &MainWindow::toggleAbsorption);
    commands_.Absorption->setCheckable(true);
    commands_.Compare =
        addCommand(QT_TRANSLATE_NOOP("Hint", "Co&mpare spectra...|The spectra of several elements on one axis (Ctrl+K)"),
                   QKeySequence(Qt::CTRL | Qt::Key_K), &MainWindow::showComparison);
    commands_.OpenMeasured = addCommand(
        QT_TRANSLATE_NOOP("Hint", "&Open measured spectrum...|Open a spectrum from a text file, or a JPEG or PNG photo "
                                  "through a grating (Ctrl+O)"),
        QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openMeasuredSpectrum);
    commands_.SaveLinesCsv = addCommand(
        QT_TRANSLATE_NOOP("Hint", "Save lines as CS&V...|Save the table of the lines in view as a CSV file"), {},
        &MainWindow::saveLinesAsCsv);
    commands_.MeasuredLight = addCommand(
        QT_TRANSLATE_NOOP("Hint", "Measu&red light...|The response, transmission, colour and dark lines of the measured "
                                  "spectrum (Ctrl+M)"),
        QKeySequence(Qt::CTRL | Qt::Key_M), &MainWindow::showMeasuredLight);
    commands_.FraunhoferLetters = addCommand(
        QT_TRANSLATE_NOOP("Hint", "Fraun&hofer letters|Marks the Fraunhofer lines over the absorption spectrum "
                                  "(Ctrl+Shift+F)"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &MainWindow::toggleFraunhoferLetters);
    commands_.FraunhoferLetters->setCheckable(true);
    commands_.Live = addCommand(
        QT_TRANSLATE_NOOP("Hint", "Liv&e spectroscope...|A camera's or a video's spectrum, averaged, calibrated and "
                                  "identified as it runs (Ctrl+Shift+O)"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &MainWindow::showLiveSpectroscope);
    createLanguageMenu();
}

void MainWindow::createLanguageMenu() {
    commands_.Language = new QMenu(this);
    auto* choices = new QActionGroup(commands_.Language);
    for (const Language language : Languages) {
        QAction* choice = commands_.Language->addAction(NativeLanguageName(language));
        choice->setCheckable(true);
        choice->setData(static_cast<int>(language));
        choices->addAction(choice);
        connect(choice, &QAction::triggered, this, [this, language] { switchLanguage(language); });
        connect(choice, &QAction::hovered, this, [this] { showHint(SplitHint(TranslatedHint(LanguageHint)).Long); });
    }
    connect(commands_.Language, &QMenu::aboutToShow, this, &MainWindow::checkLanguageInForce);
}

void MainWindow::checkLanguageInForce() const {
    for (QAction* choice : commands_.Language->actions())
        choice->setChecked(choice->data().toInt() == static_cast<int>(session_.Language()));
}

void MainWindow::retranslateCommands() {
    for (auto it = commandHints_.cbegin(); it != commandHints_.cend(); ++it)
        it.key()->setText(SplitHint(TranslatedHint(it.value())).Short);
    if (commands_.Language) commands_.Language->setTitle(SplitHint(TranslatedHint(LanguageHint)).Short);
}

void MainWindow::fillStripMenu(QMenu& menu) const {
    commands_.Absorption->setChecked(currentSettings().AbsorptionView);
    menu.addAction(commands_.LinesInView);
    menu.addSeparator();
    menu.addAction(commands_.SavePicture);
    menu.addAction(commands_.SaveWorksheet);
    menu.addAction(commands_.CopyPicture);
    menu.addSeparator();
    menu.addAction(commands_.Absorption);
    menu.addAction(commands_.Compare);
    menu.addAction(commands_.OpenMeasured);
    commands_.FraunhoferLetters->setChecked(session_.FraunhoferLetters());
    menu.addAction(commands_.Live);
    menu.addAction(commands_.MeasuredLight);
    menu.addAction(commands_.FraunhoferLetters);
    menu.addSeparator();
    checkLanguageInForce();
    menu.addMenu(commands_.Language);
}

void MainWindow::showStripMenu(const QPoint& globalPosition) {
    if (!isEnabled()) return;
    QMenu menu(this);
    fillStripMenu(menu);
    menu.exec(globalPosition);
}

void MainWindow::showMeasuredLight() {
    if (windows_) windows_->showLight();
}

void MainWindow::toggleFraunhoferLetters() {
    session_.SetFraunhoferLetters(!session_.FraunhoferLetters());
    commands_.FraunhoferLetters->setChecked(session_.FraunhoferLetters());
}

void MainWindow::openMeasuredSpectrum() {
    if (windows_) windows_->chooseMeasuredFile();
}

void MainWindow::showLiveSpectroscope() {
    if (windows_) windows_->showLiveSpectroscope();
}

void MainWindow::showComparison() {
    if (windows_) windows_->showComparison();
}

LinesWindow& MainWindow::linesWindow() { return windows_->linesInView(); }

void MainWindow::showLinesWindow() {
    if (windows_) windows_->showLinesInView();
}

void MainWindow::saveLinesAsCsv() {
    if (windows_) windows_->linesInView().chooseCsvFile();
}

void MainWindow::zoomAboutLine(double wavelength) {
    if (state().SpectrumShown) showZoomRefusal(session_.ZoomAboutLine(wavelength));
}

void MainWindow::toggleAbsorption() { session_.ToggleAbsorption(); }

QImage MainWindow::picture(qreal devicePixelRatio) const {
    return exporting::SpectrumPicture(strip_->image(), devicePixelRatio);
}


QImage MainWindow::worksheetPicture() const {
    return exporting::WorksheetPicture(strip_->image(), session_.Pass().Ruler,
                                       exporting::WorksheetCaption(session_, ElementName(state().CurrentZ).trimmed()));
}

void MainWindow::choosePictureFile() {
    choosePictureFileFor(SavePictureHint, QString(), picture(strip_->devicePixelRatioF()));
}

void MainWindow::chooseWorksheetFile() {
    choosePictureFileFor(SaveWorksheetHint, QStringLiteral("-worksheet"), worksheetPicture());
}

void MainWindow::choosePictureFileFor(StatusLine::Hint command, const QString& nameEnd, const QImage& image) {
    QString name =
        exporting::ProposedPictureName(ElementSymbol(state().CurrentZ),
                                       state().ViewLeft, state().ViewRight, state().InAngstroms());
    name.insert(name.size() - QStringLiteral(".png").size(), nameEnd);
    const QString caption = SplitHint(TranslatedHint(command)).Short.remove('&');
    const QString path = fileChooser_(this, caption, ProposedFolder(QStandardPaths::PicturesLocation) + '/' + name,
                                      tr("PNG pictures (*.png)"));
    if (path.isEmpty()) return;
    const QString error =
        exporting::WritePicture(path, image, exporting::PictureTextsOf(session_, SymbolAndName(state().CurrentZ), MainCaption));
    if (!error.isEmpty())
        dialogs_.MessageBox(error.toStdString(), caption.toStdString(), Icon::Warning, Buttons::Ok);
}

void MainWindow::copyPicture() { QApplication::clipboard()->setImage(picture(strip_->devicePixelRatioF())); }

void MainWindow::showRange(double left, double right) {
    session_.ShowRange(left, right);
}

}  // namespace shell
