#include "CellText.h"

#include "Cell.h"
#include "NumberText.h"
#include "WorkbookReader.h"

namespace sheets {

void CellText::append(QStringView more)
{
    if (tooLong)
        return;
    if (text.size() + more.size() > WorkbookReader::kMaxCellText) {
        tooLong = true;
        text.clear();
        return;
    }
    text.append(more);
}

void CellText::fill(Cell *cell) const
{
    if (tooLong)
        cell->problem = QStringLiteral("longer than %1 characters, the most a cell holds")
                            .arg(NumberText::grouped(WorkbookReader::kMaxCellText));
    else
        cell->text = text;
}

void CellText::clear()
{
    text.resize(0);
    tooLong = false;
}

} // namespace sheets
