/*
 * Reads little-endian fields from a byte array and builds the structures declared in
 * BinaryFormats.h: BMP headers, ICO directories, .res entries, the VS_VERSIONINFO tree, and a
 * PE32+ program's subsystem and import list. Every read goes through need, either directly or
 * through u16 and u32, so a field outside the data throws std::runtime_error with a description
 * instead of being read. The helpers in the unnamed namespace (utf16z, resId, align4, versionNode)
 * serve parseRes and parseVersionInfo, and versionNode recurses over child nodes. No function
 * keeps state, so they can be called in any order.
 */
#include "BinaryFormats.h"

#include <QFile>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace identity {

namespace {

// Every parse error in this file ends here, so callers see only std::runtime_error with a readable
// message.
[[noreturn]] void fail(const std::string &what)
{
    throw std::runtime_error(what);
}

void need(const QByteArray &data, qsizetype offset, qsizetype count, const char *what)
{
    // The range test checks offset against the size first and then compares count with the bytes
    // left, so a huge count cannot overflow a sum; for example, a 10-byte array with offset 8 and
    // count 4 fails because 4 > 10 - 8.
    if (offset < 0 || count < 0 || offset > data.size() || count > data.size() - offset)
        fail(std::string(what) + ": " + std::to_string(count) + " bytes at offset " + std::to_string(offset)
            + " lie outside the " + std::to_string(data.size()) + " bytes read");
}

qsizetype align4(qsizetype offset)
{
    // Rounds up to the next multiple of four: 13 becomes 16, and 16 stays 16. Both .res headers
    // and version nodes pad their fields to 4-byte boundaries.
    return (offset + 3) & ~qsizetype(3);
}

// A null-terminated UTF-16 string starting at offset and ending before
// limit; returns the text and sets `after` to the offset past the null.
QString utf16z(const QByteArray &data, qsizetype offset, qsizetype limit, qsizetype &after)
{
    QString text;
    // Reads whole 16-bit units only while both bytes lie before limit; a string that reaches limit
    // without a zero unit falls through to the throw below.
    for (qsizetype pos = offset; pos + 2 <= limit; pos += 2) {
        const std::uint16_t unit = u16(data, pos);
        if (unit == 0) {
            // `after` is an absolute offset into data, not an offset relative to the start of the
            // string.
            after = pos + 2;
            return text;
        }
        text.append(QChar(unit));
    }
    fail("unterminated UTF-16 string at offset " + std::to_string(offset));
}

ResId resId(const QByteArray &data, qsizetype offset, qsizetype limit, qsizetype &after)
{
    ResId id;
    // A leading 0xFFFF unit marks a numeric id whose value follows in the next unit, so the id
    // takes exactly 4 bytes; any other first unit starts a null-terminated name.
    if (u16(data, offset) == 0xFFFF) {
        id.isNumber = true;
        id.number = u16(data, offset + 2);
        after = offset + 4;
    } else {
        id.isNumber = false;
        id.text = utf16z(data, offset, limit, after);
    }
    return id;
}

VersionNode versionNode(const QByteArray &data, qsizetype offset, qsizetype limit, qsizetype &end)
{
    need(data, offset, 6, "version record node header");
    const std::uint16_t length = u16(data, offset);
    const std::uint16_t valueLength = u16(data, offset + 2);
    VersionNode node;
    node.type = u16(data, offset + 4);
    // The length field covers the node's header, key, value and all children, so end bounds
    // everything parsed below, including the recursion.
    end = offset + length;
    // Lengths under 6 would not even cover the header; rejecting them also guarantees that each
    // child moves pos forward by at least 6 bytes, so the child loop cannot spin in place.
    if (length < 6 || end > limit)
        fail("version record node at offset " + std::to_string(offset) + " has the impossible length "
            + std::to_string(length));

    qsizetype pos = 0;
    // The key starts right after the three 16-bit header fields; utf16z leaves pos at the absolute
    // offset past its null.
    node.key = utf16z(data, offset + 6, end, pos);
    pos = align4(pos);
    // Text values count UTF-16 units, binary values bytes.
    const qsizetype valueBytes = node.type == 1 ? qsizetype(valueLength) * 2 : valueLength;
    if (valueBytes > 0) {
        if (pos + valueBytes > end)
            fail("value of version record node \"" + node.key.toStdString() + "\" runs past the node");
        // The value is kept raw; text() decodes it later for text nodes.
        node.value = data.mid(pos, valueBytes);
        pos = align4(pos + valueBytes);
    }
    // Whatever remains of the node after the padded value is a sequence of child nodes, each
    // aligned to four bytes.
    while (pos < end) {
        qsizetype childEnd = 0;
        node.children.push_back(versionNode(data, pos, end, childEnd));
        pos = align4(childEnd);
    }
    return node;
}

} // namespace

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    // Reads the whole file into memory; the parsers below work only on the returned bytes.
    return file.readAll();
}

