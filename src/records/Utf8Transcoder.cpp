#include "Utf8Transcoder.h"

#include <QChar>

#include <array>
#include <cstring>

namespace {

constexpr qint64 kBlockSize = 64 * 1024;

// Where Windows-1252 departs from Latin-1: 0x80 to 0x9F. The five bytes it
// leaves undefined come out as the C1 controls of the same value, as Windows
// itself decodes them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021', //
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F', //
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014', //
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178', //
};

} // namespace

Utf8Transcoder::Utf8Transcoder(QIODevice *source, TextEncoding encoding) : m_source(source), m_encoding(encoding)
{
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

qint64 Utf8Transcoder::readData(char *data, qint64 maxSize)
{
    while (m_decodedStart == m_decoded.size()) {
        if (m_failed)
            return -1;
        if (!decodeBlock())
            return m_failed ? -1 : 0;
    }
    const qint64 length = std::min<qint64>(maxSize, m_decoded.size() - m_decodedStart);
    std::memcpy(data, m_decoded.constData() + m_decodedStart, size_t(length));
    m_decodedStart += length;
    return length;
}

bool Utf8Transcoder::decodeBlock()
{
    m_decoded.resize(0);
    m_decodedStart = 0;
    const QByteArray bytes = m_source->read(kBlockSize);
    if (bytes.isEmpty()) {
        if (!m_source->atEnd())
            return fail(m_source->errorString());
        if (m_oddByte >= 0 || m_highSurrogate)
            return fail(tr("the file ends in the middle of a UTF-16 character"));
        return false;
    }
    if (m_encoding == TextEncoding::Windows1252)
        decodeWindows1252(bytes);
    else if (!decodeUtf16(bytes))
        return fail(tr("not valid %1 on line %2").arg(encodingName(m_encoding)).arg(m_lineFeeds + 1));
    return true;
}

void Utf8Transcoder::decodeWindows1252(QByteArrayView bytes)
{
    m_decoded.reserve(bytes.size() * 3);
    for (const char c : bytes) {
        const auto byte = uchar(c);
        appendUtf8(byte >= 0x80 && byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
}

bool Utf8Transcoder::decodeUtf16(QByteArrayView bytes)
{
    const bool bigEndian = m_encoding == TextEncoding::Utf16BE;
    m_decoded.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        if (m_oddByte < 0) {
            m_oddByte = uchar(c);
            continue;
        }
        const auto unit = bigEndian ? char16_t(m_oddByte << 8 | uchar(c)) : char16_t(uchar(c) << 8 | m_oddByte);
        m_oddByte = -1;
        if (m_highSurrogate) {
            if (!QChar::isLowSurrogate(unit))
                return false;
            appendUtf8(QChar::surrogateToUcs4(m_highSurrogate, unit));
            m_highSurrogate = 0;
        } else if (QChar::isHighSurrogate(unit)) {
            m_highSurrogate = unit;
        } else if (QChar::isLowSurrogate(unit)) {
            return false;
        } else if (unit != 0xFEFF || m_started) {
            appendUtf8(unit); // a first U+FEFF is the byte-order mark
        }
        m_started = true;
    }
    return true;
}

void Utf8Transcoder::appendUtf8(char32_t codePoint)
{
    if (codePoint < 0x80) {
        m_lineFeeds += codePoint == '\n';
        m_decoded += char(codePoint);
        return;
    }
    if (codePoint < 0x800) {
        m_decoded += char(0xC0 | (codePoint >> 6));
    } else if (codePoint < 0x10000) {
        m_decoded += char(0xE0 | (codePoint >> 12));
        m_decoded += char(0x80 | ((codePoint >> 6) & 0x3F));
    } else {
        m_decoded += char(0xF0 | (codePoint >> 18));
        m_decoded += char(0x80 | ((codePoint >> 12) & 0x3F));
        m_decoded += char(0x80 | ((codePoint >> 6) & 0x3F));
    }
    m_decoded += char(0x80 | (codePoint & 0x3F));
}

bool Utf8Transcoder::fail(const QString &what)
{
    m_failed = true;
    setErrorString(what);
    return false;
}
