#pragma once

#include "CellText.h"
#include "ZipWorkbook.h"

namespace sheets {

// An OpenDocument spreadsheet (.ods, as LibreOffice writes it): the sheets
// of content.xml, with their repeated rows and columns. A run of empty
// repeated rows or columns is stepped over at once, however long.
class OdsReader : public ZipWorkbook {
public:
    explicit OdsReader(std::unique_ptr<ZipArchive> archive);
    ~OdsReader() override;

protected:
    bool readStructure(QString *error) override;
    bool startSheet(qsizetype index) override;
    Status readRow() override;

private:
    struct Text : CellText {
        bool lastWasSpace = false;
        void append(QStringView more);
        void appendCollapsed(QStringView characters);
    };

    Status readCells(qint64 row);
    bool readCell(qint64 *column, qint64 row);
    bool readParagraph(Text *text);

    qint64 m_nextRow = 1;
    qint64 m_repeatsLeft = 0;
};

} // namespace sheets
