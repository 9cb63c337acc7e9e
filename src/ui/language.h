#pragma once

#include <QLocale>
#include <QString>

#include "core/settings/language.h"

namespace shell {

// Switches the interface language: installs its translations (the program's
// and Qt's own), makes its locale the default (numbers take its decimal
// separator), and has every window re-translate its texts through
// QEvent::LanguageChange before returning. English, the source language,
// needs no translation of the program's.
void SetInterfaceLanguage(Language language);
// How many times SetInterfaceLanguage ran in the process: a window made later
// tells from it whether a switch happened since the run began.
int LanguageSwitchCount();

QLocale LocaleOf(Language language);

// The file of the program's translation into a language, where the program
// keeps its translations (beside its resources).
QString TranslationFile(Language language);

}  // namespace shell
