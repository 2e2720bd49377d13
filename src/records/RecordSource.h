#pragma once

#include <QByteArrayView>
#include <QString>

#include <vector>

// The records of one file, handed out one at a time, each as fields of UTF-8
// text: the rows of a CSV file or of a workbook's sheet. The first record is
// the header. Fields stay valid until next() is called again.
class RecordSource {
public:
    enum class Status {
        Record, // a record was read
        End, // the file is done
        Error, // see failure(); the rest of the file cannot be read
    };

    // Why the file could not be read on: what is wrong, where (as place()
    // says it; empty when the whole file is to blame) and the field that holds
    // the fault, if one does.
    struct Failure {
        QString place;
        qsizetype column = -1;
        QString what;
    };

    virtual ~RecordSource() = default;

    virtual Status next() = 0;

    qsizetype fieldCount() const { return m_fieldCount; }
    QByteArrayView field(qsizetype index) const
    {
        const FieldSpan &span = m_fieldSpans[std::size_t(index)];
        return QByteArrayView(m_recordData + span.begin, span.end - span.begin);
    }
    // Whether some field of the record holds no text a user could have
    // typed (an error value, a date), and why field `index` does; empty for
    // a usable field.
    bool recordHasProblems() const { return m_recordHasProblems; }
    virtual QString fieldProblem(qsizetype) const { return {}; }
    // Whether a record shorter than the header stands for empty cells, as in
    // a sheet, whose empty cells at a row's end are no fields; in a CSV file
    // it has lost its last fields.
    bool shortRecordsAreEmptyCells() const { return m_shortRecordsAreEmptyCells; }
    // Where field `column` of the record just read stands, as a message
    // names it: "12" for a line of a CSV file, "Weapon!C7" for a cell.
    virtual QString place(qsizetype column) const = 0;

    const Failure &failure() const { return m_failure; }

protected:
    struct FieldSpan {
        qsizetype begin;
        qsizetype end;
    };

    Status fail(const QString &place, qsizetype column, const QString &what)
    {
        m_failure = {place, column, what};
        return Status::Error;
    }

    // Where each field of the current record lies, from m_recordData; the
    // first m_fieldCount spans are the record's.
    const char *m_recordData = nullptr;
    std::vector<FieldSpan> m_fieldSpans;
    qsizetype m_fieldCount = 0;
    bool m_recordHasProblems = false;
    bool m_shortRecordsAreEmptyCells = false;

private:
    Failure m_failure;
};
