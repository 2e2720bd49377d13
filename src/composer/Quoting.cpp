#include "Quoting.h"

#include <algorithm>

namespace composer {

namespace {

// The characters below U+0040 that QuoteValue escapes: NUL, LF, CR, Ctrl+Z
// and the apostrophe, one bit each.
constexpr quint64 kEscapedBelow64
    = (1ull << 0x00) | (1ull << u'\n') | (1ull << u'\r') | (1ull << 0x1A) | (1ull << u'\'');

// True for the few characters that cannot stand as they are. Almost every
// character of a real text is tested against one bit or the backslash.
constexpr bool isEscaped(char16_t c)
{
    return c < 64 ? ((kEscapedBelow64 >> c) & 1) != 0 : c == u'\\';
}

// The character written after the escape character for `c`, which
// isEscaped(). The apostrophe escapes itself.
constexpr char16_t escapeOf(char16_t c)
{
    switch (c) {
    case 0x0000:
        return u'0';
    case u'\n':
        return u'n';
    case u'\r':
        return u'r';
    case 0x001A:
        return u'Z';
    default:
        return c; // ' and backslash
    }
}

} // namespace

qsizetype QuotedLength(QStringView text)
{
    const char16_t *begin = text.utf16();
    return text.size() + 2 + std::count_if(begin, begin + text.size(), isEscaped);
}

QChar *WriteQuotedValue(QChar *out, QStringView text)
{
    auto *to = reinterpret_cast<char16_t *>(out);
    *to++ = u'\'';
    // Values are mostly a few characters long: copying each in this loop
    // costs less than a call to copy the run between escapes.
    for (QChar each : text) {
        const char16_t c = each.unicode();
        if (isEscaped(c)) {
            *to++ = c == u'\'' ? u'\'' : u'\\';
            *to++ = escapeOf(c);
        } else {
            *to++ = c;
        }
    }
    *to++ = u'\'';
    return reinterpret_cast<QChar *>(to);
}

void AppendQuotedValue(QString &out, QStringView text)
{
    const qsizetype start = out.size();
    out.resize(start + QuotedLength(text));
    WriteQuotedValue(out.data() + start, text);
}

QString QuoteValue(QStringView text)
{
    QString quoted(QuotedLength(text), Qt::Uninitialized);
    WriteQuotedValue(quoted.data(), text);
    return quoted;
}

} // namespace composer
