// The floor under reading a workbook: the parts of it that the workbook
// reader reads (an .xlsx's sheet, and its shared strings where it has them;
// an .ods's content.xml), each expanded from its zip entry as the reader
// does and parsed by expat with namespaces processed, as the reader has
// them, and no handler at all. No reader built on these two can be faster;
// scripts/cli-benchmark.sh --workbook times varnholt-sql against it.
//
// usage: workbook_floor FILE PART...
#include "XmlName.h"
#include "ZipArchive.h"

#include <QString>

#include <expat.h>

#include <cstdio>

namespace {

constexpr int kBlockSize = 64 * 1024; // as the reader feeds it

// The part's size, or -1 with *error set.
qint64 parsePart(ZipArchive &archive, const char *part, QString *error)
{
    if (!archive.openEntry(QString::fromLocal8Bit(part), error))
        return -1;
    XML_Parser parser = XML_ParserCreateNS(nullptr, XmlName::kSeparator);
    qint64 expanded = 0;
    for (;;) {
        void *buffer = XML_GetBuffer(parser, kBlockSize);
        if (!buffer) {
            *error = QStringLiteral("no memory");
            expanded = -1;
            break;
        }
        const qint64 count = archive.read(static_cast<char *>(buffer), kBlockSize, error);
        if (count < 0) {
            expanded = -1;
            break;
        }
        expanded += count;
        if (XML_ParseBuffer(parser, int(count), count == 0) != XML_STATUS_OK) {
            *error = QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser)));
            expanded = -1;
            break;
        }
        if (count == 0)
            break;
    }
    XML_ParserFree(parser);
    return expanded;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: workbook_floor FILE PART...\n");
        return 2;
    }
    constexpr qint64 kMaxExpandedSize = qint64(1) << 30;
    ZipArchive archive;
    QString error;
    if (!archive.open(QString::fromLocal8Bit(argv[1]), kMaxExpandedSize, &error)) {
        std::fprintf(stderr, "workbook_floor: %s\n", qPrintable(error));
        return 1;
    }
    for (int part = 2; part < argc; ++part) {
        const qint64 expanded = parsePart(archive, argv[part], &error);
        if (expanded < 0) {
            std::fprintf(stderr, "workbook_floor: %s: %s\n", argv[part], qPrintable(error));
            return 1;
        }
        std::printf("%s: %lld bytes of XML\n", argv[part], static_cast<long long>(expanded));
    }
    return 0;
}