std::uint16_t u16(const QByteArray &data, qsizetype offset)
{
    need(data, offset, 2, "16-bit field");
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + offset);
    // Little-endian: the bytes 0x34 0x12 give 0x1234.
    return std::uint16_t(p[0] | (p[1] << 8));
}

std::uint32_t u32(const QByteArray &data, qsizetype offset)
{
    need(data, offset, 4, "32-bit field");
    const auto *p = reinterpret_cast<const unsigned char *>(data.constData() + offset);
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

std::int32_t i32(const QByteArray &data, qsizetype offset)
{
    // Reinterprets the 32 bits as signed, so 0xFFFFFF9C reads as -100, as a top-down BMP's height
    // would.
    return static_cast<std::int32_t>(u32(data, offset));
}

BitmapInfo parseBitmapInfo(const QByteArray &data, qsizetype offset)
{
    need(data, offset, 40, "BITMAPINFOHEADER");
    // The fields sit at offsets 0, 4, 8, 12, 14 and 16 of the header, in the order BitmapInfo
    // declares them.
    return {u32(data, offset), i32(data, offset + 4), i32(data, offset + 8), u16(data, offset + 12),
        u16(data, offset + 14), u32(data, offset + 16)};
}

BmpFile parseBmp(const QByteArray &data)
{
    need(data, 0, 14, "BITMAPFILEHEADER");
    if (!data.startsWith("BM"))
        fail("not a BMP file: it does not begin with \"BM\"");
    // The file header holds the declared file size at offset 2 and the pixel data offset at 10;
    // the info header starts right after its 14 bytes.
    return {u32(data, 2), u32(data, 10), parseBitmapInfo(data, 14)};
}

std::vector<IcoImage> parseIco(const QByteArray &data)
{
    need(data, 0, 6, "ICONDIR");
    if (u16(data, 0) != 0 || u16(data, 2) != 1)
        fail("not an icon file: ICONDIR must hold reserved 0 and type 1");
    // The entries are 16 bytes each and start right after the 6-byte ICONDIR. The third entry, for
    // example, sits at 6 + 32 = 38.
    const int count = u16(data, 4);
    std::vector<IcoImage> images;
    for (int i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * qsizetype(i);
        need(data, entry, 16, "ICONDIRENTRY");
        IcoImage image;
        // The width and height bytes are taken unsigned, so 0 stays 0 rather than being turned
        // into 256 here.
        image.width = static_cast<unsigned char>(data[entry]);
        image.height = static_cast<unsigned char>(data[entry + 1]);
        image.planes = u16(data, entry + 4);
        image.bitCount = u16(data, entry + 6);
        const std::uint32_t size = u32(data, entry + 8);
        image.offset = u32(data, entry + 12);
        // Each image's stored bytes are range-checked before they are copied, so a directory
        // pointing past the file throws.
        need(data, image.offset, size, "icon image");
        image.data = data.mid(image.offset, size);
        images.push_back(image);
    }
    return images;
}

std::vector<ResEntry> parseRes(const QByteArray &data)
{
    std::vector<ResEntry> entries;
    qsizetype offset = 0;
    while (offset < data.size()) {
        // The first two 32-bit fields are the data size and the full header size; the header is
        // then checked as a whole before its ids are read.
        need(data, offset, 8, "resource header");
        const std::uint32_t dataSize = u32(data, offset);
        const std::uint32_t headerSize = u32(data, offset + 4);
        const qsizetype headerEnd = offset + headerSize;
        need(data, offset, headerSize, "resource header");
        qsizetype pos = 0;
        ResEntry entry;
        entry.type = resId(data, offset + 8, headerEnd, pos);
        // The name id starts where the type id ended, whether the type took 4 bytes or a whole
        // string.
        entry.name = resId(data, pos, headerEnd, pos);
        pos = align4(pos);
        // DataVersion (4 bytes) and MemoryFlags (2) come before the language.
        need(data, pos, 16, "resource header tail");
        entry.language = u16(data, pos + 6);
        need(data, headerEnd, dataSize, "resource data");
        entry.data = data.mid(headerEnd, dataSize);
        // The file starts with an empty entry that only marks it as 32-bit.
        if (!(entry.type.isNumber && entry.type.number == 0 && dataSize == 0))
            entries.push_back(entry);
        // Entries are padded to four bytes, so the next header starts at the aligned end of this
        // entry's data.
        offset = align4(headerEnd + dataSize);
    }
    return entries;
}

const VersionNode *VersionNode::child(const QString &childKey) const
{
    // Returns the first child with that key, as a pointer into children; it stays valid only while
    // this node and its children vector are unchanged.
    for (const VersionNode &c : children)
        if (c.key == childKey)
            return &c;
    return nullptr;
}

QString VersionNode::text() const
{
    QString result;
    // Stops at the first null unit or at the end of the value; an odd trailing byte is ignored.
    for (qsizetype pos = 0; pos + 2 <= value.size(); pos += 2) {
        const std::uint16_t unit = u16(value, pos);
        if (unit == 0)
            break;
        result.append(QChar(unit));
    }
    return result;
}

VersionNode parseVersionInfo(const QByteArray &data)
{
    qsizetype end = 0;
    // The whole array is the root node's limit; bytes past the root's declared length are never
    // read.
    return versionNode(data, 0, data.size(), end);
}

PeProgram parsePe(const QByteArray &data)
{
    need(data, 0, 64, "DOS header");
    if (u16(data, 0) != 0x5A4D)
        fail("no MZ signature");
    // The PE header offset is read from the DOS header at 0x3C; the 24 bytes checked next are the
    // 4-byte signature plus the 20-byte file header.
    const qsizetype pe = u32(data, 0x3C);
    need(data, pe, 24, "PE header");
    if (u32(data, pe) != 0x00004550)
        fail("no PE signature");
    PeProgram program{};
    program.machine = u16(data, pe + 4);
    const std::uint16_t sectionCount = u16(data, pe + 6);
    const std::uint16_t optionalSize = u16(data, pe + 20);
    const qsizetype optional = pe + 24;
    need(data, optional, optionalSize, "optional header");
    if (u16(data, optional) != 0x20B)
        fail("not a PE32+ file");
    program.subsystem = u16(data, optional + 68);
    // The data directory count sits at +108 of the optional header, and its 8-byte entries start
    // at +112; the import table is the second entry, and its first four bytes are the address read
    // next.
    if (u32(data, optional + 108) < 2)
        fail("no import directory entry");
    const std::uint32_t importRva = u32(data, optional + 112 + 8);

    // Sections map the image's relative addresses to offsets in the file.
    const qsizetype sections = optional + optionalSize;
    auto offsetOf = [&](std::uint32_t rva) -> qsizetype {
        for (std::uint16_t i = 0; i < sectionCount; ++i) {
            const qsizetype header = sections + 40 * qsizetype(i);
            const std::uint32_t address = u32(data, header + 12);
            // Uses the larger of the section's virtual size and raw size, so an address inside
            // either span maps. For example, a section at 0x2000 with raw data at file offset
            // 0x600 maps 0x2010 to 0x610.
            const std::uint32_t span = std::max(u32(data, header + 8), u32(data, header + 16));
            if (rva >= address && rva - address < span)
                return qsizetype(u32(data, header + 20)) + (rva - address);
        }
        fail("address " + std::to_string(rva) + " lies in no section");
    };

    // A program without an import table returns with an empty DLL list.
    if (importRva == 0)
        return program;
    // IMAGE_IMPORT_DESCRIPTORs of 20 bytes, ended by one of zeros.
    for (qsizetype entry = offsetOf(importRva);; entry += 20) {
        need(data, entry, 20, "import descriptor");
        const std::uint32_t nameRva = u32(data, entry + 12);
        // The terminating descriptor is detected from its name, import lookup and address table
        // fields all being zero.
        if (nameRva == 0 && u32(data, entry) == 0 && u32(data, entry + 16) == 0)
            break;
        qsizetype at = offsetOf(nameRva);
        QByteArray name;
        // Copies the DLL name byte by byte until its null, checking each byte, and then reads it
        // as Latin-1.
        for (;; ++at) {
            need(data, at, 1, "DLL name");
            if (data.at(at) == '\0')
                break;
            name.append(data.at(at));
        }
        program.importedDlls.push_back(QString::fromLatin1(name));
    }
    return program;
}

} // namespace identity
