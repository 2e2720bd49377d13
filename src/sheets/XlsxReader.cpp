#include "XlsxReader.h"

#include "NumberText.h"
#include "ZipArchive.h"

#include <QUrl>

namespace sheets {

namespace {

using Token = QXmlStreamReader::TokenType;

QString partDirectory(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(u'/');
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The relationships of part "xl/workbook.xml" are in "xl/_rels/workbook.xml.rels".
QString relationshipsPart(const QString &sourcePart)
{
    const qsizetype slash = sourcePart.lastIndexOf(u'/');
    return partDirectory(sourcePart) + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) + QStringLiteral(".rels");
}

// A relationship's target as a part name: relative to its source's folder,
// or absolute ("/xl/worksheets/sheet1.xml", as openpyxl writes them).
QString resolveTarget(const QString &sourcePart, QStringView target)
{
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString path = decoded.startsWith(u'/') ? decoded : partDirectory(sourcePart) + decoded;
    QStringList segments;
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

QStringView attribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1StringView(name));
}

// "C7" into column 2 and row 7; false for anything else or beyond a sheet's
// last row and column.
bool parseCellName(QStringView name, qsizetype *column, qint64 *row)
{
    qsizetype at = 0;
    qsizetype letters = 0;
    while (at < name.size() && name[at].isLetter() && name[at].unicode() < 0x80) {
        letters = letters * 26 + (name[at].toUpper().unicode() - u'A' + 1);
        if (letters > WorkbookReader::kMaxColumns)
            return false;
        ++at;
    }
    bool ok = false;
    const qint64 number = name.mid(at).toLongLong(&ok);
    if (letters == 0 || !ok || number < 1 || number > WorkbookReader::kMaxRows)
        return false;
    *column = letters - 1;
    *row = number;
    return true;
}

} // namespace

XlsxReader::XlsxReader(std::unique_ptr<ZipArchive> archive) : ZipWorkbook(std::move(archive)) { }

XlsxReader::~XlsxReader() = default;

bool XlsxReader::readStructure(QString *error)
{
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
    const QString part = relationshipsPart(sourcePart);
    if (!m_archive->contains(part))
        return true; // a part without relationships; the usual names stand in
    return readElements(part, error, [&](Token token, QXmlStreamReader &xml) {
        if (token != Token::StartElement || xml.name() != QLatin1StringView("Relationship"))
            return Visit::Next;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (attribute(attributes, "TargetMode") != QLatin1StringView("External")) {
            relationships->insert(attribute(attributes, "Id").toString(),
                {attribute(attributes, "Type").toString(), resolveTarget(sourcePart, attribute(attributes, "Target"))});
        }
        return Visit::Next;
    });
}

bool XlsxReader::readWorkbook(
    const QString &workbookPart, const QHash<QString, Relationship> &relationships, QString *error)
{
    return readElements(workbookPart, error, [&](Token token, QXmlStreamReader &xml) {
        if (token == Token::EndElement && xml.name() == QLatin1StringView("sheets"))
            return Visit::Stop;
        if (token != Token::StartElement || xml.name() != QLatin1StringView("sheet"))
            return Visit::Next;
        // The relationship's id is r:id, in the relationships namespace.
        QString id;
        const QXmlStreamAttributes attributes = xml.attributes();
        for (const QXmlStreamAttribute &candidate : attributes) {
            if (candidate.name() == QLatin1StringView("id") && !candidate.namespaceUri().isEmpty())
                id = candidate.value().toString();
        }
        const auto relationship = relationships.constFind(id);
        if (relationship == relationships.cend()) {
            *error = QStringLiteral("%1: the sheet \"%2\" has no part")
                         .arg(workbookPart, attribute(attributes, "name").toString());
            return Visit::Fail;
        }
        m_sheetNames.append(attribute(attributes, "name").toString());
        m_sheetParts.append(relationship->target);
        return Visit::Next;
    });
}

