/*
 * Picks the interface language from the system's UI languages and the catalogues found in the
 * translations folder beside the executable, then installs the program's catalogue and Qt's own
 * texts in that language. InstallChineseQtTexts runs first at start-up; a later InstallLanguage
 * replaces that Qt-texts translator through a shared static pointer, so only one Qt-texts
 * translator made here is kept.
 */
#include "platform/Language.h"

#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

namespace {

const QString English = QStringLiteral("en");

bool IsSourceLanguage(const QString& name) {
    return name == QLatin1String("C") || name == QLatin1String("POSIX") ||
           name == QLatin1String("zh") || name.startsWith(QLatin1String("zh-")) ||
           name.startsWith(QLatin1String("zh_"));
}

// The translator for Qt's own texts that the application installed: Chinese at start-up,
// the chosen language's afterwards.
QTranslator*& QtTextsTranslator() {
    // Function-local static shared by both install functions.
    static QTranslator* translator = nullptr;
    return translator;
}

} // namespace

// E.g. ["fr-FR", "de-DE", "zh-CN"] with catalogues ["de_DE", "en"] gives "de_DE"; with ["zh-TW",
// "de-DE"] it gives empty at once.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogueLanguages) {
    for (const QString& name : uiLanguages) {
        if (IsSourceLanguage(name))
            return {};
        // "de-DE" finds a catalogue "de_DE"; "de" a catalogue "de".
        const QString underscored = QString(name).replace(u'-', u'_');
        // Only an exact match counts: "de-DE" does not fall back to a catalogue "de".
        if (catalogueLanguages.contains(underscored))
            return underscored;
    }
    // Also reached for an empty list; when no "en" catalogue exists, InstallLanguage then fails
    // and UseInterfaceLanguage returns empty.
    return English;
}

QString TranslationsFolder() { return ExecutableFolder() + QStringLiteral("translations"); }

void InstallChineseQtTexts() {
    // The application parents the translator, so a loaded one lives as long as the application.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_zh_CN"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        QtTextsTranslator() = translator;
    } else {
        delete translator;
    }
}

bool InstallLanguage(const QString& catalogue, const QString& folder, const QString& language) {
    auto* own = new QTranslator(QCoreApplication::instance());
    // A failed load returns before Qt's texts are touched, so the Chinese ones stay.
    if (!own->load(catalogue + u'_' + language, folder)) {
        delete own;
        return false;
    }
    // Qt's own texts in the same language, where Qt has them (its source texts are English).
    delete QtTextsTranslator();
    QtTextsTranslator() = nullptr;
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(QStringLiteral("qtbase_") + language,
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qtTexts);
        QtTextsTranslator() = qtTexts;
    } else {
        delete qtTexts;
    }
    // Installed last so it is searched before Qt's texts.
    QCoreApplication::installTranslator(own);
    return true;
}

QString UseInterfaceLanguage(const QString& catalogue) {
    const QString folder = TranslationsFolder();
    QStringList languages;
    const QString prefix = catalogue + u'_';
    // E.g. catalogue "app" and file "app_de_DE.qm": dropping the prefix and the three characters
    // ".qm" gives "de_DE".
    for (const QString& file :
         QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files))
        languages.append(file.mid(prefix.size()).chopped(3));
    const QString language = ChooseLanguage(QLocale::system().uiLanguages(), languages);
    // No catalogue installed here leaves Qt's texts as they were.
    if (language.isEmpty() || !InstallLanguage(catalogue, folder, language))
        return {};
    return language;
}

} // namespace platform
