#pragma once

// Marks a text of the Qt-free core that the application shows translated: it is
// the English source text itself, which lupdate reads as QT_TRANSLATE_NOOP
// (the -tr-function-alias of i18n/CMakeLists.txt) in the context given.
#define TRANSLATABLE(context, text) text
