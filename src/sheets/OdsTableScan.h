#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class ZipArchive;

// Finds the names of an .ods's sheets in content.xml without reading the
// whole part as XML: the sheets' rows are most of it (300 MB for 100,000
// rows of 31 cells), and tokenising them twice, once for the names and once
// for the rows, doubled the time a workbook takes. Every '<' outside
// comments, CDATA and processing instructions starts markup, so the start
// and end tags of the sheets (table:table) are found by a search for '<';
// the attributes of those tags are read by XmlParser, in the root element's
// namespaces.
class OdsTableScan {
    Q_DECLARE_TR_FUNCTIONS(OdsTableScan)

public:
    enum class Result {
        Found,
        Unsupported, // not UTF-8, or the table namespace not declared on the root: read it as XML
        Failed, // *error says why
    };

    OdsTableScan(ZipArchive &archive, const QString &part);
    Result scan(QStringList *names, QString *error);

private:
    // Makes at least count bytes from m_at available; false at the part's end.
    bool need(qsizetype count);
    // The position of what in the buffer at or after from, reading on as
    // needed; -1 at the part's end.
    qsizetype find(QByteArrayView what, qsizetype from);
    // Moves m_at on to the next '<'; false at the part's end.
    bool skipToMarkup();
    // Whether the tag at m_at names the table element (m_tableTag) at this
    // offset, past "<" or "</".
    bool isTableTag(qsizetype offset);
    // The end of the tag starting at m_at (past its '>'), quotes respected;
    // -1 with the error set.
    qsizetype tagEnd();
    bool rootNamespaces(QByteArrayView rootTag);
    bool tableName(QByteArrayView tag, QString *name);
    Result fail(const QString &what);

    ZipArchive &m_archive;
    QString m_part;
    QByteArray m_buffer;
    qsizetype m_at = 0;
    bool m_ended = false;
    QString *m_error = nullptr;

    QByteArray m_rootTag;
    QByteArray m_rootName;
    QByteArray m_tableTag; // "table:table", or the prefix the root chose
};
