#pragma once

#include <QString>

class QTextBrowser;
class QWidget;

namespace shell {

constexpr int OptionsHelpTopic = 7;
constexpr int ComparisonHelpTopic = 10;
constexpr int LinesHelpTopic = 12;
constexpr int MeasuredHelpTopic = 13;

// The help page of the interface language, named by its translation
// ("irid_eng.html" in English, "iridane.html" in Polish).
QString HelpFileName();
// That page among the installed resources.
QString HelpFilePath();

// Open the help window at the contents of the interface language's page, or at
// one topic (anchor "topic<N>"). The window is created once and reused; it is
// kept a child window of parent so that a modal parent does not block it.
void HelpContents(QWidget* parent);
void HelpTopic(int topic, QWidget* parent);

// What both call: the page at path (its fallback message when the file is missing)
// at the given anchor.
void OpenHelpPage(const QString& path, const QString& anchor, QWidget* parent);

// The keys every window beside the main one shares: Esc closes it, F1 opens its
// help topic. True when the key was one of them.
bool HandleWindowKey(QWidget& window, int key, int topic);

// The browser of the help window, null before the first opening.
QTextBrowser* HelpBrowser();

}  // namespace shell
