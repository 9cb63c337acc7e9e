#pragma once

#include <QMenuBar>
#include <utility>
#include <vector>

class QAction;
class QActionGroup;
class QAbstractButton;
class QMenu;

namespace shell {

class MainWindow;

// The main window's menu bar above its client area: the strip's commands and
// the tool bar's, each the same action or button the window already has.
class MainMenuBar : public QMenuBar {
    Q_OBJECT
public:
    explicit MainMenuBar(MainWindow& window);

    QMenu* fileMenu() const { return file_; }
    QMenu* viewMenu() const { return view_; }
    QMenu* helpMenu() const { return help_; }
    // The items that press a tool bar button, by that button.
    QAction* itemOf(const QAbstractButton* button) const;

protected:
    void changeEvent(QEvent* event) override;

private:
    // An item that presses the button, with the button's hint in the status line.
    QAction* addButtonItem(QMenu& menu, QAbstractButton* button, const char* text, const QKeySequence& keys = {});
    void retranslate();
    void showStates();

    MainWindow& window_;
    QMenu* file_;
    QMenu* view_;
    QMenu* help_;
    QActionGroup* modes_;
    struct ButtonItem {
        QAction* Item;
        QAbstractButton* Button;
        const char* Text;
        QKeySequence Keys;
    };
    std::vector<ButtonItem> buttonItems_;
};

// The bar above the client area, whose size and layout stay as they are: the window grows by the bar.
void PlaceBelowMenuBar(QWidget& window, QMenuBar& bar, QWidget& clientArea);

}  // namespace shell
