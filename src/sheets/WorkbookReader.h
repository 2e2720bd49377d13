#pragma once

#include "Cell.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace sheets {

// Reads the rows of one sheet of an .xlsx or .ods workbook at a time,
// streaming: a sheet is never held whole in memory. open() picks the reader
// by the file's content, not its name.
class WorkbookReader {
    Q_DECLARE_TR_FUNCTIONS(WorkbookReader)

public:
    // Whatever a file says, its parts together are not expanded beyond this.
    // Nothing is held whole, so the bound is on time: LibreOffice writes
    // 300 MB of content.xml for 100,000 rows of 31 cells.
    static constexpr qint64 kMaxExpandedSize = qint64(1024) * 1024 * 1024;
    // The most rows and columns a sheet has in either program.
    static constexpr qint64 kMaxRows = 1048576;
    static constexpr qsizetype kMaxColumns = 16384;
    // The most characters a cell holds in Excel.
    static constexpr qsizetype kMaxCellText = 32767;
    // The most cells one sheet hands out, counted over its rows: a bound on
    // what repeated rows and columns can make of a small file.
    static constexpr qint64 kMaxSheetCells = qint64(1) << 25;

    enum class Status { Row, End, Error };

    // How many bytes at a file's start hasWorkbookSignature() looks at.
    static constexpr qsizetype kSignatureSize = 8;
    // Whether a file that starts with `start` (its first kSignatureSize
    // bytes, or all of a shorter file) is a workbook rather than text: a zip
    // archive (.xlsx, .ods) or an OLE compound file (an old .xls, or a
    // workbook saved with a password), which open() reads or explains.
    static bool hasWorkbookSignature(QByteArrayView start);

    // Opens an .xlsx or .ods; on failure returns null with *error saying why
    // (an old .xls, a workbook protected by a password, a damaged zip, no
    // sheets, parts too large to expand).
    static std::unique_ptr<WorkbookReader> open(const QString &path, QString *error);
    virtual ~WorkbookReader();
    WorkbookReader(const WorkbookReader &) = delete;
    WorkbookReader &operator=(const WorkbookReader &) = delete;

    // In the workbook's order.
    const QStringList &sheetNames() const { return m_sheetNames; }
    // Starts reading that sheet from its first row.
    bool selectSheet(qsizetype index, QString *error);
    // The next row that holds at least one non-empty cell.
    Status next();
    // 1-based, as the spreadsheet shows it.
    qint64 row() const { return m_row; }
    // Up to and including the row's last non-empty cell.
    qsizetype cellCount() const { return m_cellCount; }
    // 0-based; a column at or past cellCount() is an empty cell.
    const Cell &cell(qsizetype column) const;
    // After Status::Error or a failed selectSheet().
    const QString &errorString() const { return m_error; }

    // cellName(7, 2) == "C7".
    static QString cellName(qint64 row, qsizetype column);

protected:
    WorkbookReader() = default;

    virtual bool startSheet(qsizetype index) = 0;
    virtual Status readRow() = 0;

    // Why a workbook saved with a password is not read.
    static QString protectedByPassword();
    // The problems both formats meet in a sheet, worded once.
    static QString rowBeyondLastRow(qint64 row);
    static QString cellBeyondLastColumn(qint64 row);
    static QString numberCellHolding(const QString &value);
    static QString trueOrFalseCellHolding(const QString &value);
    static QString dateCell();
    static QString errorValue(const QString &shown);

    // The row being read: clears it and numbers it.
    void beginRow(qint64 row);
    // The cell at column of the row being read, empty, to be filled in.
    Cell &cellAt(qsizetype column);
    // The same cells again, one row further down (a repeated row).
    void repeatRow();
    // Drops trailing empty cells; true when the row holds any.
    bool endRow();
    Status fail(const QString &what);

    QStringList m_sheetNames;
    QString m_error;

private:
    std::vector<Cell> m_cells;
    qsizetype m_cellCount = 0;
    qsizetype m_usedCells = 0;
    qint64 m_row = 0;
    qint64 m_sheetCells = 0;
    bool m_sheetSelected = false;
};

} // namespace sheets
