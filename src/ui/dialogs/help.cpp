#include "ui/dialogs/help.h"

#include <QFileInfo>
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

struct HelpTexts {
    const char* FileName;
    const char* Caption;
    const char* Missing;  // %1: the path looked for
};
constexpr HelpTexts TextsByLanguage[] = {
    {"iridane", "Pomoc programu Iridane", "Nie znaleziono pliku pomocy: %1"},
    {"irid_eng", "Iridane Help", "The help file was not found: %1"},
};

const HelpTexts& TextsFor(int language) {
    return TextsByLanguage[language == 0 ? 0 : 1];
}

QPointer<QTextBrowser> helpWindow;

QTextBrowser& WindowFor(QWidget* parent) {
    if (!helpWindow) {
        helpWindow = new QTextBrowser(parent);
        helpWindow->setWindowFlag(Qt::Window);
        helpWindow->resize(WindowWidth, WindowHeight);
    } else if (helpWindow->parentWidget() != parent) {
        helpWindow->setParent(parent, Qt::Window);
    }
    return *helpWindow;
}

}  // namespace

void OpenHelpPage(int language, const QString& path, const QString& anchor, QWidget* parent) {
    QTextBrowser& window = WindowFor(parent);
    const HelpTexts& texts = TextsFor(language);
    window.setWindowTitle(QString::fromUtf8(texts.Caption));
    if (QFileInfo(path).isFile()) {
        QUrl page = QUrl::fromLocalFile(path);
        page.setFragment(anchor);
        window.setSource(page);
    } else {
        // A blank window would look like a broken program; say what is missing.
        window.setHtml(QStringLiteral("<h2>%1</h2>")
                           .arg(QString::fromUtf8(texts.Missing).arg(path.toHtmlEscaped())));
    }
    // The page's text keeps off the window's edge.
    window.document()->setDocumentMargin(PageMargin);
    window.show();
    window.raise();
    window.activateWindow();
}

QString HelpFileName(int language) {
    return QString::fromLatin1(TextsFor(language).FileName);
}

QString HelpFilePath(int language) {
    return platform::ResourceDir() + QStringLiteral("/help/") + HelpFileName(language) +
           QStringLiteral(".html");
}

void HelpContents(int language, QWidget* parent) {
    OpenHelpPage(language, HelpFilePath(language), QString::fromLatin1(ContentsAnchor), parent);
}

void HelpTopic(int language, int topic, QWidget* parent) {
    OpenHelpPage(language, HelpFilePath(language), QStringLiteral("topic%1").arg(topic), parent);
}

bool HandleWindowKey(QWidget& window, int key, int language, int topic) {
    if (key == Qt::Key_Escape) {
        window.close();
        return true;
    }
    if (key == Qt::Key_F1) {
        HelpTopic(language, topic, &window);
        return true;
    }
    return false;
}

QTextBrowser* HelpBrowser() {
    return helpWindow;
}

}  // namespace shell
