#pragma once

#include "CellText.h"
#include "XlsxStyles.h"
#include "ZipWorkbook.h"

#include <QHash>

namespace sheets {

// An Office Open XML workbook (.xlsx, as Excel, LibreOffice and openpyxl
// write it). The workbook part and every other part are found through the
// package's relationships, whose targets may be relative or absolute. Shared
// strings are held in memory; of the styles, only which are dates.
class XlsxReader : public ZipWorkbook {
public:
    explicit XlsxReader(std::unique_ptr<ZipArchive> archive);
    ~XlsxReader() override;

protected:
    bool readStructure(QString *error) override;
    bool startSheet(qsizetype index) override;
    Status readRow() override;

private:
    struct Relationship {
        QString type;
        QString target; // a part name, resolved
    };
    bool readRelationships(const QString &sourcePart, QHash<QString, Relationship> *relationships, QString *error);
    bool readWorkbook(const QString &workbookPart, const QHash<QString, Relationship> &relationships, QString *error);
    bool readSharedStrings();
    bool readStyles();
    bool readCell(qsizetype column);
    bool readElementText(CellText *text);
    bool readRichText(CellText *text);
    void setCell(qsizetype column, QStringView type, qsizetype style, const CellText &value, const CellText &inlineText,
        bool hasFormula);
    bool failPart();

    QStringList m_sheetParts;
    QString m_sharedStringsPart;
    QString m_stylesPart;
    bool m_extrasRead = false;
    std::vector<CellText> m_sharedStrings;
    XlsxStyles m_styles;
    CellText m_value; // the cell being read: its <v>
    CellText m_inlineText; // and its <is>

    bool m_inSheetData = false;
    qint64 m_lastRow = 0;
};

} // namespace sheets
