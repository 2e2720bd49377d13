/*
 * Lists the names of an .ods's sheets by walking content.xml as raw bytes instead of parsing all
 * of it. scan() steps from '<' to '<' through a sliding buffer that need() fills from the archive
 * and compacts. It skips processing instructions, comments and CDATA with find(), and takes the
 * first element as the root. Only the root's start tag and each outermost table start tag go to
 * XmlParser, through TagReading. m_at is the single cursor that every helper moves or reads
 * relative to, so offsets are recomputed after each need().
 */
#include "OdsTableScan.h"

#include "XmlParser.h"
#include "ZipArchive.h"

#include <cstring>
#include <optional>

namespace {

constexpr qint64 kBlockSize = 64 * 1024;
// No start tag of a real workbook comes near this.
constexpr qsizetype kMaxTagSize = 1024 * 1024;
// The table namespace URI that the root must declare. The prefix it is bound to, not a fixed
// "table:", is what the tags are matched by.
constexpr QByteArrayView kTableNs("urn:oasis:names:tc:opendocument:xmlns:table:1.0");

// Characters that end an element name in a tag. This is how "table:table-row" is told from
// "table:table": '-' is not among them.
bool isNameEnd(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '>' || c == '/';
}

// What the parser reads of a tag given alone: the namespace prefix that
// the root element gives the table namespace, and the name of the sheet
// whose tag stands within the root.
class TagReading {
public:
    std::optional<QByteArray> tablePrefix;
    std::optional<QString> sheetName;

    void namespaceDeclaration(QByteArrayView prefix, QByteArrayView ns)
    {
        if (m_depth == 0 && ns == kTableNs && !tablePrefix)
            tablePrefix = prefix.toByteArray();
    }
    void startElement(XmlName, const XmlAttributes &attributes)
    {
        // Depth 1 is the root, so depth 2 is the sheet's own tag, the only element besides the
        // root in the text tableName() builds.
        if (++m_depth == 2 && !sheetName)
            sheetName = QString::fromUtf8(attributes.value(kTableNs, "name"));
    }
    void endElement(XmlName) { --m_depth; }

private:
    int m_depth = 0;
};

} // namespace

OdsTableScan::OdsTableScan(ZipArchive &archive, const QString &part) : m_archive(archive), m_part(part) { }

// Reads block after block until count bytes lie past m_at. A failed read leaves the archive's
// message in *m_error and returns false. Once more than a block has been consumed, the consumed
// bytes are dropped first, so the buffer stays near a few blocks.
bool OdsTableScan::need(qsizetype count)
{
    while (m_buffer.size() - m_at < count) {
        if (m_ended)
            return false;
        if (m_at > kBlockSize) {
            m_buffer.remove(0, m_at);
            m_at = 0;
        }
        const qsizetype old = m_buffer.size();
        m_buffer.resize(old + kBlockSize);
        const qint64 read = m_archive.read(m_buffer.data() + old, kBlockSize, m_error);
        m_buffer.resize(old + std::max<qint64>(read, 0));
        if (read < 0)
            return false;
        m_ended = read == 0;
    }
    return true;
}

qsizetype OdsTableScan::find(QByteArrayView what, qsizetype from)
{
    // from is kept relative to m_at, which need() may move.
    qsizetype offset = from - m_at;
    for (;;) {
        const qsizetype found = QByteArrayView(m_buffer).indexOf(what, m_at + offset);
        if (found >= 0)
            return found;
        // The next search starts at most what.size() - 1 bytes before the old end, so a match
        // split across blocks is still found. For example, with 100 bytes held past m_at and
        // "-->", it starts again at offset 98.
        offset = std::max<qsizetype>(offset, m_buffer.size() - m_at - what.size() + 1);
        // Asks for one byte more than is held, which forces another block to be read.
        if (!need(m_buffer.size() - m_at + 1))
            return -1;
    }
}

bool OdsTableScan::isTableTag(qsizetype offset)
{
    const qsizetype size = m_tableTag.size();
    // One byte past the name is needed so that isNameEnd can check where the name stops. At the
    // part's end this is simply false.
    if (!need(offset + size + 1))
        return false;
    const char *name = m_buffer.constData() + m_at + offset;
    return isNameEnd(name[size]) && std::memcmp(name, m_tableTag.constData(), size_t(size)) == 0;
}

bool OdsTableScan::skipToMarkup()
{
    for (;;) {
        const char *data = m_buffer.constData();
        if (const void *found = std::memchr(data + m_at, '<', size_t(m_buffer.size() - m_at))) {
            m_at = static_cast<const char *>(found) - data;
            return true;
        }
        // What has been passed is not kept: a text of any length costs a block.
        m_at = m_buffer.size();
        if (!need(1))
            return false;
    }
}

