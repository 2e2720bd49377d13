/*
 * Turns raw fuzzer bytes into a record page and one text per input, and back: ByteStream hands out
 * bytes and little-endian code units, readText takes a length byte and repeats the units it finds
 * to reach that length, and encodeFuzzCase writes the short-length form that decodeFuzzCase reads.
 */
#include "FuzzInput.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kFirstLongLength = 0xF8;
constexpr qsizetype kLongLengthStep = 8192;

class ByteStream {
public:
    ByteStream(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) { }

    bool atEnd() const { return m_pos >= m_size; }
    // Past the end this yields 0, so an input beyond the data gets length 0 and stays empty.
    std::uint8_t byte() { return atEnd() ? 0 : m_data[m_pos++]; }
    std::size_t unitsLeft() const { return (m_size - m_pos) / 2; }
    char16_t unit()
    {
        const std::uint8_t low = byte();
        return char16_t(low | (byte() << 8));
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

qsizetype textLength(std::uint8_t n)
{
    // Example: 0xF8 gives 8192, and 0xFF gives (7 + 1) * 8192 = 65,536.
    return n < kFirstLongLength ? n : (n - kFirstLongLength + 1) * kLongLengthStep;
}

QString readText(ByteStream &bytes)
{
    const qsizetype length = textLength(bytes.byte());
    const qsizetype present = std::min<qsizetype>(length, qsizetype(bytes.unitsLeft()));
    QString text(present, Qt::Uninitialized);
    for (QChar &c : text)
        c = bytes.unit();
    if (present == 0)
        return text;
    const QString units = text;
    // Example: length 20 from 8 units grows the text to 8, 16, then 20, the last pass taking only
    // four of them.
    while (text.size() < length)
        text += QStringView(units).first(std::min(units.size(), length - text.size()));
    return text;
}

} // namespace

FuzzCase decodeFuzzCase(const std::uint8_t *data, std::size_t size)
{
    ByteStream bytes(data, size);
    const auto pages = composer::recordPages();
    FuzzCase fuzzCase{pages[bytes.byte() % pages.size()], {}};
    fuzzCase.texts.reserve(fuzzCase.page->inputs.size());
    for (std::size_t i = 0; i < fuzzCase.page->inputs.size(); ++i)
        fuzzCase.texts.push_back(readText(bytes));
    return fuzzCase;
}

QByteArray encodeFuzzCase(std::size_t page, const std::vector<QString> &texts)
{
    QByteArray bytes(1, char(page));
    for (const QString &text : texts) {
        // Capped at 247 units so the length byte stays below 0xF8 and decodes as itself.
        const QStringView kept = QStringView(text).first(std::min<qsizetype>(text.size(), kFirstLongLength - 1));
        bytes += char(kept.size());
        for (QChar c : kept) {
            bytes += char(c.unicode() & 0xFF);
            bytes += char(c.unicode() >> 8);
        }
    }
    return bytes;
}
