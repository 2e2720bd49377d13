/*
 * Opens a workbook file and reads its sheets row by row for the subclass that knows the format.
 * open() turns away compound files and files with no zip signature, then hands the zip archive to
 * ZipWorkbook. Callers call selectSheet(), then next() until it returns something other than Row,
 * and read cells with cell(). The subclass's readRow() fills each row through beginRow(),
 * cellAt(), endRow() and repeatRow(), and reports failures through fail() and m_error.
 */
#include "WorkbookReader.h"

#include "CompoundFile.h"
#include "NumberText.h"
#include "ZipArchive.h"
#include "ZipWorkbook.h"

#include <QFile>

namespace sheets {

std::unique_ptr<WorkbookReader> WorkbookReader::open(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("cannot be opened: %1").arg(file.errorString());
        return nullptr;
    }
    // A compound file is either an encrypted workbook or an .xls, and both are refused with their
    // own message.
    const QByteArray start = file.read(kSignatureSize);
    if (CompoundFile::hasSignature(start)) {
        if (CompoundFile::kind(file) == CompoundFile::Kind::EncryptedWorkbook)
            *error = protectedByPassword();
        else
            *error = tr("an old Excel workbook (.xls), which cannot be read; save it as .xlsx");
        return nullptr;
    }
    if (!hasWorkbookSignature(start)) {
        *error = tr("neither an .xlsx nor an .ods workbook");
        return nullptr;
    }
    // The file is closed before ZipArchive opens the same path itself.
    file.close();

    auto archive = std::make_unique<ZipArchive>();
    if (!archive->open(path, kMaxExpandedSize, error))
        return nullptr;
    return ZipWorkbook::open(std::move(archive), error);
}

bool WorkbookReader::hasWorkbookSignature(QByteArrayView start)
{
    // A zip archive's first local header, or the end record of an empty one.
    return start.startsWith("PK\x03\x04") || start.startsWith("PK\x05\x06") || CompoundFile::hasSignature(start);
}

WorkbookReader::~WorkbookReader() = default;

QString WorkbookReader::protectedByPassword()
{
    return tr("a workbook protected by a password, which cannot be read; save a copy without the password");
}

QString WorkbookReader::rowBeyondLastRow(qint64 row)
{
    return tr("row %1 lies beyond a sheet's last row, %2").arg(row).arg(NumberText::grouped(kMaxRows));
}

QString WorkbookReader::cellBeyondLastColumn(qint64 row)
{
    return tr("row %1 has a cell beyond a sheet's last column, %2").arg(row).arg(cellName(row, kMaxColumns - 1));
}

QString WorkbookReader::numberCellHolding(const QString &value)
{
    return tr("a number cell holding \"%1\"").arg(value.left(40));
}

QString WorkbookReader::trueOrFalseCellHolding(const QString &value)
{
    return tr("a true-or-false cell holding \"%1\"").arg(value);
}

QString WorkbookReader::dateCell()
{
    return tr("a date; no input takes a date");
}

QString WorkbookReader::errorValue(const QString &shown)
{
    return tr("%1: an error value").arg(shown);
}

bool WorkbookReader::selectSheet(qsizetype index, QString *error)
{
    m_error.clear();
    m_row = 0;
    m_cellCount = 0;
    m_sheetCells = 0;
    m_sheetSelected = false;
    // The failure message counts sheets from 1, so index 0 is "sheet 1". A startSheet() that fails
    // is expected to have set m_error.
    if (index < 0 || index >= m_sheetNames.size()) {
        m_error = tr("the workbook has no sheet %1").arg(index + 1);
    } else if (startSheet(index)) {
        m_sheetSelected = true;
        return true;
    }
    *error = m_error;
    return false;
}

WorkbookReader::Status WorkbookReader::next()
{
    // A sheet deselected by an error keeps that error instead of the generic message.
    if (!m_sheetSelected)
        return m_error.isEmpty() ? fail(tr("no sheet is selected")) : Status::Error;
    const Status status = readRow();
    if (status == Status::Row) {
        m_sheetCells += m_cellCount;
        if (m_sheetCells > kMaxSheetCells)
            return fail(tr("the sheet holds more than %1 cells, more than a sheet may hold here")
                            .arg(NumberText::grouped(kMaxSheetCells)));
    }
    // After the sheet's end or an error, further calls fail until another sheet is selected.
    if (status != Status::Row)
        m_sheetSelected = false;
    return status;
}

const Cell &WorkbookReader::cell(qsizetype column) const
{
    static const Cell empty;
    // Columns past the row's last cell read as an empty cell, so callers may ask for any column.
    return column >= 0 && column < m_cellCount ? m_cells[size_t(column)] : empty;
}

QString WorkbookReader::cellName(qint64 row, qsizetype column)
{
    QString letters;
    // Bijective base 26: column 0 is "A", 25 is "Z", 26 is "AA". For column 27, rest 28 gives 'B',
    // then rest 1 gives 'A', so "AB".
    for (qsizetype rest = column + 1; rest > 0; rest = (rest - 1) / 26)
        letters.prepend(QChar(char16_t(u'A' + (rest - 1) % 26)));
    return letters + QString::number(row);
}

void WorkbookReader::beginRow(qint64 row)
{
    // Only the cells the last row used are cleared. Their memory is kept for the next row.
    for (qsizetype column = 0; column < m_usedCells; ++column) {
        Cell &cell = m_cells[size_t(column)];
        cell.text.clear();
        cell.problem.clear();
    }
    m_usedCells = 0;
    m_cellCount = 0;
    m_row = row;
}

Cell &WorkbookReader::cellAt(qsizetype column)
{
    if (size_t(column) >= m_cells.size())
        m_cells.resize(size_t(column) + 1);
    m_usedCells = std::max(m_usedCells, column + 1);
    // A damaged sheet may name a cell twice: the later one stands whole.
    Cell &cell = m_cells[size_t(column)];
    cell.text.clear();
    cell.problem.clear();
    return cell;
}

void WorkbookReader::repeatRow()
{
    // The cells just read stay as they are, and only the row number moves on by one.
    ++m_row;
}

bool WorkbookReader::endRow()
{
    m_cellCount = m_usedCells;
    // Trailing cells for which isEmpty() holds are not counted. A row with none left returns
    // false.
    while (m_cellCount > 0 && m_cells[size_t(m_cellCount - 1)].isEmpty())
        --m_cellCount;
    return m_cellCount > 0;
}

WorkbookReader::Status WorkbookReader::fail(const QString &what)
{
    m_error = what;
    m_sheetSelected = false;
    return Status::Error;
}

} // namespace sheets
