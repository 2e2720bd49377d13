#include "Quoting.h"

#include <algorithm>

namespace composer {

qsizetype quotedLength(QStringView text)
{
    const char16_t *begin = text.utf16();
    return text.size() + 2 + std::count_if(begin, begin + text.size(), quoting::isEscaped);
}

QString QuoteValue(QStringView text)
{
    QString quoted(quotedLength(text), Qt::Uninitialized);
    const char16_t *begin = text.utf16();
    writeQuotedUnits(reinterpret_cast<char16_t *>(quoted.data()), begin, begin + text.size());
    return quoted;
}

} // namespace composer