bool XlsxReader::readSharedStrings()
{
    if (!m_archive->contains(m_sharedStringsPart))
        return true; // openpyxl writes none: its strings are inline
    if (!m_part.open(m_sharedStringsPart, &m_error))
        return false;
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return failPart();
        if (token == Token::EndDocument)
            return true;
        if (token == Token::StartElement && m_part.xml().name() == QLatin1StringView("si")) {
            CellText text;
            if (!readRichText(&text))
                return failPart();
            m_sharedStrings.push_back(std::move(text));
        }
    }
}

bool XlsxReader::readStyles()
{
    if (!m_archive->contains(m_stylesPart))
        return true;
    return m_part.open(m_stylesPart, &m_error) && m_styles.read(m_part, &m_error);
}

bool XlsxReader::startSheet(qsizetype index)
{
    if (!m_extrasRead) {
        if (!readSharedStrings() || !readStyles())
            return false;
        m_extrasRead = true;
    }
    m_inSheetData = false;
    m_lastRow = 0;
    return m_part.open(m_sheetParts[index], &m_error);
}

WorkbookReader::Status XlsxReader::readRow()
{
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return failPart(), Status::Error;
        if (token == Token::EndDocument)
            return Status::End;
        QXmlStreamReader &xml = m_part.xml();
        if (token == Token::EndElement && xml.name() == QLatin1StringView("sheetData"))
            return Status::End;
        if (token != Token::StartElement)
            continue;
        if (xml.name() == QLatin1StringView("sheetData")) {
            m_inSheetData = true;
            continue;
        }
        if (!m_inSheetData || xml.name() != QLatin1StringView("row"))
            continue;

        qint64 row = m_lastRow + 1;
        const QStringView number = xml.attributes().value(QLatin1StringView("r"));
        if (!number.isEmpty()) {
            bool ok = false;
            row = number.toLongLong(&ok);
            if (!ok || row < 1)
                return fail(QStringLiteral("%1: a row numbered \"%2\"").arg(m_part.name(), number.toString()));
        }
        if (row > kMaxRows)
            return fail(QStringLiteral("row %1 lies beyond a sheet's last row, %2")
                            .arg(row)
                            .arg(NumberText::grouped(kMaxRows)));
        m_lastRow = row;
        beginRow(row);

        qsizetype column = -1;
        for (;;) {
            const Token inRow = m_part.readNext();
            if (inRow == Token::Invalid)
                return failPart(), Status::Error;
            if (inRow == Token::EndElement || inRow == Token::EndDocument)
                break;
            if (inRow != Token::StartElement)
                continue;
            if (xml.name() != QLatin1StringView("c")) {
                if (!m_part.skipElement())
                    return failPart(), Status::Error;
                continue;
            }
            const QStringView name = xml.attributes().value(QLatin1StringView("r"));
            if (name.isEmpty()) {
                ++column;
            } else {
                qint64 cellRow = 0;
                if (!parseCellName(name, &column, &cellRow))
                    return fail(QStringLiteral("%1: row %2 has a cell named \"%3\", beyond a sheet's last cell %4")
                                    .arg(m_part.name())
                                    .arg(row)
                                    .arg(name.toString(), cellName(kMaxRows, kMaxColumns - 1)));
            }
            if (column >= kMaxColumns)
                return fail(QStringLiteral("row %1 has a cell beyond a sheet's last column, %2")
                                .arg(row)
                                .arg(cellName(row, kMaxColumns - 1)));
            if (!readCell(column))
                return Status::Error;
        }
        if (endRow())
            return Status::Row;
    }
}

