#pragma once

#include "InputRules.h"
#include "RecordPage.h"
#include "RecordSource.h"

#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>

#include <optional>
#include <vector>

class ProblemReport;
class QIODevice;

// Turns files of one record page's inputs (CSV files, workbook sheets) into
// that page's statements, one line each, in the files' order. The header
// names the columns by the inputs' names in any case; an input without a
// column keeps its declared default, as an untouched input in the window
// does. Every value is held to the window's rules; after the first error
// nothing more is written, but the files are still read to the end so that
// every problem is reported.
class RecordImport {
    Q_DECLARE_TR_FUNCTIONS(RecordImport)

public:
    // Without a page, the first file's header chooses it: the one page that
    // has an input of every name it holds.
    RecordImport(const composer::RecordPage *page, ProblemReport &problems, QIODevice *output);

    // Reads one file; `name` is what the messages call it.
    void importFile(const QString &name, RecordSource &source);

    const composer::RecordPage *page() const { return m_page; }
    qint64 statementCount() const { return m_statements; }

private:
    void setPage(const composer::RecordPage &page);
    // The page the header names, once it is known: the given one, or the one
    // its names fit; null (and reported) when there is none.
    const composer::RecordPage *pageOfHeader(const RecordSource &source, const QString &name);
    bool readHeader(const RecordSource &source, const QString &name);
    void importRecord(const RecordSource &source, const QString &name);
    // Holds the field just read for `input` to the input's rules.
    void checkField(const RecordSource &source, const QString &name, qsizetype column, std::size_t input);
    // Decodes a field into m_decoded; false if it is not UTF-8.
    bool decode(QByteArrayView field);
    // `length` is the text's length in UTF-16 units, as the window counts.
    void reportFault(const QString &place, std::size_t input, composer::InputFault fault, qsizetype length);
    // Writes the statements gathered so far.
    void flush();
    QString columnName(qsizetype column) const;

    const composer::RecordPage *m_page = nullptr;
    ProblemReport &m_problems;
    QIODevice *m_output;
    std::optional<composer::Utf8StatementWriter> m_writer;
    std::vector<std::size_t> m_columns; // the input that each column fills
    std::vector<QByteArray> m_defaults; // each input's default, in UTF-8
    // Each input's rules for the cells that pass plainly, as most do; the
    // others are judged in full.
    std::vector<composer::PlainText> m_plainTexts;
    // Each input's answer to isTrueOrFalse(), asked once for the page.
    std::vector<bool> m_trueOrFalse;
    // Each input's text for the current record, in UTF-8: a field of the
    // record, or the input's default.
    std::vector<QByteArrayView> m_values;
    // Reused from record to record: a file of any length costs no
    // allocations per record.
    QStringDecoder m_decoder;
    QString m_decoded; // a field that is not ASCII, for judging it
    QByteArray m_pending; // composed statements not yet written, a line each
    qint64 m_statements = 0;
};
