#pragma once

#include <QString>
#include <QStringList>

// The language LibreOffice runs in, whatever the system's: it decides the
// words a saved CSV file holds for a boolean, TRUE and FALSE in English,
// VERDADEIRO and FALSO in Portuguese.
enum class OfficeLanguage { English, Portuguese };

// Converts `files` with LibreOffice headless, as a user's "Save as" would,
// into `format` ("xlsx", "ods", "csv") in `outputDirectory`, and returns the
// new files' paths. CSV files are read as UTF-8 with comma delimiters, and
// as English text whatever the `language`, so that a typed true or false is
// a boolean. Each call gets a profile of its own, so that runs never share
// one. A file converted before by the same LibreOffice, with the same name
// and bytes, is taken from the build's store of conversions instead. Throws
// when the conversion fails.
QStringList convertWithLibreOffice(const QString &soffice, const QStringList &files, const QString &format,
    const QString &outputDirectory, OfficeLanguage language = OfficeLanguage::English);
