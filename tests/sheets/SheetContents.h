#pragma once

#include "QStringPrinter.h"
#include "WorkbookReader.h"

#include <QString>

#include <ostream>
#include <vector>

namespace sheets {
// Lets GoogleTest print a cell's text as it prints a QString.
inline void PrintTo(const Utf8Text &text, std::ostream *os)
{
    ::PrintTo(text.toString(), os);
}
} // namespace sheets

// A checked-in workbook of fixtures/ (see make-fixtures.sh there).
QString fixturePath(const char *name);

struct SheetRow {
    qint64 row = 0;
    std::vector<sheets::Cell> cells;
};

// A sheet read whole, for the tests' comparisons: its rows (the cells of
// its first million), and the error that stopped the reading, if any (at
// open, select or a row).
struct SheetContents {
    QStringList sheetNames;
    std::vector<SheetRow> rows;
    QString error;

    // The texts of the row of this number, or an empty list.
    QStringList texts(qint64 row) const;
    // The row whose first cell's text is firstText, or null.
    const SheetRow *rowStartingWith(const QString &firstText) const;
};

SheetContents readSheet(const QString &path, const QString &sheetName = {});
