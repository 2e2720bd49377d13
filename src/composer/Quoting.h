#pragma once

#include <QString>
#include <QStringView>

#include <type_traits>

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
qsizetype quotedLength(QStringView text);

namespace quoting {

// The characters below U+0040 that QuoteValue escapes: NUL, LF, CR, Ctrl+Z
// and the apostrophe, one bit each.
inline constexpr quint64 kEscapedBelow64
    = (1ull << 0x00) | (1ull << '\n') | (1ull << '\r') | (1ull << 0x1A) | (1ull << '\'');

// True for the few characters that cannot stand as they are. Almost every
// character of a real text is tested against one bit or the backslash.
constexpr bool isEscaped(char32_t c)
{
    return c < 64 ? ((kEscapedBelow64 >> c) & 1) != 0 : c == U'\\';
}

// The character written after the escape character for `c`, which
// isEscaped(). The apostrophe escapes itself.
constexpr char32_t escapeOf(char32_t c)
{
    switch (c) {
    case 0x00:
        return U'0';
    case U'\n':
        return U'n';
    case U'\r':
        return U'r';
    case 0x1A:
        return U'Z';
    default:
        return c; // ' and backslash
    }
}

} // namespace quoting

// Writes QuoteValue's literal for the code units [begin, end) at `out`,
// which has room for twice their number and two more, and returns the end
// of what it wrote. The units are UTF-16, or the bytes of UTF-8: every
// escaped character is ASCII, and in UTF-8 an ASCII byte never occurs
// inside another character, so the bytes of a UTF-8 text come out as the
// UTF-8 of the UTF-16 literal.
template<typename Unit> Unit *writeQuotedUnits(Unit *out, const Unit *begin, const Unit *end)
{
    *out++ = Unit('\'');
    // Values are mostly a few characters long: copying each in this loop
    // costs less than a call to copy the run between escapes.
    for (; begin != end; ++begin) {
        const char32_t c = std::make_unsigned_t<Unit>(*begin);
        if (quoting::isEscaped(c)) {
            *out++ = Unit(c == U'\'' ? '\'' : '\\');
            *out++ = Unit(quoting::escapeOf(c));
        } else {
            *out++ = *begin;
        }
    }
    *out++ = Unit('\'');
    return out;
}

} // namespace composer