bool XlsxReader::readCell(qsizetype column)
{
    QXmlStreamReader &xml = m_part.xml();
    // The copy keeps the attributes' texts alive while the cell is read.
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attribute(attributes, "t");
    bool styleOk = false;
    qsizetype style = attribute(attributes, "s").toLongLong(&styleOk);
    if (!styleOk)
        style = -1;

    // Emptied, not freed: a cell's <v> costs no allocation of its own.
    CellText &value = m_value;
    CellText &inlineText = m_inlineText;
    value.clear();
    inlineText.clear();
    bool hasFormula = false;
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return failPart();
        if (token == Token::EndElement || token == Token::EndDocument)
            break;
        if (token != Token::StartElement)
            continue;
        const QStringView name = xml.name();
        bool read = true;
        if (name == QLatin1StringView("v")) {
            read = readElementText(&value);
        } else if (name == QLatin1StringView("is")) {
            read = readRichText(&inlineText);
        } else {
            hasFormula = hasFormula || name == QLatin1StringView("f");
            read = m_part.skipElement();
        }
        if (!read)
            return failPart();
    }
    setCell(column, type, style, value, inlineText, hasFormula);
    return true;
}

void XlsxReader::setCell(qsizetype column, QStringView type, qsizetype style, const CellText &value,
    const CellText &inlineText, bool hasFormula)
{
    Cell &cell = cellAt(column);
    if (type == QLatin1StringView("s")) {
        bool ok = false;
        const qint64 index = value.text.toLongLong(&ok);
        if (!ok || index < 0 || size_t(index) >= m_sharedStrings.size()) {
            cell.problem = QStringLiteral("refers to shared string \"%1\", which the workbook lacks").arg(value.text);
            return;
        }
        m_sharedStrings[size_t(index)].fill(&cell);
    } else if (type == QLatin1StringView("inlineStr")) {
        inlineText.fill(&cell);
    } else if (type == QLatin1StringView("str")) {
        value.fill(&cell);
    } else if (type == QLatin1StringView("b")) {
        if (value.text == QLatin1StringView("1"))
            cell.text = QStringLiteral("true");
        else if (value.text == QLatin1StringView("0"))
            cell.text = QStringLiteral("false");
        else
            cell.problem = QStringLiteral("a true-or-false cell holding \"%1\"").arg(value.text);
    } else if (type == QLatin1StringView("e")) {
        cell.problem = QStringLiteral("%1: an error value").arg(value.text);
    } else if (type == QLatin1StringView("d")) {
        cell.problem = QStringLiteral("a date; no input takes a date");
    } else if (value.text.isEmpty() && !value.tooLong) {
        if (hasFormula)
            cell.problem = QStringLiteral("a formula without a saved result; "
                                          "open the workbook in Excel or LibreOffice and save it again");
    } else if (double number = 0; !NumberText::parse(value.text, &number)) {
        cell.problem = QStringLiteral("a number cell holding \"%1\"").arg(value.text.left(40));
    } else if (m_styles.isDate(style)) {
        cell.problem = QStringLiteral("a date or time; no input takes a date");
    } else {
        cell.text = NumberText::format(number);
    }
}

// The text of an element without children (<v>).
bool XlsxReader::readElementText(CellText *text)
{
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return false;
        if (token == Token::Characters)
            text->append(m_part.xml().text());
        else if (token == Token::StartElement && !m_part.skipElement())
            return false;
        else if (token == Token::EndElement || token == Token::EndDocument)
            return true;
    }
}

// A string item (<si>, <is>): its <t>, or the <t> of each of its runs <r>
// joined; the phonetic runs <rPh> are no part of the text.
bool XlsxReader::readRichText(CellText *text)
{
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return false;
        if (token == Token::EndElement || token == Token::EndDocument)
            return true;
        if (token != Token::StartElement)
            continue;
        const QStringView name = m_part.xml().name();
        bool read = true;
        if (name == QLatin1StringView("t"))
            read = readElementText(text);
        else if (name == QLatin1StringView("r"))
            read = readRichText(text);
        else
            read = m_part.skipElement();
        if (!read)
            return false;
    }
}

bool XlsxReader::failPart()
{
    m_error = m_part.errorString();
    return false;
}

} // namespace sheets
