#include "ui/main_window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QSlider>
#include <QStandardPaths>
#include <QToolButton>

#include "core/drawing/lamp_colour.h"
#include "ui/windows/comparison_window.h"
#include "ui/windows/measurement_window.h"
#include <QCheckBox>
#include <QLineEdit>
#include "ui/main_window/lower_panel.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/main_window/spectrum_strip.h"
#include "ui/main_window/tool_bar.h"
#include "core/view/navigation.h"

// The main window's commands beyond its controls: the strip's menu and its
// shortcuts, the lines table, pictures, the absorption view and the comparison.
namespace shell {

QAction* MainWindow::addCommand(Text hint, const QKeySequence& shortcut, void (MainWindow::*handler)()) {
    auto* action = new QAction(this);
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    commandHints_.insert(action, hint);
    connect(action, &QAction::triggered, this, handler);
    connect(action, &QAction::hovered, this,
            [this, hint] { showHint(SplitHint(QTr(hint, language())).Long); });
    return action;
}

void MainWindow::createCommands() {
    commands_.LinesInView = addCommand(Text::HintLinesInView, QKeySequence(Qt::CTRL | Qt::Key_L),
                                       &MainWindow::showLinesWindow);
    commands_.SavePicture = addCommand(Text::HintSavePicture, QKeySequence(Qt::CTRL | Qt::Key_S),
                                       &MainWindow::choosePictureFile);
    commands_.CopyPicture = addCommand(Text::HintCopyPicture, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                       &MainWindow::copyPicture);
    commands_.Absorption = addCommand(Text::HintAbsorption, QKeySequence(Qt::CTRL | Qt::Key_B),
                                      &MainWindow::toggleAbsorption);
    commands_.Absorption->setCheckable(true);
    commands_.Compare = addCommand(Text::CompareAction, QKeySequence(Qt::CTRL | Qt::Key_K), &MainWindow::showComparison);
    commands_.OpenMeasured =
        addCommand(Text::OpenMeasuredAction, QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openMeasuredSpectrum);
}

void MainWindow::applyCommandTexts(int language) {
    for (auto it = commandHints_.cbegin(); it != commandHints_.cend(); ++it)
        it.key()->setText(SplitHint(QTr(it.value(), language)).Short);
}

void MainWindow::fillStripMenu(QMenu& menu) const {
    commands_.Absorption->setChecked(currentSettings().AbsorptionView);
    menu.addAction(commands_.LinesInView);
    menu.addSeparator();
    menu.addAction(commands_.SavePicture);
    menu.addAction(commands_.CopyPicture);
    menu.addSeparator();
    menu.addAction(commands_.Absorption);
    menu.addAction(commands_.Compare);
    menu.addAction(commands_.OpenMeasured);
}

void MainWindow::showStripMenu(const QPoint& globalPosition) {
    if (!isEnabled()) return;
    QMenu menu(this);
    fillStripMenu(menu);
    menu.exec(globalPosition);
}

void MainWindow::attachComparison(ComparisonWindow& comparison) { comparison_ = &comparison; }

void MainWindow::attachMeasurement(MeasurementWindow& measurement) { measurement_ = &measurement; }

void MainWindow::openMeasuredSpectrum() {
    if (measurement_) measurement_->chooseFile();
}

void MainWindow::chooseElement(int z, const ::session::Stages& stages) {
    const auto& boxes = lowerPanel_->stageBoxes();
    for (std::size_t s = 0; s < boxes.size(); ++s) boxes[s]->setChecked(stages[s]);
    lowerPanel_->atomicNumberEdit()->setText(QString::number(z));
    if (!state().SpectrumShown) start();
    raise();
}

void MainWindow::showComparison() {
    if (!comparison_) return;
    comparison_->show();
    comparison_->raise();
    comparison_->activateWindow();
}

QString MainWindow::elementText() const {
    const elements::ElementRow& row = elements::ElementTable[static_cast<std::size_t>(state().CurrentZ - 1)];
    const std::string_view name = language() == 0 ? row.PolishName : row.EnglishName;
    return QString::fromUtf8(row.Symbol.data(), static_cast<qsizetype>(row.Symbol.size())) + ' ' +
           QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).trimmed();
}

// A hidden table is brought up to date as it is shown.
void MainWindow::updateLinesWindow() {
    if (linesWindow_->isVisible()) fillLinesWindow();
}

void MainWindow::fillLinesWindow() {
    const ::session::Stages& stages = session_.TickedStages();
    linesWindow_->setElement(elementText(), exporting::EnglishElementText(state().CurrentZ));
    linesWindow_->setLines({lines(), stages, state().ViewLeft, state().ViewRight, session_.Units(),
                            state().SpectrumShown},
                           drawing::LampColourOfStages(lines(), stages));
}

void MainWindow::showLinesWindow() {
    linesWindow_->show();
    fillLinesWindow();
    linesWindow_->raise();
    linesWindow_->activateWindow();
}

void MainWindow::zoomAboutLine(double wavelength) {
    if (state().SpectrumShown) showZoomRefusal(session_.ZoomAboutLine(wavelength));
}

void MainWindow::toggleAbsorption() {
    Settings settings = currentSettings();
    settings.AbsorptionView = !settings.AbsorptionView;
    commands_.Absorption->setChecked(settings.AbsorptionView);
    session_.SetSettings(settings);
    if (options_) options_->save();
    redraw();
}

QImage MainWindow::picture(qreal devicePixelRatio) const {
    return exporting::SpectrumPicture(strip_->image(), devicePixelRatio);
}

QString MainWindow::savePicture(const QString& path, qreal devicePixelRatio) const {
    return exporting::WritePicture(path, picture(devicePixelRatio),
                                   exporting::PictureTextsOf(session_, elementText(), QTr(Text::MainCaption, 0)));
}

void MainWindow::choosePictureFile() {
    const elements::ElementRow& row = elements::ElementTable[static_cast<std::size_t>(state().CurrentZ - 1)];
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    const QString proposed =
        folder + '/' +
        exporting::ProposedPictureName(QString::fromUtf8(row.Symbol.data(), static_cast<qsizetype>(row.Symbol.size())),
                                       state().ViewLeft, state().ViewRight, state().InAngstroms());
    const QString caption = SplitHint(QTr(Text::HintSavePicture, language())).Short;
    const QString path = fileChooser_(this, caption, proposed, QTr(Text::PictureFilter, language()));
    if (path.isEmpty()) return;
    const QString error = savePicture(path, strip_->devicePixelRatioF());
    if (!error.isEmpty())
        dialogs_.MessageBox(error.toStdString(), caption.toStdString(), platform::Icon::Warning, platform::Buttons::Ok);
}

void MainWindow::copyPicture() { QApplication::clipboard()->setImage(picture(strip_->devicePixelRatioF())); }

void MainWindow::showRange(double left, double right) {
    lowerPanel_->startButton()->hide();
    toolBar_->exposureSlider()->show();
    session_.ShowRange(left, right);
}

}  // namespace shell
