#pragma once

#include <QByteArrayView>
#include <QString>

#include <string>

namespace sheets {

// A cell's text as the workbook's XML holds it, in UTF-8: the statements
// are composed from these bytes as they stand, and the text is widened to
// a QString only where one is asked for.
class Utf8Text {
public:
    Utf8Text() = default;

    QByteArrayView utf8() const { return QByteArrayView(m_utf8.data(), qsizetype(m_utf8.size())); }
    bool isEmpty() const { return m_utf8.empty(); }
    // Its length in UTF-16 code units, the characters a spreadsheet counts.
    qsizetype size() const;

    QString toString() const { return QString::fromUtf8(utf8()); }
    operator QString() const { return toString(); }

    // These bytes, which must be UTF-8, in place of the text; the memory is
    // kept from text to text.
    void assign(QByteArrayView utf8) { m_utf8.assign(utf8.data(), size_t(utf8.size())); }
    void clear() { m_utf8.clear(); }

    friend bool operator==(const Utf8Text &text, const QString &other) { return text.toString() == other; }
    friend bool operator==(const Utf8Text &text, const Utf8Text &other) { return text.m_utf8 == other.m_utf8; }

    // The UTF-16 code units that the UTF-8 bytes utf8 make.
    static qsizetype utf16Length(QByteArrayView utf8);

private:
    std::string m_utf8;
};

} // namespace sheets
