/*
 * Reads .xlsx workbooks by reacting to the XML parser's events as a state machine. readStructure()
 * follows the package relationships to the workbook part, then the workbook's relationships to
 * each sheet and to the shared-strings and styles parts. On the first startSheet() the shared
 * strings and styles are read once, through the same m_part. Each sheet is then parsed with this
 * reader as the handler: m_place records where the parser stands, and the part is suspended at the
 * end of each row that holds a non-empty cell so that the row can be handed out. setCell() builds
 * each cell from what startCell() and characters() gathered.
 */
#include "XlsxReader.h"

#include "NumberText.h"
#include "ZipArchive.h"

#include <QUrl>

namespace sheets {

namespace {

QString partDirectory(const QString &part)
{
    // Keeps the trailing slash so that a name can be appended directly: "xl/workbook.xml" gives
    // "xl/", and a top-level name gives an empty string.
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships of part "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels".
QString relationshipsPart(const QString &sourcePart)
{
    // For the package itself sourcePart is empty: slash is -1, the folder and the file name are
    // both empty, and the result is "_rels/.rels".
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    return partDirectory(sourcePart) + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship's target as a part name: relative to its source's folder,
// or absolute ("/xl/worksheets/sheet1.xml", as openpyxl writes them).
QString resolveTarget(const QString &sourcePart, QByteArrayView target)
{
    // Targets are URIs, so percent escapes such as "%20" are decoded before the name is built; a
    // leading slash makes the target absolute, otherwise it is taken relative to the source's
    // folder.
    const QString decoded = QUrl::fromPercentEncoding(target.toByteArray());
    const QString path = decoded.startsWith(u'/') ? decoded : partDirectory(sourcePart) + decoded;
    QStringList segments;
    // SkipEmptyParts drops the leading slash of an absolute target and any doubled slashes; ".."
    // pops the previous segment, and one that would climb above the root is dropped. From
    // "xl/workbook.xml", "worksheets/../worksheets/./sheet1.xml" becomes
    // "xl/worksheets/sheet1.xml".
    for (const QString &segment : path.split(u'/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1StringView("..")) {
            if (!segments.isEmpty())
                segments.removeLast();
        } else if (segment != QLatin1StringView(".")) {
            segments.append(segment);
        }
    }
    return segments.join(u'/');
}

bool isAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// "C7" into column 2 and row 7; false for anything else or beyond a sheet's
// last row and column.
bool parseCellName(QByteArrayView name, qsizetype *column, qint64 *row)
{
    qsizetype at = 0;
    qsizetype letters = 0;
    while (at < name.size() && isAsciiLetter(name[at])) {
        // The letters form a bijective base-26 number, uppercased by clearing bit 0x20: "C" is 3
        // and "AA" is 1*26+1 = 27, so column 26 once the 1 is taken off. Checking after each
        // letter stops a long run of letters before it can overflow.
        letters = letters * 26 + ((name[at] & ~0x20) - 'A' + 1);
        if (letters > WorkbookReader::kMaxColumns)
            return false;
        ++at;
    }
    bool ok = false;
    // Whatever follows the letters must be the whole row number; a name with no letters, such as
    // "7", or with row 0 is rejected.
    const qint64 number = NumberText::integer(name.sliced(at), &ok);
    if (letters == 0 || !ok || number < 1 || number > WorkbookReader::kMaxRows)
        return false;
    *column = letters - 1;
    *row = number;
    return true;
}

QString text(QByteArrayView utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

XlsxReader::XlsxReader(std::unique_ptr<ZipArchive> archive) : ZipWorkbook(std::move(archive)) { }

XlsxReader::~XlsxReader() = default;

bool XlsxReader::readStructure(QString *error)
{
    // The package's relationships are in "_rels/.rels"; if none is of type officeDocument, the
    // usual "xl/workbook.xml" stands.
    QHash<QString, Relationship> packageRelationships;
    if (!readRelationships(QString(), &packageRelationships, error))
        return false;
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    for (const Relationship &relationship : std::as_const(packageRelationships)) {
        if (relationship.type.endsWith(QLatin1StringView("/officeDocument")))
            workbookPart = relationship.target;
    }
    QHash<QString, Relationship> workbookRelationships;
    if (!readRelationships(workbookPart, &workbookRelationships, error)
        || !readWorkbook(workbookPart, workbookRelationships, error))
        return false;

    // Defaults beside the workbook part, used when the workbook's relationships name no
    // shared-strings or styles part; readSharedStrings() and readStyles() still check that the
    // part exists.
    const QString directory = partDirectory(workbookPart);
    m_sharedStringsPart = directory + QStringLiteral("sharedStrings.xml");
    m_stylesPart = directory + QStringLiteral("styles.xml");
    for (const Relationship &relationship : std::as_const(workbookRelationships)) {
        if (relationship.type.endsWith(QLatin1StringView("/sharedStrings")))
            m_sharedStringsPart = relationship.target;
        else if (relationship.type.endsWith(QLatin1StringView("/styles")))
            m_stylesPart = relationship.target;
    }
    return true;
}

bool XlsxReader::readRelationships(
    const QString &sourcePart, QHash<QString, Relationship> *relationships, QString *error)
{
    // When the .rels part is absent the map is left as it is, and the caller's default part names
    // stand.
    const QString part = relationshipsPart(sourcePart);
    if (!m_archive->contains(part))
        return true; // a part without relationships; the usual names stand in
    // The visitor gets null attributes for an end tag, so only the start tags of Relationship
    // elements are read. External targets are not parts of the archive and are left out; a
    // repeated Id replaces the earlier entry, as QHash::insert does.
    return readElements(part, error, [&](XmlName name, const XmlAttributes *attributes) {
        if (!attributes || !name.localIs("Relationship"))
            return Visit::Next;
        if (attributes->value("TargetMode") != "External") {
            relationships->insert(text(attributes->value("Id")),
                {text(attributes->value("Type")), resolveTarget(sourcePart, attributes->value("Target"))});
        }
        return Visit::Next;
    });
}

bool XlsxReader::readWorkbook(
    const QString &workbookPart, const QHash<QString, Relationship> &relationships, QString *error)
{
    return readElements(workbookPart, error, [&](XmlName name, const XmlAttributes *attributes) {
        // The end of <sheets> stops the read, so the rest of the workbook part is never parsed.
        if (!attributes && name.localIs("sheets"))
            return Visit::Stop;
        if (!attributes || !name.localIs("sheet"))
            return Visit::Next;
        // The relationship's id is r:id, in the relationships namespace.
        QByteArrayView id;
        // The sheet's relationship id is the attribute whose local name is "id" in some namespace;
        // a plain id in no namespace is ignored, and sheetId never matches.
        attributes->forEach([&id](XmlName attribute, QByteArrayView value) {
            if (attribute.localIs("id") && !attribute.inNamespace({}))
                id = value;
        });
        const auto relationship = relationships.constFind(text(id));
        if (relationship == relationships.cend()) {
            *error = tr("%1: the sheet \"%2\" has no part").arg(workbookPart, text(attributes->value("name")));
            return Visit::Fail;
        }
        // Names and parts are appended together in document order, so the sheet at index i of
        // sheetNames() is read from m_sheetParts[i].
        m_sheetNames.append(text(attributes->value("name")));
        m_sheetParts.append(relationship->target);
        return Visit::Next;
    });
}

bool XlsxReader::readSharedStrings()
{
    if (!m_archive->contains(m_sharedStringsPart))
        return true; // openpyxl writes none: its strings are inline
    // The place and skip state are reset before opening because the parser reports to this reader;
    // the strings are read in one pass, since nothing in this place suspends the part.
    m_place = Place::SharedStrings;
    stopSkipping();
    if (!m_part.open(m_sharedStringsPart, *this, &m_error))
        return false;
    // Any status other than Ended makes the read fail with the part's error text.
    if (m_part.read() == XmlPart::Status::Ended)
        return true;
    m_error = m_part.errorString();
    return false;
}

bool XlsxReader::readStyles()
{
    if (!m_archive->contains(m_stylesPart))
        return true;
    // Read with the same m_part that the shared strings used; a workbook without styles leaves
    // every style index a non-date.
    return m_styles.read(m_part, m_stylesPart, &m_error);
}

bool XlsxReader::startSheet(qsizetype index)
{
    // The shared strings and styles are read when the first sheet is selected, not when the
    // workbook opens; m_extrasRead is set only when both succeed, so after a failure the next
    // selection reads them again.
    if (!m_extrasRead) {
        if (!readSharedStrings() || !readStyles())
            return false;
        m_extrasRead = true;
    }
    // Each sheet starts before <sheetData>, with no skip pending and with m_lastRow at 0 for
    // numbering rows that lack an r attribute.
    m_place = Place::BeforeSheetData;
    stopSkipping();
    m_lastRow = 0;
    return m_part.open(m_sheetParts[index], *this, &m_error);
}

WorkbookReader::Status XlsxReader::readRow()
{
    return readPartRow();
}

void XlsxReader::startElement(XmlName name, const XmlAttributes &attributes)
{
    // While an element is being skipped, nothing within it is looked at.
    if (skipsStart())
        return;
    switch (m_place) {
    case Place::SharedStrings:
        // Each <si> starts a string item; its <t> texts, across its runs, are gathered into
        // m_richText until its depth returns to 0.
        if (name.localIs("si")) {
            m_richText.clear();
            m_richDepth = 1;
            m_richOwner = Place::SharedStrings;
            m_place = Place::RichText;
        }
        return;
    case Place::BeforeSheetData:
        if (name.localIs("sheetData"))
            m_place = Place::SheetData;
        return;
    case Place::SheetData:
        // Rows count wherever they stand within the sheet data.
        if (name.localIs("row"))
            startRow(attributes);
        return;
    // Anything in a row other than a cell is skipped whole.
    case Place::Row:
        if (name.localIs("c"))
            startCell(attributes);
        else
            skipElement();
        return;
    // An <f> only marks that the cell has a formula; its text is skipped, and the saved result in
    // <v> is what is read.
    case Place::Cell:
        if (name.localIs("v")) {
            m_place = Place::Value;
        } else if (name.localIs("is")) {
            m_richDepth = 1;
            m_richOwner = Place::Cell;
            m_place = Place::RichText;
        } else {
            m_hasFormula = m_hasFormula || name.localIs("f");
            skipElement();
        }
        return;
    case Place::RichText:
        // Its <t>, or the <t> of each of its runs <r>; the phonetic runs
        // <rPh> are no part of the text.
        if (name.localIs("t"))
            m_place = Place::Text;
        else if (name.localIs("r"))
            ++m_richDepth;
        else
            skipElement();
        return;
    case Place::Value:
    case Place::Text:
        skipElement(); // an element within a text: no part of it
        return;
    }
}

void XlsxReader::endElement(XmlName name)
{
    // skipsEnd() takes the end tags of skipped elements, so the cases below see only the ends of
    // elements that startElement() let through.
    if (skipsEnd())
        return;
    switch (m_place) {
    case Place::SharedStrings:
        return;
    // Ends of elements before or between rows are ignored; the end of <sheetData> stops the part,
    // so nothing after it is parsed.
    case Place::BeforeSheetData:
    case Place::SheetData:
        if (name.localIs("sheetData"))
            m_part.stop();
        return;
    // Every other child of a row was skipped, so an end seen here is the row's own. A row with
    // only empty cells is not handed out, and reading goes on.
    case Place::Row:
        m_place = Place::SheetData;
        if (endRow())
            m_part.suspend(); // to hand out the row
        return;
    case Place::Cell:
        setCell();
        m_place = Place::Row;
        return;
    case Place::Value:
        m_place = Place::Cell;
        return;
    case Place::Text:
        m_place = Place::RichText;
        return;
    // The end of an <r> only undoes its increment; reaching 0 means the <si> or <is> itself has
    // closed.
    case Place::RichText:
        if (--m_richDepth == 0)
            endRichText();
        return;
    }
}

void XlsxReader::characters(QByteArrayView text)
{
    // Text within skipped elements, such as a formula's <f> or phonetic runs, is dropped.
    if (skipping())
        return;
    // Text may arrive in several pieces, and an item's runs each bring their own <t>, so both are
    // appended, never assigned.
    if (m_place == Place::Value)
        m_value.append(text);
    else if (m_place == Place::Text)
        m_richText.append(text);
}

void XlsxReader::startRow(const XmlAttributes &attributes)
{
    // A row without r follows the previous one; since m_lastRow starts at 0, a first such row is
    // row 1.
    qint64 row = m_lastRow + 1;
    const QByteArrayView number = attributes.value("r");
    if (!number.isEmpty()) {
        bool ok = false;
        row = NumberText::integer(number, &ok);
        // A number that is present but unparsable or below 1 aborts the sheet, naming the part and
        // the raw text.
        if (!ok || row < 1)
            return m_part.abort(tr("%1: a row numbered \"%2\"").arg(m_part.name(), text(number)));
    }
    if (row > kMaxRows)
        return m_part.abort(rowBeyondLastRow(row));
    m_lastRow = row;
    beginRow(row);
    // -1, so that a first cell without its own r lands in column 0.
    m_column = -1;
    m_place = Place::Row;
}

void XlsxReader::startCell(const XmlAttributes &attributes)
{
    QByteArrayView name;
    QByteArrayView type;
    QByteArrayView style;
    attributes.forEach([&](XmlName attribute, QByteArrayView value) {
        if (attribute.is("r"))
            name = value;
        else if (attribute.is("t"))
            type = value;
        else if (attribute.is("s"))
            style = value;
    });
    // Without r, a cell is the one right of the previous cell; with r, its column comes from the
    // name, and the name's row is parsed only to check it.
    if (name.isEmpty()) {
        ++m_column;
    } else {
        qint64 cellRow = 0;
        // The limit in the message is cellName(kMaxRows, kMaxColumns - 1), which is "XFD1048576".
        if (!parseCellName(name, &m_column, &cellRow))
            return m_part.abort(tr("%1: row %2 has a cell named \"%3\", beyond a sheet's last cell %4")
                                    .arg(m_part.name())
                                    .arg(m_lastRow)
                                    .arg(text(name), cellName(kMaxRows, kMaxColumns - 1)));
    }
    // parseCellName() already bounds a named column at 16383; this catches unnamed cells counting
    // past it.
    if (m_column >= kMaxColumns)
        return m_part.abort(cellBeyondLastColumn(m_lastRow));

    // A missing or unknown t is read as a number, the format's default.
    if (XmlAttributes::equals(type, "s"))
        m_cellType = CellType::SharedString;
    else if (XmlAttributes::equals(type, "inlineStr"))
        m_cellType = CellType::InlineString;
    else if (XmlAttributes::equals(type, "str"))
        m_cellType = CellType::FormulaString;
    else if (XmlAttributes::equals(type, "b"))
        m_cellType = CellType::Boolean;
    else if (XmlAttributes::equals(type, "e"))
        m_cellType = CellType::Error;
    else if (XmlAttributes::equals(type, "d"))
        m_cellType = CellType::Date;
    else
        m_cellType = CellType::Number;
    // Only a number's style counts: it may show the number as a date.
    bool styleOk = false;
    // Only number cells keep a style index; any other type, or an s that is not an integer, gives
    // -1, which XlsxStyles::isDate() treats as no date.
    m_style = m_cellType == CellType::Number ? NumberText::integer(style, &styleOk) : -1;
    if (!styleOk)
        m_style = -1;
    // Reset for each cell, since the previous cell's value and formula flag are still held.
    m_hasFormula = false;
    m_value.clear();
    m_richText.clear();
    m_place = Place::Cell;
}

void XlsxReader::endRichText()
{
    // An inline string's text stays in m_richText for setCell() when the cell ends.
    if (m_richOwner == Place::Cell) {
        m_place = Place::Cell;
        return;
    }
    m_place = Place::SharedStrings;
    QString error;
    // A too-long item is still recorded, so that its index is taken and at() can answer TooLong
    // for it.
    if (!(m_richText.tooLong ? m_sharedStrings.appendTooLong(&error)
                             : m_sharedStrings.append(m_richText.utf8(), &error)))
        m_part.abort(error);
}

void XlsxReader::setCell()
{
    // cellAt() gives the column's cell empty; the branches below set its text or its problem, and
    // a return with neither leaves it empty.
    Cell &cell = cellAt(m_column);
    const QByteArrayView value = m_value.utf8();
    switch (m_cellType) {
    case CellType::SharedString: {
        // <v></v>, <v/> or no <v>: an empty cell, as LibreOffice and openpyxl read it.
        if (value.isEmpty() && !m_value.tooLong)
            return;
        // The <v> holds an index into the shared strings; one that is not an integer is reported
        // as a string the workbook lacks.
        bool ok = false;
        const qint64 index = NumberText::integer(value, &ok);
        QByteArrayView shared;
        QString error;
        switch (ok ? m_sharedStrings.at(index, &shared, &error) : SharedStrings::Lookup::Missing) {
        case SharedStrings::Lookup::Text:
            cell.text.assign(shared);
            return;
        case SharedStrings::Lookup::TooLong:
            cell.problem = CellText::tooLongProblem();
            return;
        case SharedStrings::Lookup::Missing:
            cell.problem = tr("refers to shared string \"%1\", which the workbook lacks").arg(text(value));
            return;
        // Failed aborts the whole sheet, whereas the cases above mark only this cell.
        case SharedStrings::Lookup::Failed:
            return m_part.abort(error);
        }
        return;
    }
    case CellType::InlineString:
        m_richText.fill(&cell);
        return;
    // A str cell holds a formula's result as text in its <v>.
    case CellType::FormulaString:
        m_value.fill(&cell);
        return;
    case CellType::Boolean:
        // Only "1" and "0" are accepted; "true", "TRUE" or any other text becomes a problem on the
        // cell.
        if (XmlAttributes::equals(value, "1"))
            cell.text.assign("true");
        else if (XmlAttributes::equals(value, "0"))
            cell.text.assign("false");
        else
            cell.problem = trueOrFalseCellHolding(text(value));
        return;
    case CellType::Error:
        // An error cell's <v> is the error as the spreadsheet shows it, such as "#DIV/0!", and it
        // is never handed out as text.
        cell.problem = errorValue(text(value));
        return;
    case CellType::Date:
        cell.problem = dateCell();
        return;
    case CellType::Number:
        break;
    }
    // retyped() writes the number's text into digits and returns its length, or 0 when value is
    // not a number.
    char digits[NumberText::kMaxFormatted];
    qsizetype length = 0;
    // An empty <v> without a formula is simply an empty cell; with a formula, it means the
    // workbook was saved without results.
    if (value.isEmpty() && !m_value.tooLong) {
        if (m_hasFormula)
            cell.problem = tr("a formula without a saved result; "
                              "open the workbook in Excel or LibreOffice and save it again");
    } else if (length = NumberText::retyped(value, digits); length == 0) {
        cell.problem = numberCellHolding(text(value));
    } else if (m_styles.isDate(m_style)) {
        cell.problem = tr("a date or time; no input takes a date");
    } else {
        cell.text.assign(QByteArrayView(digits, length));
    }
}

} // namespace sheets
