/*
 * Assembles workbook parts in memory and writes them to a zip with minizip. Each part is deflated
 * here with zlib and stored raw, so the size and checksum in the zip directory come from the
 * builder rather than from the data. xlsx and ods fill in the parts that link a workbook to its
 * sheets. set, declareSize, misstateChecksum and withBackslashes adjust parts by name before save
 * writes them, in the order they were first set.
 */
#include "WorkbookBuilder.h"

#include <zip.h>
#include <zlib.h>

namespace {

// Negative window bits give raw deflate with no zlib header or trailer, as a zip entry holds it.
// Because the buffer is sized by deflateBound, one Z_FINISH call completes the stream, and
// total_out is then the true length.
QByteArray rawDeflate(const QByteArray &data)
{
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef *>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

} // namespace

WorkbookBuilder WorkbookBuilder::xlsx(const std::vector<QByteArray> &sheetXml, const QByteArray &sharedStrings)
{
    WorkbookBuilder builder;
    QByteArray types = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
                       "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                       "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    builder.set(QStringLiteral("[Content_Types].xml"), types);
    builder.set(QStringLiteral("_rels/.rels"),
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" "
        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        "Target=\"xl/workbook.xml\"/></Relationships>");
    QByteArray sheets;
    QByteArray relationships = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // Sheets are numbered from 1: for two entries the loop writes Sheet1 with rId1 targeting
    // worksheets/sheet1.xml and Sheet2 with rId2 targeting worksheets/sheet2.xml, matching the
    // part names set below.
    for (size_t i = 0; i < sheetXml.size(); ++i) {
        const QByteArray number = QByteArray::number(qulonglong(i + 1));
        sheets += "<sheet name=\"Sheet" + number + "\" sheetId=\"" + number + "\" r:id=\"rId" + number + "\"/>";
        relationships += "<Relationship Id=\"rId" + number
            + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
              "Target=\"worksheets/sheet"
            + number + ".xml\"/>";
        builder.set(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1), sheetXml[i]);
    }
    // The shared-strings relationship and part are added only when strings are given, so an empty
    // argument leaves the workbook without either.
    if (!sharedStrings.isEmpty()) {
        relationships += "<Relationship Id=\"rIdS\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings\" "
                         "Target=\"sharedStrings.xml\"/>";
        builder.set(QStringLiteral("xl/sharedStrings.xml"), sharedStrings);
    }
    builder.set(QStringLiteral("xl/_rels/workbook.xml.rels"), relationships + "</Relationships>");
    builder.set(QStringLiteral("xl/workbook.xml"),
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
            + sheets + "</sheets></workbook>");
    return builder;
}

WorkbookBuilder WorkbookBuilder::ods(const QByteArray &tablesXml)
{
    WorkbookBuilder builder;
    // Set first, so save writes mimetype as the zip's first entry.
    builder.set(QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet");
    builder.set(QStringLiteral("content.xml"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
        "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
        "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
        "xmlns:calcext=\"urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0\">"
        "<office:body><office:spreadsheet>"
            + tablesXml + "</office:spreadsheet></office:body></office:document-content>");
    return builder;
}

QByteArray WorkbookBuilder::worksheet(const QByteArray &rowsXml)
{
    return "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" + rowsXml
        + "</sheetData></worksheet>";
}

// Replacing content keeps the part's place, declared size and checksum flag; a new part starts
// with its true size and a correct checksum.
WorkbookBuilder &WorkbookBuilder::set(const QString &name, const QByteArray &content)
{
    for (Part &part : m_parts) {
        if (part.name == name) {
            part.content = content;
            return *this;
        }
    }
    m_parts.push_back({name, content, -1, false});
    return *this;
}

// Only parts already set are changed; an unknown name does nothing, so this must follow set, and
// must use the backslash form after withBackslashes.
WorkbookBuilder &WorkbookBuilder::declareSize(const QString &name, quint64 expandedSize)
{
    for (Part &part : m_parts) {
        if (part.name == name)
            part.declaredSize = qint64(expandedSize);
    }
    return *this;
}

// Like declareSize, an unknown name does nothing.
WorkbookBuilder &WorkbookBuilder::misstateChecksum(const QString &name)
{
    for (Part &part : m_parts) {
        if (part.name == name)
            part.checksumMisstated = true;
    }
    return *this;
}

// Renames the parts in place, so any later call by name must use the new backslash names.
WorkbookBuilder &WorkbookBuilder::withBackslashes()
{
    for (Part &part : m_parts)
        part.name.replace(u'/', u'\\');
    return *this;
}

bool WorkbookBuilder::save(const QString &path) const
{
    zipFile zip = zipOpen64(path.toLocal8Bit().constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const Part &part : m_parts) {
        zip_fileinfo info{};
        const QByteArray name = part.name.toUtf8();
        // Written raw, so that the directory states whatever size is asked.
        const QByteArray compressed = rawDeflate(part.content);
        // The checksum covers the uncompressed content; flipping its lowest bit always gives a
        // value that differs from the true one.
        const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(part.content.constData()), uInt(part.content.size()))
            ^ (part.checksumMisstated ? 1 : 0);
        // With raw set to 1, minizip takes the bytes as already deflated, and
        // zipCloseFileInZipRaw64 records the given size and checksum; with no declared size that
        // is the content's real length. Once ok turns false, && skips the remaining calls for
        // every later part.
        ok = ok
            && zipOpenNewFileInZip2_64(
                   zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_BEST_COMPRESSION, 1, 1)
                == ZIP_OK
            && zipWriteInFileInZip(zip, compressed.constData(), unsigned(compressed.size())) == ZIP_OK
            && zipCloseFileInZipRaw64(
                   zip, part.declaredSize >= 0 ? ZPOS64_T(part.declaredSize) : ZPOS64_T(part.content.size()), crc)
                == ZIP_OK;
    }
    // The zip is closed even after a failed part, so the file is still released; either failure
    // makes save return false.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}
