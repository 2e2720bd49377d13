#include "OdsReader.h"

#include "NumberText.h"
#include "OdsTableScan.h"
#include "ZipArchive.h"

#include <optional>

namespace sheets {

namespace {

constexpr QByteArrayView kOfficeNs("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
constexpr QByteArrayView kTableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");
constexpr QByteArrayView kTextNs("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
constexpr QByteArrayView kCalcExtNs("urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0");
constexpr QByteArrayView kManifestNs("urn:oasis:names:tc:opendocument:xmlns:manifest:1.0");
const QString kContent = QStringLiteral("content.xml");

// Repeat counts far beyond a sheet's size are cut down to this, so that
// adding them up cannot overflow.
constexpr qint64 kMaxCount = qint64(1) << 40;

// An Excel workbook's booleans, once LibreOffice has saved it as .ods, are
// the formulas TRUE() and FALSE() with a number for their result; the user
// still sees TRUE and FALSE.
std::optional<bool> booleanFormula(QByteArrayView formula)
{
    if (formula.compare("of:=TRUE()", Qt::CaseInsensitive) == 0)
        return true;
    if (formula.compare("of:=FALSE()", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

qint64 count(QByteArrayView text)
{
    bool ok = false;
    const qint64 value = NumberText::integer(text, &ok);
    return ok && value >= 1 ? std::min(value, kMaxCount) : 1;
}

bool isXmlSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

QString text(QByteArrayView utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

void OdsReader::Text::append(QByteArrayView more)
{
    lastWasSpace = false;
    CellText::append(more);
}

// A paragraph's characters as OpenDocument shows them: a run of white space
// is one space (LibreOffice writes more as <text:s/>).
void OdsReader::Text::appendCollapsed(QByteArrayView characters)
{
    qsizetype start = 0;
    for (qsizetype i = 0; i <= characters.size(); ++i) {
        if (i < characters.size() && !isXmlSpace(characters[i]))
            continue;
        if (i > start)
            append(characters.sliced(start, i - start));
        if (i < characters.size() && !lastWasSpace) {
            append(" ");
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
        *error = tr("an OpenDocument file, but not a spreadsheet");
        return false;
    }

    if (contentIsEncrypted()) {
        *error = protectedByPassword();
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

    // A part the scan cannot read is read as XML, every element of it; a
    // table within a sheet's cell is no sheet.
    qint64 inTable = 0;
    return readElements(kContent, error, [this, &inTable](XmlName name, const XmlAttributes *attributes) {
        if (inTable > 0)
            inTable += attributes ? 1 : -1;
        else if (attributes && name.is(kTableNs, "table")) {
            m_sheetNames.append(text(attributes->value(kTableNs, "name")));
            inTable = 1;
        }
        return Visit::Next;
    });
}

// Saved with a password, an .ods holds its content.xml encrypted, and its
// manifest gives that part what decrypts it (manifest:encryption-data). A
// manifest that cannot be read says nothing: content.xml is read as ever.
bool OdsReader::contentIsEncrypted()
{
    const QString manifest = QStringLiteral("META-INF/manifest.xml");
    if (!m_archive->contains(manifest))
        return false;
    bool inContentEntry = false;
    bool encrypted = false;
    QString ignored;
    readElements(manifest, &ignored, [&](XmlName name, const XmlAttributes *attributes) {
        if (name.is(kManifestNs, "file-entry")) {
            inContentEntry
                = attributes && XmlAttributes::equals(attributes->value(kManifestNs, "full-path"), "content.xml");
        } else if (attributes && inContentEntry && name.is(kManifestNs, "encryption-data")) {
            encrypted = true;
            return Visit::Stop;
        }
        return Visit::Next;
    });
    return encrypted;
}

bool OdsReader::startSheet(qsizetype index)
{
    m_nextRow = 1;
    m_repeatsLeft = 0;
    m_place = Place::Seeking;
    stopSkipping();
    m_tablesToPass = index;
    m_sheetFound = false;
    if (!m_part.open(kContent, *this, &m_error))
        return false;
    // The reading is suspended where the sheet's table starts; an empty
    // table has ended there too.
    const XmlPart::Status status = m_part.read();
    if (status == XmlPart::Status::Failed)
        m_error = m_part.errorString();
    else if (!m_sheetFound)
        m_error = tr("the sheet is missing");
    return m_error.isEmpty();
}

WorkbookReader::Status OdsReader::readRow()
{
    if (m_repeatsLeft > 0) {
        --m_repeatsLeft;
        repeatRow();
        if (row() > kMaxRows)
            return fail(rowBeyondLastRow(row()));
        return Status::Row;
    }
    return readPartRow();
}

void OdsReader::startElement(XmlName name, const XmlAttributes &attributes)
{
    if (skipsStart())
        return;
    switch (m_place) {
    case Place::Seeking:
        if (name.is(kTableNs, "table")) {
            if (m_tablesToPass == 0) {
                m_sheetFound = true;
                m_place = Place::Sheet;
                m_part.suspend();
            } else {
                --m_tablesToPass;
                skipElement();
            }
        }
        return;
    case Place::Sheet:
        if (name.inNamespace(kTableNs)) {
            if (name.localIs("table-row-group") || name.localIs("table-header-rows") || name.localIs("table-rows"))
                return; // groups of rows: their rows are read as they come
            if (name.localIs("table-row"))
                return startRow(attributes);
        }
        skipElement();
        return;
    case Place::Row:
        if (name.is(kTableNs, "table-cell") || name.is(kTableNs, "covered-table-cell"))
            startCell(attributes);
        else
            skipElement();
        return;
    case Place::Cell:
        if (name.is(kTextNs, "p") || name.is(kTextNs, "h")) {
            if (m_hasParagraph)
                m_text.append("\n");
            m_hasParagraph = true;
            m_text.lastWasSpace = false;
            m_paragraphDepth = 1;
            m_place = Place::Paragraph;
        } else {
            // office:annotation (a comment), draw:frame and the like: no part of the value
            skipElement();
        }
        return;
    case Place::Paragraph:
        startInParagraph(name, attributes);
        return;
    }
}

void OdsReader::endElement(XmlName name)
{
    if (skipsEnd())
        return;
    switch (m_place) {
    case Place::Seeking:
        return;
    case Place::Sheet:
        // Any other table ends inside its cell, so this is the sheet's end.
        if (name.is(kTableNs, "table"))
            m_part.stop();
        return;
    case Place::Row:
        finishRow();
        return;
    case Place::Cell:
        finishCell();
        return;
    case Place::Paragraph:
        if (--m_paragraphDepth == 0)
            m_place = Place::Cell;
        return;
    }
}

void OdsReader::characters(QByteArrayView text)
{
    if (m_place == Place::Paragraph && !skipping() && m_kind != Kind::Value)
        m_text.appendCollapsed(text);
}

void OdsReader::startRow(const XmlAttributes &attributes)
{
    m_row = m_nextRow;
    m_rowRepeat = count(attributes.value(kTableNs, "number-rows-repeated"));
    m_nextRow = std::min(m_row + m_rowRepeat, kMaxCount);
    beginRow(m_row);
    m_column = 0;
    m_place = Place::Row;
}

void OdsReader::finishRow()
{
    m_place = Place::Sheet;
    if (!endRow())
        return;
    if (m_row > kMaxRows)
        return m_part.abort(rowBeyondLastRow(m_row));
    m_repeatsLeft = m_rowRepeat - 1;
    m_part.suspend(); // to hand out the row
}

void OdsReader::startCell(const XmlAttributes &attributes)
{
    QByteArrayView repeat;
    QByteArrayView valueType;
    QByteArrayView calcExtValueType;
    QByteArrayView formula;
    QByteArrayView value;
    QByteArrayView truth;
    QByteArrayView stringValue;
    // The local name first: it is short, the namespaces are long.
    attributes.forEach([&](XmlName name, QByteArrayView attributeValue) {
        if (name.localIs("value-type")) {
            if (name.inNamespace(kOfficeNs))
                valueType = attributeValue;
            else if (name.inNamespace(kCalcExtNs))
                calcExtValueType = attributeValue;
        } else if (name.localIs("value")) {
            if (name.inNamespace(kOfficeNs))
                value = attributeValue;
        } else if (name.localIs("boolean-value")) {
            if (name.inNamespace(kOfficeNs))
                truth = attributeValue;
        } else if (name.localIs("string-value")) {
            if (name.inNamespace(kOfficeNs))
                stringValue = attributeValue;
        } else if (name.localIs("number-columns-repeated")) {
            if (name.inNamespace(kTableNs))
                repeat = attributeValue;
        } else if (name.localIs("formula")) {
            if (name.inNamespace(kTableNs))
                formula = attributeValue;
        }
    });
    m_cellRepeat = count(repeat);
    m_value.text.clear();
    m_value.problem.clear();
    m_text.clear();
    m_stringValue.clear();
    m_hasParagraph = false;
    m_place = Place::Cell;

    // What the attributes alone say; a text and an error value are the
    // paragraphs' to say, or office:string-value's without them.
    m_kind = Kind::Value;
    if (XmlAttributes::equals(calcExtValueType, "error")) {
        m_kind = Kind::Error;
    } else if (const std::optional<bool> truthOfFormula = booleanFormula(formula)) {
        m_value.text.assign(*truthOfFormula ? "true" : "false");
    } else if (XmlAttributes::equals(valueType, "float") || XmlAttributes::equals(valueType, "percentage")
        || XmlAttributes::equals(valueType, "currency")) {
        char digits[NumberText::kMaxFormatted];
        if (const qsizetype length = NumberText::retyped(value, digits); length > 0) {
            m_value.text.assign(QByteArrayView(digits, length));
        } else {
            m_value.problem = numberCellHolding(text(value));
        }
    } else if (XmlAttributes::equals(valueType, "boolean")) {
        if (XmlAttributes::equals(truth, "true") || XmlAttributes::equals(truth, "1"))
            m_value.text.assign("true");
        else if (XmlAttributes::equals(truth, "false") || XmlAttributes::equals(truth, "0"))
            m_value.text.assign("false");
        else
            m_value.problem = trueOrFalseCellHolding(text(truth));
    } else if (XmlAttributes::equals(valueType, "date")) {
        m_value.problem = dateCell();
    } else if (XmlAttributes::equals(valueType, "time")) {
        m_value.problem = tr("a time; no input takes a time");
    } else {
        m_kind = Kind::Text;
    }
    if (m_kind != Kind::Value)
        m_stringValue.append(stringValue);
}

void OdsReader::finishCell()
{
    m_place = Place::Row;
    const CellText &shown = m_hasParagraph || m_text.tooLong ? m_text : m_stringValue;
    if (m_kind == Kind::Error)
        m_value.problem = errorValue(text(shown.utf8()));
    else if (m_kind == Kind::Text)
        shown.fill(&m_value);

    if (!m_value.isEmpty()) {
        if (m_column + m_cellRepeat > kMaxColumns)
            return m_part.abort(cellBeyondLastColumn(m_row));
        for (qint64 copy = 0; copy < m_cellRepeat; ++copy) {
            Cell &cell = cellAt(qsizetype(m_column + copy));
            cell.text.assign(m_value.text.utf8());
            cell.problem = m_value.problem;
        }
    }
    m_column = std::min(m_column + m_cellRepeat, kMaxCount);
}

// Within a paragraph: spans and links as their text, <text:s text:c="N"/>
// as N spaces, <text:tab/> and <text:line-break/> as a tab and a line feed;
// notes and anything outside the text namespace left out.
void OdsReader::startInParagraph(XmlName name, const XmlAttributes &attributes)
{
    if (!name.inNamespace(kTextNs) || name.localIs("note")) {
        skipElement();
    } else if (name.localIs("s")) {
        const qint64 spaces = std::min(count(attributes.value(kTextNs, "c")), qint64(kMaxCellText) + 1);
        m_text.append(QByteArray(qsizetype(spaces), ' '));
        skipElement();
    } else if (name.localIs("tab") || name.localIs("line-break")) {
        m_text.append(name.localIs("tab") ? "\t" : "\n");
        skipElement();
    } else {
        ++m_paragraphDepth; // a span, a link, a field: its text counts
    }
}

} // namespace sheets
