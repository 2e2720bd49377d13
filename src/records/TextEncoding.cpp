#include "TextEncoding.h"

#include <QByteArray>
#include <QIODevice>

namespace {

constexpr qsizetype kScanBlock = 64 * 1024;

// The bytes a UTF-8 sequence that begins with `lead` takes, or 0 for a
// continuation byte.
int sequenceLength(uchar lead)
{
    if (lead < 0x80)
        return 1;
    if (lead < 0xC0)
        return 0;
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
}

// Whether the device holds valid UTF-8 from where it stands to its end,
// read block by block; a sequence cut by a block's end is judged with the
// next block.
std::optional<bool> isUtf8ToTheEnd(QIODevice *device, QByteArray head)
{
    QByteArray block = std::move(head);
    for (;;) {
        const QByteArray more = device->read(kScanBlock);
        if (more.isEmpty() && !device->atEnd())
            return std::nullopt;
        block += more;
        qsizetype whole = block.size();
        if (!more.isEmpty() && whole > 0) {
            // Keep back a last sequence that may go on in the next block.
            qsizetype lead = whole - 1;
            while (lead > 0 && whole - lead < 4 && sequenceLength(uchar(block[lead])) == 0)
                --lead;
            if (sequenceLength(uchar(block[lead])) > whole - lead)
                whole = lead;
        }
        if (!QByteArrayView(block).first(whole).isValidUtf8())
            return false;
        if (more.isEmpty())
            return true;
        block.remove(0, whole);
    }
}

} // namespace

std::optional<EncodingChoice> encodingChoiceFromName(QStringView name)
{
    const QString lower = name.toString().toLower();
    if (lower == u"utf-8" || lower == u"utf8")
        return EncodingChoice::Utf8;
    if (lower == u"utf-16" || lower == u"utf16")
        return EncodingChoice::Utf16;
    if (lower == u"windows-1252" || lower == u"cp1252")
        return EncodingChoice::Windows1252;
    return std::nullopt;
}

QString encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return u"UTF-8"_qs;
    case TextEncoding::Utf16LE:
        return u"UTF-16LE"_qs;
    case TextEncoding::Utf16BE:
        return u"UTF-16BE"_qs;
    case TextEncoding::Windows1252:
        return u"Windows-1252"_qs;
    }
    return {};
}

std::optional<DetectedEncoding> detectEncoding(QIODevice *device, EncodingChoice choice)
{
    const QByteArray head = device->read(4);
    if (head.isEmpty() && !device->atEnd())
        return std::nullopt;
    const bool littleEndianMark = head.startsWith("\xFF\xFE");
    const bool bigEndianMark = head.startsWith("\xFE\xFF");

    DetectedEncoding detected;
    switch (choice) {
    case EncodingChoice::Utf8:
        break;
    case EncodingChoice::Windows1252:
        detected.encoding = TextEncoding::Windows1252;
        break;
    case EncodingChoice::Utf16:
        // Without a mark, the byte order Windows writes.
        detected.encoding = bigEndianMark ? TextEncoding::Utf16BE : TextEncoding::Utf16LE;
        break;
    case EncodingChoice::Detect:
        if (littleEndianMark || bigEndianMark) {
            detected.encoding = littleEndianMark ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        } else if (!head.startsWith("\xEF\xBB\xBF")) {
            const std::optional<bool> utf8 = isUtf8ToTheEnd(device, head);
            if (!utf8)
                return std::nullopt;
            if (!*utf8)
                detected = {TextEncoding::Windows1252, true};
        }
        break;
    }
    if (!device->seek(0))
        return std::nullopt;
    return detected;
}
