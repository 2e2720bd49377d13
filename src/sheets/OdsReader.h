#pragma once

#include "Cell.h"
#include "CellText.h"
#include "XmlParser.h"
#include "ZipWorkbook.h"

#include <QCoreApplication>

namespace sheets {

// An OpenDocument spreadsheet (.ods, as LibreOffice writes it): the sheets
// of content.xml, with their repeated rows and columns. A run of empty
// repeated rows or columns is stepped over at once, however long.
//
// The sheet is read by the reader itself, as the parser meets its
// elements: where it stands is m_place.
class OdsReader : public ZipWorkbook {
    Q_DECLARE_TR_FUNCTIONS(OdsReader)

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
        void append(QByteArrayView more);
        void appendCollapsed(QByteArrayView characters);
    };
    enum class Place {
        Seeking, // before the sheet's table
        Sheet, // between its rows
        Row, // between a row's cells
        Cell, // between a cell's children
        Paragraph, // in a paragraph of a cell (text:p, text:h)
    };
    // What a cell's attributes say it holds.
    enum class Kind { Text, Error, Value };

    bool contentIsEncrypted();

    // What XmlParser tells of the part being read.
    friend class ::XmlParser;
    void startElement(XmlName name, const XmlAttributes &attributes);
    void endElement(XmlName name);
    void characters(QByteArrayView text);
    void startRow(const XmlAttributes &attributes);
    void finishRow();
    void startCell(const XmlAttributes &attributes);
    void finishCell();
    void startInParagraph(XmlName name, const XmlAttributes &attributes);

    Place m_place = Place::Seeking;
    qsizetype m_tablesToPass = 0; // while seeking: the sheets before the one selected
    bool m_sheetFound = false;

    qint64 m_nextRow = 1;
    qint64 m_repeatsLeft = 0;
    qint64 m_row = 0; // the row being read
    qint64 m_rowRepeat = 1;
    qint64 m_column = 0; // the next cell's column

    // The cell being read.
    qint64 m_cellRepeat = 1;
    Kind m_kind = Kind::Text;
    Cell m_value; // for Kind::Value, what its attributes say
    CellText m_stringValue; // its office:string-value
    Text m_text; // its paragraphs
    bool m_hasParagraph = false;
    qint64 m_paragraphDepth = 0;
};

} // namespace sheets
