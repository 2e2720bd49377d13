#pragma once

#include "CellText.h"
#include "SharedStrings.h"
#include "XlsxStyles.h"
#include "XmlParser.h"
#include "ZipWorkbook.h"

#include <QCoreApplication>
#include <QHash>

namespace sheets {

// An Office Open XML workbook (.xlsx, as Excel, LibreOffice and openpyxl
// write it). The workbook part and every other part are found through the
// package's relationships, whose targets may be relative or absolute. Shared
// strings are kept by SharedStrings, in temporary files past a small size;
// of the styles, only which are dates.
//
// The shared strings and the sheet are read by the reader itself, as the
// parser meets their elements: where it stands is m_place.
class XlsxReader : public ZipWorkbook {
    Q_DECLARE_TR_FUNCTIONS(XlsxReader)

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
    enum class Place {
        SharedStrings, // before, between or after the string items (<si>)
        BeforeSheetData,
        SheetData, // between the rows
        Row, // between the cells
        Cell, // between the cell's children
        Value, // in a cell's <v>
        RichText, // in a string item (<si>, <is>) or one of its runs (<r>)
        Text, // in a string item's <t>
    };
    enum class CellType { Number, SharedString, InlineString, FormulaString, Boolean, Error, Date };

    bool readRelationships(const QString &sourcePart, QHash<QString, Relationship> *relationships, QString *error);
    bool readWorkbook(const QString &workbookPart, const QHash<QString, Relationship> &relationships, QString *error);
    bool readSharedStrings();
    bool readStyles();

    // What XmlParser tells of the part being read.
    friend class ::XmlParser;
    void startElement(XmlName name, const XmlAttributes &attributes);
    void endElement(XmlName name);
    void characters(QByteArrayView text);
    void startRow(const XmlAttributes &attributes);
    void startCell(const XmlAttributes &attributes);
    // The string item or cell whose rich text has just ended.
    void endRichText();
    void setCell();

    QStringList m_sheetParts;
    QString m_sharedStringsPart;
    QString m_stylesPart;
    bool m_extrasRead = false;
    SharedStrings m_sharedStrings;
    XlsxStyles m_styles;

    Place m_place = Place::BeforeSheetData;
    qint64 m_richDepth = 0; // the string item and its runs open around the parser
    Place m_richOwner = Place::SharedStrings; // where the string item stands: in the shared strings or a cell
    qint64 m_lastRow = 0;

    // The cell being read: where, its kind and style, its <v> and its <is>.
    qsizetype m_column = -1;
    CellType m_cellType = CellType::Number;
    qsizetype m_style = -1;
    bool m_hasFormula = false;
    CellText m_value;
    CellText m_richText;
};

} // namespace sheets
