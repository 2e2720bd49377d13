#include "NumberText.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace NumberText {

namespace {

constexpr qsizetype kMaxStored = 64;

// The ASCII text of a number with the white space around it taken off.
bool parseTrimmed(const char *begin, const char *end, double *value)
{
    if (begin != end && *begin == '+')
        ++begin;
    if (begin == end || end - begin > kMaxStored)
        return false;
    const auto [stop, status] = std::from_chars(begin, end, *value);
    return status == std::errc() && stop == end && std::isfinite(*value);
}

// White space as QChar::isSpace() has it among the ASCII characters.
bool isAsciiSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

} // namespace

bool parse(QStringView text, double *value)
{
    text = text.trimmed();
    char latin1[kMaxStored + 1] = {};
    if (text.size() > qsizetype(sizeof latin1))
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c > 0x7f)
            return false;
        latin1[i] = char(c);
    }
    return parseTrimmed(latin1, latin1 + text.size(), value);
}

bool parse(QByteArrayView utf8, double *value)
{
    // Beyond ASCII, white space is Unicode's to say.
    if (std::any_of(utf8.begin(), utf8.end(), [](char c) { return quint8(c) > 0x7f; }))
        return parse(QStringView(QString::fromUtf8(utf8)), value);
    const char *begin = utf8.data();
    const char *end = begin + utf8.size();
    while (begin != end && isAsciiSpace(*begin))
        ++begin;
    while (end != begin && isAsciiSpace(end[-1]))
        --end;
    return parseTrimmed(begin, end, value);
}

qsizetype format(double value, char *digits)
{
    constexpr double kExactIntegers = 9007199254740992.0; // 2^53
    const auto result = value == std::trunc(value) && std::fabs(value) < kExactIntegers
        ? std::to_chars(digits, digits + kMaxFormatted, qint64(value))
        : std::to_chars(digits, digits + kMaxFormatted, value);
    return result.ptr - digits;
}

QString format(double value)
{
    char digits[kMaxFormatted];
    return QString::fromLatin1(digits, format(value, digits));
}

qsizetype retyped(QByteArrayView stored, char *digits)
{
    // Most numbers of a sheet are integers that format() writes as they are
    // stored: no sign but a minus, no leading zero, fewer digits than 2^53.
    const qsizetype sign = stored.startsWith('-') ? 1 : 0;
    const qsizetype count = stored.size() - sign;
    if (count >= 1 && count <= 15 && (stored[sign] != '0' || (count == 1 && sign == 0))
        && std::all_of(stored.begin() + sign, stored.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::memcpy(digits, stored.data(), size_t(stored.size()));
        return stored.size();
    }
    double value = 0;
    return parse(stored, &value) ? format(value, digits) : 0;
}

qint64 integer(QByteArrayView text, bool *ok)
{
    constexpr qsizetype kMaxDigits = 18; // below 2^63
    qint64 value = 0;
    qsizetype at = 0;
    for (; at < text.size() && at < kMaxDigits && text[at] >= '0' && text[at] <= '9'; ++at)
        value = value * 10 + (text[at] - '0');
    if (at > 0 && at == text.size()) {
        *ok = true;
        return value;
    }
    return text.toLongLong(ok);
}

QString grouped(qint64 count)
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(count);
}

} // namespace NumberText
