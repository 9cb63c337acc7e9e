#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace shell {

constexpr int OptionsHelpTopic = 7;
constexpr int ComparisonHelpTopic = 10;
constexpr int LinesHelpTopic = 12;

// "iridane" (Polish) or "irid_eng" (English, any language but 0).
QString HelpFileName(int language);
// The page of that language among the installed resources.
QString HelpFilePath(int language);

// Open the help window at the contents of that language's page, or at one topic
// (anchor "topic<N>"). The window is created once and reused; it is kept a child
// window of parent so that a modal parent does not block it.
void HelpContents(int language, QWidget* parent);
void HelpTopic(int language, int topic, QWidget* parent);

// What both call: the page at path (its fallback message when the file is missing)
// at the given anchor.
void OpenHelpPage(int language, const QString& path, const QString& anchor, QWidget* parent);

// The keys every window beside the main one shares: Esc closes it, F1 opens its
// help topic. True when the key was one of them.
bool HandleWindowKey(QWidget& window, int key, int language, int topic);

// The browser of the help window, null before the first opening.
QTextBrowser* HelpBrowser();

}  // namespace shell
