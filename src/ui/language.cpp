#include "ui/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>
#include <memory>

#include "platform/data_paths.h"

namespace shell {

namespace {

struct Installed {
    int Switches = 0;
    std::unique_ptr<QTranslator> Program;
    std::unique_ptr<QTranslator> Qt;
};

Installed& Translations() {
    static Installed installed;
    return installed;
}

QString Code(Language language) {
    const std::string_view code = LanguageCode(language);
    return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

// A translation that is missing leaves the source texts, which is said once on standard error.
std::unique_ptr<QTranslator> Loaded(const QString& file, bool required) {
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(file)) return translator;
    if (required) std::fprintf(stderr, "Iridane: translation not found: %s\n", file.toLocal8Bit().constData());
    return nullptr;
}

}  // namespace

QLocale LocaleOf(Language language) { return QLocale(Code(language)); }

QString TranslationFile(Language language) {
    return platform::TranslationsDir() + QStringLiteral("/iridane_") + Code(language) + QStringLiteral(".qm");
}

void SetInterfaceLanguage(Language language) {
    Installed& installed = Translations();
    for (std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt}) {
        if (*translator) QCoreApplication::removeTranslator(translator->get());
        translator->reset();
    }
    ++installed.Switches;
    QLocale::setDefault(LocaleOf(language));
    if (language != Language::English) installed.Program = Loaded(TranslationFile(language), true);
    // Qt has no English translation of its own: its source texts are English.
    if (language != Language::English)
        installed.Qt = Loaded(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_") +
                                  Code(language) + QStringLiteral(".qm"),
                              false);
    for (const std::unique_ptr<QTranslator>* translator : {&installed.Program, &installed.Qt})
        if (*translator) QCoreApplication::installTranslator(translator->get());
    // Switching to the language in force installs nothing new, and the windows set their texts all the same.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

int LanguageSwitchCount() { return Translations().Switches; }

}  // namespace shell
