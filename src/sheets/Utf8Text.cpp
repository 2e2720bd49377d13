#include "Utf8Text.h"

namespace sheets {

qsizetype Utf8Text::size() const
{
    return utf16Length(utf8());
}

qsizetype Utf8Text::utf16Length(QByteArrayView utf8)
{
    // Every byte but a continuation byte starts a character; one of four
    // bytes (lead byte 0xF0 and above) is beyond the BMP, a surrogate pair.
    qsizetype units = 0;
    for (const char byte : utf8)
        units += (quint8(byte) & 0xC0) != 0x80 ? (quint8(byte) >= 0xF0 ? 2 : 1) : 0;
    return units;
}

} // namespace sheets
