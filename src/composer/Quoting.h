#pragma once

#include <QString>
#include <QStringView>

namespace composer {

// Returns `text` as an SQL string literal for the server's MySQL-family
// database: wrapped in single quotes, with every single quote (U+0027)
// doubled and the characters that would end the line or the literal written
// the way the server's own escaping writes them:
//
//   '  ->  ''      \  ->  \\      NUL  ->  \0
//   LF ->  \n      CR ->  \r      Ctrl+Z (U+001A)  ->  \Z
//
// So the statement stays one line whatever the text holds, Ctrl+Z cannot
// end a script fed to the command-line client on Windows, and the server
// stores exactly the characters of `text`. This relies on backslash escapes,
// which the server's default SQL mode has; NO_BACKSLASH_ESCAPES would store
// the escapes as written.
QString QuoteValue(QStringView text);

// The length of QuoteValue(text), without building it.
qsizetype QuotedLength(QStringView text);

// Appends QuoteValue(text) to `out`.
void AppendQuotedValue(QString &out, QStringView text);

// Writes QuoteValue(text) at `out`, which has room for QuotedLength(text)
// characters, and returns the end of what it wrote.
QChar *WriteQuotedValue(QChar *out, QStringView text);

} // namespace composer