qsizetype OdsTableScan::tagEnd()
{
    char quote = 0;
    for (qsizetype i = m_at + 1;; ++i) {
        // Bounds the tag so that a '<' with no '>' cannot grow the buffer without limit.
        if (i - m_at > kMaxTagSize) {
            fail(tr("has a tag of more than 1 MiB"));
            return -1;
        }
        if (i >= m_buffer.size()) {
            // need() may compact the buffer and move m_at to 0, so i is kept relative to m_at
            // across the call.
            const qsizetype relative = i - m_at;
            if (!need(relative + 1)) {
                // A read error from the archive is already in *m_error and is kept.
                if (m_error->isEmpty())
                    fail(tr("ends inside a tag"));
                return -1;
            }
            i = m_at + relative;
        }
        const char c = m_buffer.at(i);
        // A '>' inside a quoted attribute value does not end the tag.
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
}

bool OdsTableScan::rootNamespaces(QByteArrayView rootTag)
{
    qsizetype nameEnd = 1;
    while (nameEnd < rootTag.size() && !isNameEnd(rootTag[nameEnd]))
        ++nameEnd;
    m_rootTag = rootTag.toByteArray();
    m_rootName = rootTag.sliced(1, nameEnd - 1).toByteArray();
    TagReading reading;
    XmlParser parser(reading);
    // The root's start tag, closed by its own end tag, is a complete document, so the parser
    // reports the root's namespace declarations.
    parser.parseAll(m_rootTag + "</" + m_rootName + '>');
    if (!reading.tablePrefix)
        return false;
    // An empty prefix is the default namespace, so sheets are "<table". A prefix "t" gives
    // "t:table".
    m_tableTag = reading.tablePrefix->isEmpty() ? QByteArray("table") : *reading.tablePrefix + ":table";
    return true;
}

bool OdsTableScan::tableName(QByteArrayView tag, QString *name)
{
    QByteArray element = tag.toByteArray();
    // The tag is made empty, for example '<table:table table:name="A">' becomes '<table:table
    // table:name="A"/>'. Placed inside the root, the text then parses whole.
    if (!element.endsWith("/>"))
        element.insert(element.size() - 1, '/');
    TagReading reading;
    XmlParser parser(reading);
    parser.parseAll(m_rootTag + element + "</" + m_rootName + '>');
    if (reading.sheetName) {
        *name = *reading.sheetName;
        return true;
    }
    *m_error = tr("%1 %2 (in a sheet's tag)").arg(m_part, parser.errorString());
    return false;
}

OdsTableScan::Result OdsTableScan::scan(QStringList *names, QString *error)
{
    error->clear();
    m_error = error;
    if (!m_archive.openEntry(m_part, error))
        return Result::Failed;
    // Nesting of table elements. Only tags at depth 0 are sheets, so a table inside another is
    // counted but not named.
    qint64 depth = 0;
    bool rootSeen = false;
    for (;;) {
        if (!skipToMarkup())
            return error->isEmpty() ? Result::Found : Result::Failed;
        // The character after '<' tells markup apart without comparing
        // prefixes: a sheet's part holds millions of tags.
        const char next = need(2) ? m_buffer.at(m_at + 1) : '\0';
        // "<![CDATA[" is nine bytes, so startsWith below can see all of it.
        if (next == '!')
            need(9);
        const QByteArrayView rest = QByteArrayView(m_buffer).sliced(m_at);
        if (next == '?') {
            const qsizetype end = find("?>", m_at + 2);
            if (end < 0)
                return fail(tr("ends inside a processing instruction"));
            const QByteArrayView instruction = QByteArrayView(m_buffer).sliced(m_at, end - m_at);
            // An XML declaration naming any encoding other than UTF-8 is left to the full XML
            // reader.
            if (instruction.startsWith("<?xml ") && instruction.contains("encoding")
                && !instruction.toByteArray().toLower().contains("utf-8"))
                return Result::Unsupported;
            m_at = end + 2;
        } else if (next == '!' && rest.startsWith("<!--")) {
            const qsizetype end = find("-->", m_at + 4);
            if (end < 0)
                return fail(tr("ends inside a comment"));
            m_at = end + 3;
        } else if (next == '!' && rest.startsWith("<![CDATA[")) {
            const qsizetype end = find("]]>", m_at + 9);
            if (end < 0)
                return fail(tr("ends inside a CDATA section"));
            m_at = end + 3;
        } else if (next == '!') {
            return fail(XmlParser::documentTypeRefused());
        } else if (!rootSeen) {
            const qsizetype end = tagEnd();
            if (end < 0)
                return Result::Failed;
            if (!rootNamespaces(QByteArrayView(m_buffer).sliced(m_at, end - m_at)))
                return Result::Unsupported;
            rootSeen = true;
            m_at = end;
        } else if (next == '/' && isTableTag(2)) {
            --depth;
            // Moves only past "</". The rest of the end tag is passed over by the next
            // skipToMarkup().
            m_at += 2;
        } else if (next != '/' && isTableTag(1)) {
            const qsizetype end = tagEnd();
            if (end < 0)
                return Result::Failed;
            const QByteArrayView tag = QByteArrayView(m_buffer).sliced(m_at, end - m_at);
            if (depth == 0) {
                QString name;
                if (!tableName(tag, &name))
                    return Result::Failed;
                names->append(name);
            }
            if (!tag.endsWith("/>"))
                ++depth;
            m_at = end;
        } else {
            // Any other tag (rows, cells, text) is passed over one byte at a time, to the next
            // '<'.
            ++m_at;
        }
    }
}

// Every message is prefixed with the part's name.
OdsTableScan::Result OdsTableScan::fail(const QString &what)
{
    *m_error = QStringLiteral("%1 %2").arg(m_part, what);
    return Result::Failed;
}
