#pragma once

#include "RecordSource.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

#include <csv.h>

#include <string>
#include <vector>

class QIODevice;

// Reads the records of one CSV file (RFC 4180, strictly) from a device, one
// at a time, so that a file of any length takes the memory of its longest
// line. The delimiter is the one a first line "sep=X" names, as Excel writes
// it, or else the one of comma, semicolon and tab that the header line uses
// most; a UTF-8 byte-order mark, CR before LF and blank lines are skipped. Fields are handed out as the file's bytes,
// unchanged otherwise: no blanks are trimmed. Lines with a quote are parsed by libcsv; a line without one is split at
// the delimiter, which yields the same fields.
class CsvReader : public RecordSource {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)

public:
    explicit CsvReader(QIODevice *device);
    ~CsvReader() override;
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    Status next() override;
    // The line on which the record just read begins: a record may span
    // lines where a quoted field holds a line break.
    QString place(qsizetype) const override { return QString::number(m_recordLine); }

private:
    enum class LineStatus { Line, End, Error };
    LineStatus readLine(QByteArrayView &line);
    bool parse(QByteArrayView bytes);
    void detectDelimiter(QByteArrayView headerLine);
    void setDelimiter(char delimiter);
    void splitAtDelimiters(QByteArrayView line);
    void addField(qsizetype begin, qsizetype end);
    Status failSyntax(const QString &what, qint64 line);
    Status failRead();

    static void onField(void *data, size_t length, void *reader);
    static void onRecordEnd(int terminator, void *reader);

    QIODevice *m_device;
    csv_parser m_parser;
    QByteArray m_buffer; // bytes read but not yet handed to the parser
    qsizetype m_bufferStart = 0;
    bool m_deviceDone = false;
    bool m_atStart = true;
    bool m_finished = false;

    char m_delimiter = ',';

    // A record's fields lie in m_parsedFields where it went through libcsv,
    // in m_buffer where it was split directly.
    std::string m_parsedFields; // the fields libcsv handed out, back to back
    bool m_recordDone = false;
    bool m_recordOpen = false; // a quoted field runs on into the next line
    qint64 m_lineNumber = 0;
    qint64 m_recordLine = 0;
};
