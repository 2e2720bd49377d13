#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <csv.h>

#include <string>
#include <vector>

class QIODevice;

// Reads the records of one CSV file (RFC 4180, strictly) from a device, one
// at a time, so that a file of any length takes the memory of its longest
// line. The delimiter (comma, semicolon or tab) is the one the header line
// uses most; a UTF-8 byte-order mark, CR before LF and blank lines are
// skipped. Fields are handed out as the file's bytes, unchanged otherwise:
// no blanks are trimmed. Lines with a quote are parsed by libcsv; a line
// without one is split at the delimiter, which yields the same fields.
class CsvReader {
    struct FieldSpan {
        qsizetype begin;
        qsizetype end;
    };

public:
    enum class Status {
        Record, // a record was read
        End, // the file is done
        SyntaxError, // see syntaxError(); the rest of the file cannot be read
        ReadError, // see QIODevice::errorString()
    };

    explicit CsvReader(QIODevice *device);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    Status next();

    qsizetype fieldCount() const { return m_fieldCount; }
    // Valid until next() is called again.
    QByteArrayView field(qsizetype index) const
    {
        const FieldSpan &span = m_fieldSpans[std::size_t(index)];
        return QByteArrayView(m_recordData + span.begin, span.end - span.begin);
    }
    // The line on which the record just read, or the faulty one, begins.
    qint64 line() const { return m_recordLine; }
    // After SyntaxError: what is wrong, and which field (from 0) holds it.
    const QString &syntaxError() const { return m_syntaxError; }
    qsizetype syntaxErrorField() const { return m_syntaxErrorField; }

private:
    enum class LineStatus { Line, End, Error };
    LineStatus readLine(QByteArrayView &line);
    bool parse(QByteArrayView bytes);
    void detectDelimiter(QByteArrayView headerLine);
    void splitAtDelimiters(QByteArrayView line);
    void addField(qsizetype begin, qsizetype end);
    Status failSyntax(const QString &what, qint64 line);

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

    // Where each field of the current record lies, from m_recordData: in
    // m_parsedFields for a record that went through libcsv, in m_buffer for
    // one split directly.
    const char *m_recordData = nullptr;
    std::vector<FieldSpan> m_fieldSpans; // the first m_fieldCount are the record's
    qsizetype m_fieldCount = 0;
    std::string m_parsedFields; // the fields libcsv handed out, back to back
    bool m_recordDone = false;
    bool m_recordOpen = false; // a quoted field runs on into the next line
    qint64 m_lineNumber = 0;
    qint64 m_recordLine = 0;
    QString m_syntaxError;
    qsizetype m_syntaxErrorField = 0;
};
