#include "OdsReader.h"

#include "NumberText.h"
#include "OdsTableScan.h"
#include "ZipArchive.h"

#include <optional>

namespace sheets {

namespace {

using Token = QXmlStreamReader::TokenType;

constexpr QLatin1StringView kOfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QLatin1StringView kTableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QLatin1StringView kTextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");

// An Excel workbook's booleans, once LibreOffice has saved it as .ods, are
// the formulas TRUE() and FALSE() with a number for their result; the user
// still sees TRUE and FALSE.
std::optional<bool> booleanFormula(const QXmlStreamAttributes &attributes)
{
    const QStringView formula = attributes.value(kTableNs, QLatin1StringView("formula"));
    if (formula.compare(QLatin1StringView("of:=TRUE()"), Qt::CaseInsensitive) == 0)
        return true;
    if (formula.compare(QLatin1StringView("of:=FALSE()"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
constexpr QLatin1StringView kCalcExtNs("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");
constexpr QLatin1StringView kContent("content.xml");

// Repeat counts far beyond a sheet's size are cut down to this, so that
// adding them up cannot overflow.
constexpr qint64 kMaxCount = qint64(1) << 40;

bool isElement(const QXmlStreamReader &xml, QLatin1StringView ns, const char *name)
{
    return xml.name() == QLatin1StringView(name) && xml.namespaceUri() == ns;
}

qint64 count(const QXmlStreamAttributes &attributes, QLatin1StringView ns, const char *name)
{
    bool ok = false;
    const qint64 value = attributes.value(ns, QLatin1StringView(name)).toLongLong(&ok);
    return ok && value >= 1 ? std::min(value, kMaxCount) : 1;
}

bool isXmlSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

} // namespace

void OdsReader::Text::append(QStringView more)
{
    lastWasSpace = false;
    CellText::append(more);
}

// A paragraph's characters as OpenDocument shows them: a run of white space
// is one space (LibreOffice writes more as <text:s/>).
void OdsReader::Text::appendCollapsed(QStringView characters)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && !isXmlSpace(characters[i]))
            continue;
        if (i > start)
            append(characters.sliced(start, i - start));
        if (i < characters.size() && !lastWasSpace) {
            append(u" ");
            lastWasSpace = true;
        }
        start = i + 1;
    }
}

OdsReader::OdsReader(std::unique_ptr<ZipArchive> archive) : ZipWorkbook(std::move(archive)) { }

OdsReader::~OdsReader() = default;

bool OdsReader::readStructure(QString *error)
{
    if (!m_archive->openEntry(QStringLiteral("mimetype"), error))
        return false;
    char type[128];
    qint64 length = 0;
    for (qint64 count = 1; count > 0 && length < qint64(sizeof type); length += count) {
        count = m_archive->read(type + length, qint64(sizeof type) - length, error);
        if (count < 0)
            return false;
    }
    m_archive->closeEntry();
    if (!QByteArrayView(type, length).startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
        *error = QStringLiteral("an OpenDocument file, but not a spreadsheet");
        return false;
    }

    OdsTableScan scan(*m_archive, kContent);
    switch (scan.scan(&m_sheetNames, error)) {
    case OdsTableScan::Result::Found:
        return true;
    case OdsTableScan::Result::Failed:
        return false;
    case OdsTableScan::Result::Unsupported:
        m_sheetNames.clear();
        break;
    }

    // A part the scan cannot read is read as XML, every token of it.
    return readElements(kContent, error, [this, error](Token token, QXmlStreamReader &xml) {
        if (token != Token::StartElement || !isElement(xml, kTableNs, "table"))
            return Visit::Next;
        m_sheetNames.append(xml.attributes().value(kTableNs, QLatin1StringView("name")).toString());
        if (m_part.skipElement())
            return Visit::Next;
        *error = m_part.errorString();
        return Visit::Fail;
    });
}

bool OdsReader::startSheet(qsizetype index)
{
    m_nextRow = 1;
    m_repeatsLeft = 0;
    if (!m_part.open(kContent, &m_error))
        return false;
    for (qsizetype table = 0;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid || token == Token::EndDocument) {
            m_error = token == Token::Invalid ? m_part.errorString() : QStringLiteral("the sheet is missing");
            return false;
        }
        if (token == Token::StartElement && isElement(m_part.xml(), kTableNs, "table")) {
            if (table++ == index)
                return true;
            if (!m_part.skipElement()) {
                m_error = m_part.errorString();
                return false;
            }
        }
    }
}

WorkbookReader::Status OdsReader::readRow()
{
    if (m_repeatsLeft > 0) {
        --m_repeatsLeft;
        repeatRow();
        if (row() > kMaxRows)
            return fail(QStringLiteral("row %1 lies beyond a sheet's last row, %2")
                            .arg(row())
                            .arg(NumberText::grouped(kMaxRows)));
        return Status::Row;
    }
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return fail(m_part.errorString());
        if (token == Token::EndDocument)
            return Status::End;
        QXmlStreamReader &xml = m_part.xml();
        // Any other table ends inside its cell, so this is the sheet's end.
        if (token == Token::EndElement && isElement(xml, kTableNs, "table"))
            return Status::End;
        if (token != Token::StartElement)
            continue;
        if (xml.namespaceUri() == kTableNs
            && (xml.name() == QLatin1StringView("table-row-group")
                || xml.name() == QLatin1StringView("table-header-rows")
                || xml.name() == QLatin1StringView("table-rows"))) {
            continue; // groups of rows: their rows are read as they come
        }
        if (!isElement(xml, kTableNs, "table-row")) {
            if (!m_part.skipElement())
                return fail(m_part.errorString());
            continue;
        }

        const qint64 row = m_nextRow;
        const qint64 repeat = count(xml.attributes(), kTableNs, "number-rows-repeated");
        m_nextRow = std::min(row + repeat, kMaxCount);
        const Status status = readCells(row);
        if (status != Status::Row)
            return status;
        if (endRow()) {
            if (row > kMaxRows)
                return fail(QStringLiteral("row %1 lies beyond a sheet's last row, %2")
                                .arg(row)
                                .arg(NumberText::grouped(kMaxRows)));
            m_repeatsLeft = repeat - 1;
            return Status::Row;
        }
    }
}

