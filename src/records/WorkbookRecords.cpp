#include "WorkbookRecords.h"

#include "WorkbookReader.h"

namespace {

// A sheet's name as a cell reference writes it: in single quotes, doubled
// inside, unless it is letters, digits and underscores only.
QString referenceName(const QString &sheet)
{
    for (const QChar c : sheet) {
        if (!c.isLetterOrNumber() && c != u'_')
            return u'\'' + QString(sheet).replace(u'\'', u"''"_qs) + u'\'';
    }
    return sheet;
}

} // namespace

WorkbookRecords::WorkbookRecords(sheets::WorkbookReader &reader, const QString &sheetName)
    : m_reader(reader), m_sheet(referenceName(sheetName))
{
    m_shortRecordsAreEmptyCells = true;
}

RecordSource::Status WorkbookRecords::next()
{
    switch (m_reader.next()) {
    case sheets::WorkbookReader::Status::End:
        return Status::End;
    case sheets::WorkbookReader::Status::Error:
        return fail(m_sheet, -1, m_reader.errorString());
    case sheets::WorkbookReader::Status::Row:
        break;
    }
    m_fieldCount = m_reader.cellCount();
    m_fieldSpans.resize(std::size_t(m_fieldCount));
    m_text.clear();
    m_recordHasProblems = false;
    for (qsizetype column = 0; column < m_fieldCount; ++column) {
        const sheets::Cell &cell = m_reader.cell(column);
        const QByteArrayView text = cell.text.utf8();
        const qsizetype begin = qsizetype(m_text.size());
        m_text.append(text.data(), std::size_t(text.size()));
        m_fieldSpans[std::size_t(column)] = {begin, qsizetype(m_text.size())};
        m_recordHasProblems |= !cell.problem.isEmpty();
    }
    m_recordData = m_text.data();
    return Status::Record;
}

QString WorkbookRecords::fieldProblem(qsizetype index) const
{
    return m_reader.cell(index).problem;
}

QString WorkbookRecords::place(qsizetype column) const
{
    return m_sheet + u'!' + sheets::WorkbookReader::cellName(m_reader.row(), column);
}
