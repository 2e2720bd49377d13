#pragma once

#include "RecordSource.h"

#include <QString>

#include <string>

namespace sheets {
class WorkbookReader;
}

// The rows of one sheet of a workbook as records: the first row that holds
// anything is the header, empty rows are skipped, and a row's empty cells at
// its end are no fields. Messages name a cell as Excel does: Weapon!C7.
class WorkbookRecords : public RecordSource {
public:
    // Reads the sheet that `reader` has selected, called `sheetName`.
    WorkbookRecords(sheets::WorkbookReader &reader, const QString &sheetName);

    Status next() override;
    QString fieldProblem(qsizetype index) const override;
    QString place(qsizetype column) const override;

private:
    sheets::WorkbookReader &m_reader;
    QString m_sheet; // as a cell reference writes it
    std::string m_text; // the row's fields in UTF-8, back to back
};