// The cells of the row just started, up to its end.
WorkbookReader::Status OdsReader::readCells(qint64 row)
{
    beginRow(row);
    qint64 column = 0;
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return fail(m_part.errorString());
        if (token == Token::EndElement || token == Token::EndDocument)
            return Status::Row;
        if (token != Token::StartElement)
            continue;
        QXmlStreamReader &xml = m_part.xml();
        if (isElement(xml, kTableNs, "table-cell") || isElement(xml, kTableNs, "covered-table-cell")) {
            if (!readCell(&column, row))
                return Status::Error;
        } else if (!m_part.skipElement()) {
            return fail(m_part.errorString());
        }
    }
}

bool OdsReader::readCell(qint64 *column, qint64 row)
{
    QXmlStreamReader &xml = m_part.xml();
    const QXmlStreamAttributes attributes = xml.attributes();
    const qint64 repeat = count(attributes, kTableNs, "number-columns-repeated");
    const QStringView valueType = attributes.value(kOfficeNs, QLatin1StringView("value-type"));

    Text text;
    bool hasParagraph = false;
    for (;;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return fail(m_part.errorString()), false;
        if (token == Token::EndElement || token == Token::EndDocument)
            break;
        if (token != Token::StartElement)
            continue;
        if (xml.namespaceUri() == kTextNs
            && (xml.name() == QLatin1StringView("p") || xml.name() == QLatin1StringView("h"))) {
            if (hasParagraph)
                text.append(u"\n");
            hasParagraph = true;
            text.lastWasSpace = false;
            if (!readParagraph(&text))
                return fail(m_part.errorString()), false;
        } else if (!m_part.skipElement()) {
            // office:annotation (a comment), draw:frame and the like: no part of the value
            return fail(m_part.errorString()), false;
        }
    }

    Cell value;
    if (attributes.value(kCalcExtNs, QLatin1StringView("value-type")) == QLatin1StringView("error")) {
        const QString shown
            = hasParagraph ? text.text : attributes.value(kOfficeNs, QLatin1StringView("string-value")).toString();
        value.problem = QStringLiteral("%1: an error value").arg(shown);
    } else if (const std::optional<bool> truth = booleanFormula(attributes)) {
        value.text = *truth ? QStringLiteral("true") : QStringLiteral("false");
    } else if (valueType == QLatin1StringView("float") || valueType == QLatin1StringView("percentage")
        || valueType == QLatin1StringView("currency")) {
        const QStringView number = attributes.value(kOfficeNs, QLatin1StringView("value"));
        double parsed = 0;
        if (NumberText::parse(number, &parsed))
            value.text = NumberText::format(parsed);
        else
            value.problem = QStringLiteral("a number cell holding \"%1\"").arg(number.left(40).toString());
    } else if (valueType == QLatin1StringView("boolean")) {
        const QStringView truth = attributes.value(kOfficeNs, QLatin1StringView("boolean-value"));
        if (truth == QLatin1StringView("true") || truth == QLatin1StringView("1"))
            value.text = QStringLiteral("true");
        else if (truth == QLatin1StringView("false") || truth == QLatin1StringView("0"))
            value.text = QStringLiteral("false");
        else
            value.problem = QStringLiteral("a true-or-false cell holding \"%1\"").arg(truth.toString());
    } else if (valueType == QLatin1StringView("date")) {
        value.problem = QStringLiteral("a date; no input takes a date");
    } else if (valueType == QLatin1StringView("time")) {
        value.problem = QStringLiteral("a time; no input takes a time");
    } else if (hasParagraph || text.tooLong) {
        text.fill(&value);
    } else {
        value.text = attributes.value(kOfficeNs, QLatin1StringView("string-value")).toString();
    }

    if (!value.isEmpty()) {
        if (*column + repeat > kMaxColumns) {
            fail(QStringLiteral("row %1 has a cell beyond a sheet's last column, %2")
                     .arg(row)
                     .arg(cellName(row, kMaxColumns - 1)));
            return false;
        }
        for (qint64 copy = 0; copy < repeat; ++copy)
            cellAt(qsizetype(*column + copy)) = value;
    }
    *column = std::min(*column + repeat, kMaxCount);
    return true;
}

