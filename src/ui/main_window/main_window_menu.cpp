#include "ui/main_window/main_window_menu.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/main_window/main_window.h"
#include "ui/main_window/status_line.h"
#include "ui/main_window/tool_bar.h"

namespace shell {

void PlaceBelowMenuBar(QWidget& window, QMenuBar& bar, QWidget& clientArea) {
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(&bar);
    layout->addWidget(&clientArea);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

MainMenuBar::MainMenuBar(MainWindow& window) : QMenuBar(&window), window_(window) {
    // A bar inside the window on every desktop, so that the client area below it is the same everywhere.
    setNativeMenuBar(false);
    const MainWindow::Commands& commands = window.commands();
    const ToolBar& tools = window.toolBar();

    file_ = addMenu(QString());
    file_->addAction(commands.OpenMeasured);
    file_->addAction(commands.Live);
    file_->addAction(commands.MeasuredLight);
    file_->addSeparator();
    file_->addAction(commands.SavePicture);
    file_->addAction(commands.SaveWorksheet);
    file_->addAction(commands.CopyPicture);
    file_->addAction(commands.SaveLinesCsv);
    file_->addSeparator();
    addButtonItem(*file_, tools.exitButton(), QT_TR_NOOP("&Quit"), QKeySequence(Qt::Key_Escape));

    view_ = addMenu(QString());
    view_->addAction(commands.LinesInView);
    view_->addSeparator();
    modes_ = new QActionGroup(this);
    for (QToolButton* mode : {tools.visibleSpectrumButton(), tools.fullSpectrumButton()}) {
        QAction* item = addButtonItem(*view_, mode, mode == tools.visibleSpectrumButton() ? QT_TR_NOOP("&Visible spectrum")
                                                                                          : QT_TR_NOOP("&Full spectrum"));
        item->setCheckable(true);
        modes_->addAction(item);
    }
    view_->addSeparator();
    addButtonItem(*view_, tools.zoomInButton(), QT_TR_NOOP("&Zoom in"));
    addButtonItem(*view_, tools.zoomOutButton(), QT_TR_NOOP("Zoom o&ut"));
    view_->addSeparator();
    view_->addAction(commands.Absorption);
    view_->addAction(commands.FraunhoferLetters);
    view_->addAction(commands.Compare);
    view_->addSeparator();
    addButtonItem(*view_, tools.optionsButton(), QT_TR_NOOP("O&ptions..."));

    addMenu(commands.Language);

    help_ = addMenu(QString());
    addButtonItem(*help_, tools.helpButton(), QT_TR_NOOP("&Contents"), QKeySequence(Qt::Key_F1));
    addButtonItem(*help_, tools.aboutButton(), QT_TR_NOOP("&About Iridane..."));

    connect(view_, &QMenu::aboutToShow, this, &MainMenuBar::showStates);
    retranslate();
}

QAction* MainMenuBar::addButtonItem(QMenu& menu, QAbstractButton* button, const char* text, const QKeySequence& keys) {
    QAction* item = menu.addAction(QString());
    connect(item, &QAction::triggered, button, &QAbstractButton::click);
    connect(item, &QAction::hovered, this, [this, button] { window_.statusLine().showHintOf(button); });
    buttonItems_.push_back({item, button, text, keys});
    return item;
}

QAction* MainMenuBar::itemOf(const QAbstractButton* button) const {
    for (const ButtonItem& entry : buttonItems_)
        if (entry.Button == button) return entry.Item;
    return nullptr;
}

void MainMenuBar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QMenuBar::changeEvent(event);
}

void MainMenuBar::retranslate() {
    file_->setTitle(tr("&File"));
    view_->setTitle(tr("&View"));
    help_->setTitle(tr("&Help"));
    // The window takes Esc and F1 itself: the menu shows them beside the item without binding them again.
    for (const ButtonItem& entry : buttonItems_)
        entry.Item->setText(entry.Keys.isEmpty() ? tr(entry.Text)
                                                 : tr(entry.Text) + '\t' + entry.Keys.toString(QKeySequence::NativeText));
}

void MainMenuBar::showStates() {
    for (const ButtonItem& entry : buttonItems_)
        if (entry.Item->isCheckable()) entry.Item->setChecked(entry.Button->isChecked());
    window_.commands().Absorption->setChecked(window_.session().Settings().AbsorptionView);
    window_.commands().FraunhoferLetters->setChecked(window_.session().FraunhoferLetters());
}

}  // namespace shell
