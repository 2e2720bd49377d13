#include "Quoting.h"

namespace composer {

namespace {

// The character written after the escape character for `c`, or a null
// QChar when `c` stands as it is. The apostrophe escapes itself.
constexpr QChar escapeOf(QChar c)
{
    switch (c.unicode()) {
    case u'\'':
        return u'\'';
    case u'\\':
        return u'\\';
    case 0x0000:
        return u'0';
    case u'\n':
        return u'n';
    case u'\r':
        return u'r';
    case 0x001A:
        return u'Z';
    default:
        return QChar();
    }
}

} // namespace

qsizetype QuotedLength(QStringView text)
{
    qsizetype length = text.size() + 2;
    for (QChar c : text)
        length += !escapeOf(c).isNull();
    return length;
}

void AppendQuotedValue(QString &out, QStringView text)
{
    out += u'\'';
    for (QChar c : text) {
        const QChar escape = escapeOf(c);
        if (escape.isNull()) {
            out += c;
        } else {
            out += c == u'\'' ? u'\'' : u'\\';
            out += escape;
        }
    }
    out += u'\'';
}

QString QuoteValue(QStringView text)
{
    QString quoted;
    quoted.reserve(QuotedLength(text));
    AppendQuotedValue(quoted, text);
    return quoted;
}

} // namespace composer
