#pragma once

#include "XmlParser.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <vector>

class XmlPart;

// Of an .xlsx workbook's styles, only which cell styles show numbers as
// dates or times: the number a date cell holds is no text a user typed.
class XlsxStyles {
public:
    // Reads the styles part of that name (styles.xml) with part.
    bool read(XmlPart &part, const QString &name, QString *error);
    // Whether the cell style of this index (a cell's s="...") is a date or
    // time format.
    bool isDate(qsizetype styleIndex) const;

    // Excel's built-in formats 14 to 22 and 45 to 47 are dates and times.
    static bool isBuiltInDateFormat(qint64 formatId);
    // Whether a number format code shows a date or time: d, m, y, h or s
    // outside quotes, brackets and escapes, or an elapsed time ([h], [mm]).
    static bool isDateFormatCode(QStringView code);

private:
    // What XmlParser tells of the styles part.
    friend class XmlParser;
    void startElement(XmlName name, const XmlAttributes &attributes);
    void endElement(XmlName name);

    std::vector<bool> m_dateStyles;

    // While the part is read: whether each custom number format is a date,
    // and each cell style's number format.
    QHash<qint64, bool> m_customDates;
    std::vector<qint64> m_styleFormats;
    // numFmt and xf elements count only in numFmts and cellXfs: the
    // differential formats (dxfs) of conditional formatting have their own.
    bool m_inFormats = false;
    bool m_inCellStyles = false;
};
