/*
 * Decides a language from the system's user interface languages and installs one translator for
 * each catalog from Qt's resources. Portuguese of any region selects the pt_BR catalogs; any other
 * language leaves the English source texts.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace translations {

QString chooseLanguage(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return {};
    const QString first = uiLanguages.first();
    // "pt", "PT-pt" and "pt_BR" all match, while "ptx" does not.
    const bool portuguese = first.compare(u"pt"_qs, Qt::CaseInsensitive) == 0
        || first.startsWith(u"pt-"_qs, Qt::CaseInsensitive) || first.startsWith(u"pt_"_qs, Qt::CaseInsensitive);
    return portuguese ? u"pt_BR"_qs : QString();
}

QStringList systemUiLanguages()
{
#ifndef Q_OS_WIN
    // The locale that messages follow: the first of these that is set.
    QByteArray messages;
    // With LC_ALL unset and LC_MESSAGES set to "pt_BR.UTF-8", LC_MESSAGES decides.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        messages = qgetenv(name);
        if (!messages.isEmpty())
            break;
    }
    // The name without its codeset, if it has one: "C.UTF-8" is C.
    const qsizetype codeset = messages.indexOf('.');
    const QByteArray base = codeset < 0 ? messages : messages.left(codeset);
    if (base.isEmpty() || base == "C" || base == "POSIX")
        return {u"C"_qs};
#endif
    return QLocale::system().uiLanguages();
}

void installTranslations(const QStringList &catalogs)
{
    const QString language = chooseLanguage(systemUiLanguages());
    if (language.isEmpty())
        return;
    for (const QString &catalog : catalogs) {
        // Parented to the application, an installed translator lives as long as it does, while one
        // that fails to load is deleted at once.
        auto *translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(u":/translations/"_qs + catalog + u'_' + language))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace translations
