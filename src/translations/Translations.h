#pragma once

#include <QStringList>

namespace translations {

// The catalogs' language for a list of user interface languages, most wanted
// first, as QLocale::uiLanguages() gives them: "pt_BR" when the first is
// Portuguese, otherwise empty, for the English the texts are written in.
QString chooseLanguage(const QStringList &uiLanguages);

// The system's user interface languages. On Windows the user's display
// language; elsewhere QLocale's reading of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, except that the C and POSIX locales mean English whatever LANGUAGE
// says, as gettext has it.
QStringList systemUiLanguages();

// Installs on the running application a translator for each catalog, read
// from :/translations/<catalog>_<language>.qm, in the system's language. In
// English, or for a catalog not embedded, the texts stay as written.
void installTranslations(const QStringList &catalogs);

} // namespace translations
