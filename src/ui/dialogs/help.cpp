#include "ui/dialogs/help.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>

#include "platform/data_paths.h"

namespace shell {

namespace {

constexpr int WindowWidth = 640;
constexpr int WindowHeight = 520;
constexpr int PageMargin = 12;
constexpr char ContentsAnchor[] = "contents";

// The page at path and anchor, or what is missing; the title in the interface language.
void ShowPage(QTextBrowser& window, const QString& path, const QString& anchor) {
    window.setWindowTitle(QCoreApplication::translate("Help", "Iridane Help"));
    if (QFileInfo(path).isFile()) {
        QUrl page = QUrl::fromLocalFile(path);
        page.setFragment(anchor);
        window.setSource(page);
    } else {
        // A blank window would look like a broken program; say what is missing.
        //: %1: the path of the help page looked for.
        window.setHtml(QStringLiteral("<h2>%1</h2>")
                           .arg(QCoreApplication::translate("Help", "The help file was not found: %1")
                                    .arg(path.toHtmlEscaped())));
    }
}

// A language switch brings the page of the new language, at the same section.
class HelpWindow : public QTextBrowser {
public:
    explicit HelpWindow(QWidget* parent) : QTextBrowser(parent) {}

protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) ShowPage(*this, HelpFilePath(), source().fragment());
        QTextBrowser::changeEvent(event);
    }
    // As in the program's other windows: Esc closes it, F1 brings its own contents.
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Escape:
            close();
            return;
        case Qt::Key_F1:
            ShowPage(*this, HelpFilePath(), QString::fromLatin1(ContentsAnchor));
            return;
        default:
            QTextBrowser::keyPressEvent(event);
        }
    }
};

QPointer<QTextBrowser> helpWindow;

QTextBrowser& WindowFor(QWidget* parent) {
    if (!helpWindow) {
        helpWindow = new HelpWindow(parent);
        helpWindow->setWindowFlag(Qt::Window);
        helpWindow->resize(WindowWidth, WindowHeight);
    } else if (helpWindow->parentWidget() != parent) {
        helpWindow->setParent(parent, Qt::Window);
    }
    return *helpWindow;
}

}  // namespace

void OpenHelpPage(const QString& path, const QString& anchor, QWidget* parent) {
    QTextBrowser& window = WindowFor(parent);
    ShowPage(window, path, anchor);
    // The page's text keeps off the window's edge.
    window.document()->setDocumentMargin(PageMargin);
    window.show();
    window.raise();
    window.activateWindow();
}

QString HelpFileName() {
    //: The file name of the help page in this language, in the program's help folder.
    return QCoreApplication::translate("Help", "irid_eng.html");
}

QString HelpFilePath() { return platform::ResourceDir() + QStringLiteral("/help/") + HelpFileName(); }

void HelpContents(QWidget* parent) {
    OpenHelpPage(HelpFilePath(), QString::fromLatin1(ContentsAnchor), parent);
}

void HelpTopic(int topic, QWidget* parent) {
    OpenHelpPage(HelpFilePath(), QStringLiteral("topic%1").arg(topic), parent);
}

bool HandleWindowKey(QWidget& window, int key, int topic) {
    if (key == Qt::Key_Escape) {
        window.close();
        return true;
    }
    if (key == Qt::Key_F1) {
        HelpTopic(topic, &window);
        return true;
    }
    return false;
}

QTextBrowser* HelpBrowser() {
    return helpWindow;
}

}  // namespace shell
