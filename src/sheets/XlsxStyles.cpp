/*
 * Works out, for each cell style of an .xlsx styles part, whether it shows numbers as dates or
 * times. While the part is parsed, startElement() records whether each custom number format is a
 * date, keyed by id, and each <xf>'s numFmtId in order. read() then joins the two into
 * m_dateStyles, with a custom format taking precedence over the built-in ranges. Because the join
 * waits until the part has ended, it does not matter whether numFmts comes before or after
 * cellXfs.
 */
#include "XlsxStyles.h"

#include "NumberText.h"
#include "XmlPart.h"

namespace {

bool isDateLetter(QChar c)
{
    switch (c.toLower().unicode()) {
    case u'd':
    case u'm':
    case u'y':
    case u'h':
    case u's':
        return true;
    default:
        return false;
    }
}

// A number format's id; 0 (General) for anything else.
qint64 wholeNumber(QByteArrayView text)
{
    bool ok = false;
    const qint64 value = NumberText::integer(text, &ok);
    // An id that is missing or not an integer becomes 0, General, which is never a date.
    return ok ? value : 0;
}

} // namespace

bool XlsxStyles::read(XmlPart &part, const QString &name, QString *error)
{
    // All gathering state is cleared first, so that reading a second styles part starts fresh.
    m_customDates.clear();
    m_styleFormats.clear();
    m_inFormats = false;
    m_inCellStyles = false;
    if (!part.open(name, *this, error))
        return false;
    if (part.read() != XmlPart::Status::Ended) {
        *error = part.errorString();
        return false;
    }
    m_dateStyles.clear();
    // For example, an xf with numFmtId 14 is built in and a date; one with 164 whose custom code
    // is "0.00" is not; one with 164 coded "yyyy-mm-dd" is.
    for (qint64 id : m_styleFormats) {
        const auto custom = m_customDates.constFind(id);
        m_dateStyles.push_back(custom != m_customDates.cend() ? *custom : isBuiltInDateFormat(id));
    }
    return true;
}

void XlsxStyles::startElement(XmlName name, const XmlAttributes &attributes)
{
    if (name.localIs("cellXfs")) {
        m_inCellStyles = true;
    } else if (name.localIs("numFmts")) {
        m_inFormats = true;
    } else if (name.localIs("numFmt") && m_inFormats) {
        // A repeated numFmtId replaces the earlier entry.
        m_customDates.insert(wholeNumber(attributes.value("numFmtId")),
            isDateFormatCode(QString::fromUtf8(attributes.value("formatCode"))));
    } else if (name.localIs("xf") && m_inCellStyles) {
        m_styleFormats.push_back(wholeNumber(attributes.value("numFmtId")));
    }
}

void XlsxStyles::endElement(XmlName name)
{
    if (name.localIs("cellXfs"))
        m_inCellStyles = false;
    else if (name.localIs("numFmts"))
        m_inFormats = false;
}

bool XlsxStyles::isDate(qsizetype styleIndex) const
{
    // -1, the index given to a cell without a number style, and indices past the last cell style
    // are never dates.
    return styleIndex >= 0 && size_t(styleIndex) < m_dateStyles.size() && m_dateStyles[size_t(styleIndex)];
}

bool XlsxStyles::isBuiltInDateFormat(qint64 formatId)
{
    return (formatId >= 14 && formatId <= 22) || (formatId >= 45 && formatId <= 47);
}

bool XlsxStyles::isDateFormatCode(QStringView code)
{
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        // Quoted literals are skipped whole, so "0.00\"m\"" is no date; an unclosed quote or
        // bracket means no date.
        if (c == u'"') {
            const qsizetype close = code.indexOf(u'"', i + 1);
            if (close < 0)
                return false;
            i = close;
        } else if (c == u'[') {
            const qsizetype close = code.indexOf(u']', i + 1);
            if (close < 0)
                return false;
            // [h], [mm], [ss]: an elapsed time; [Red], [$-409], [>100]: not a date.
            const QStringView inside = code.sliced(i + 1, close - i - 1);
            // A bracket counts as elapsed time only when every letter inside it is the same one of
            // h, m or s: "[mm]" is elapsed, but "[hm]" and "[Red]" are not.
            bool elapsed = !inside.isEmpty();
            for (QChar letter : inside)
                elapsed = elapsed && letter.toLower() == inside.front().toLower()
                    && QStringView(u"hms").contains(letter.toLower());
            if (elapsed)
                return true;
            i = close;
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i; // the next character is shown as it is, or only its width counts
        } else if (isDateLetter(c)) {
            return true;
        }
    }
    return false;
}
