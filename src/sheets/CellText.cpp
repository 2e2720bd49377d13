#include "CellText.h"

#include "Cell.h"
#include "NumberText.h"
#include "WorkbookReader.h"

namespace sheets {

void CellText::append(QByteArrayView more)
{
    if (tooLong)
        return;
    constexpr qsizetype kLimit = WorkbookReader::kMaxCellText;
    const qsizetype bytes = qsizetype(m_utf8.size()) + more.size();
    if (bytes > kLimit) {
        // A UTF-16 unit takes one to three bytes of UTF-8 (two of them four):
        // only a text of more bytes than the limit has its units counted, and
        // one of three times more is too long whatever it holds.
        if (bytes <= 3 * kLimit)
            m_units = (m_units < 0 ? Utf8Text::utf16Length(utf8()) : m_units) + Utf8Text::utf16Length(more);
        if (bytes > 3 * kLimit || m_units > kLimit) {
            tooLong = true;
            m_utf8.clear();
            return;
        }
    }
    m_utf8.append(more.data(), size_t(more.size()));
}

void CellText::fill(Cell *cell) const
{
    if (tooLong)
        cell->problem = tooLongProblem();
    else
        cell->text.assign(utf8());
}

QString CellText::tooLongProblem()
{
    return tr("longer than %1 characters, the most a cell holds")
        .arg(NumberText::grouped(WorkbookReader::kMaxCellText));
}

void CellText::clear()
{
    m_utf8.clear();
    tooLong = false;
    m_units = -1;
}

} // namespace sheets
