#pragma once

// Over Qt: the rule that picks the interface language from the user's languages, and the
// installation of the program's catalogue and of Qt's own texts in that language.

#include <QString>
#include <QStringList>

namespace platform {

// The language to show, from the user's interface languages in order of preference
// (QLocale::uiLanguages(), e.g. "de-DE", "de") and the languages the program has a catalogue
// for (e.g. "en"): empty for the source texts (Chinese) when Chinese, C or POSIX comes
// before any language with a catalogue; else the first language with a catalogue; English
// when the list runs out, as a reader of any other language reads English sooner than
// Chinese.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogueLanguages);

// Qt's own texts (the edit box's context menu, standard buttons) in Chinese, as the source
// texts are: what every start shows until a language is chosen.
void InstallChineseQtTexts();

// Installs "<catalogue>_<language>.qm" from the folder "translations" beside the executable
// and Qt's own texts for the language QLocale::uiLanguages() chooses; for the source texts
// it installs nothing and Qt's own texts stay in Chinese. Returns the language (empty for
// the source texts).
QString UseInterfaceLanguage(const QString& catalogue);

// Installs the catalogue of one language ("en") from folder and Qt's own texts in it, in
// place of the Chinese ones. Returns false where the catalogue cannot be loaded.
bool InstallLanguage(const QString& catalogue, const QString& folder, const QString& language);

// The folder beside the executable that holds the catalogues.
QString TranslationsFolder();

} // namespace platform
