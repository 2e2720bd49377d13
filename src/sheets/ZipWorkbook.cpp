#include "ZipWorkbook.h"

#include "OdsReader.h"
#include "XlsxReader.h"
#include "ZipArchive.h"

namespace sheets {

std::unique_ptr<WorkbookReader> ZipWorkbook::open(std::unique_ptr<ZipArchive> archive, QString *error)
{
    std::unique_ptr<ZipWorkbook> reader;
    if (archive->contains(QStringLiteral("mimetype")))
        reader.reset(new OdsReader(std::move(archive)));
    else if (archive->contains(QStringLiteral("[Content_Types].xml")))
        reader.reset(new XlsxReader(std::move(archive)));
    else {
        *error = QStringLiteral("a zip archive, but neither an .xlsx nor an .ods workbook");
        return nullptr;
    }
    if (!reader->readStructure(error))
        return nullptr;
    if (reader->sheetNames().isEmpty()) {
        *error = QStringLiteral("a workbook without sheets");
        return nullptr;
    }
    return reader;
}

ZipWorkbook::ZipWorkbook(std::unique_ptr<ZipArchive> archive) : m_archive(std::move(archive)), m_part(*m_archive) { }

ZipWorkbook::~ZipWorkbook() = default;

bool ZipWorkbook::readElements(const QString &part, QString *error, const Visitor &visit)
{
    if (!m_part.open(part, error))
        return false;
    for (;;) {
        const QXmlStreamReader::TokenType token = m_part.readNext();
        switch (token) {
        case QXmlStreamReader::Invalid:
            *error = m_part.errorString();
            return false;
        case QXmlStreamReader::EndDocument:
            return true;
        case QXmlStreamReader::StartElement:
        case QXmlStreamReader::EndElement:
            switch (visit(token, m_part.xml())) {
            case Visit::Next:
                break;
            case Visit::Stop:
                return true;
            case Visit::Fail:
                return false;
            }
            break;
        default:
            break;
        }
    }
}

} // namespace sheets