// The text of a paragraph just started: spans and links as their text,
// <text:s text:c="N"/> as N spaces, <text:tab/> and <text:line-break/> as a
// tab and a line feed; notes and anything outside the text namespace left out.
bool OdsReader::readParagraph(Text *text)
{
    QXmlStreamReader &xml = m_part.xml();
    for (qint64 depth = 1; depth > 0;) {
        const Token token = m_part.readNext();
        if (token == Token::Invalid)
            return false;
        if (token == Token::EndDocument)
            return true;
        if (token == Token::Characters) {
            text->appendCollapsed(xml.text());
        } else if (token == Token::EndElement) {
            --depth;
        } else if (token == Token::StartElement) {
            const QStringView name = xml.name();
            if (xml.namespaceUri() != kTextNs || name == QLatin1StringView("note")) {
                if (!m_part.skipElement())
                    return false;
            } else if (name == QLatin1StringView("s")) {
                const qint64 spaces = std::min(count(xml.attributes(), kTextNs, "c"), qint64(kMaxCellText) + 1);
                text->append(QString(qsizetype(spaces), u' '));
                if (!m_part.skipElement())
                    return false;
            } else if (name == QLatin1StringView("tab") || name == QLatin1StringView("line-break")) {
                text->append(name == QLatin1StringView("tab") ? u"\t" : u"\n");
                if (!m_part.skipElement())
                    return false;
            } else {
                ++depth; // a span, a link, a field: its text counts
            }
        }
    }
    return true;
}

} // namespace sheets
