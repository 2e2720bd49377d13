/*
 * Picks the package kind by the marker entry the archive holds, builds that reader and has it read
 * its structure. Every part is then read through the one shared XmlPart: a row at a time by
 * readPartRow(), or whole by readElements(), which wraps a Visitor in ElementVisits as the part's
 * handler.
 */
#include "ZipWorkbook.h"

#include "OdsReader.h"
#include "XlsxReader.h"
#include "ZipArchive.h"

namespace sheets {

std::unique_ptr<WorkbookReader> ZipWorkbook::open(std::unique_ptr<ZipArchive> archive, QString *error)
{
    std::unique_ptr<ZipWorkbook> reader;
    // mimetype is tested first, so an archive holding both markers is read as .ods.
    if (archive->contains(QStringLiteral("mimetype")))
        reader.reset(new OdsReader(std::move(archive)));
    else if (archive->contains(QStringLiteral("[Content_Types].xml")))
        reader.reset(new XlsxReader(std::move(archive)));
    else {
        *error = tr("a zip archive, but neither an .xlsx nor an .ods workbook");
        return nullptr;
    }
    if (!reader->readStructure(error))
        return nullptr;
    if (reader->sheetNames().isEmpty()) {
        *error = tr("a workbook without sheets");
        return nullptr;
    }
    return reader;
}

// m_part takes *m_archive, so m_archive must stay declared before m_part to be built first.
ZipWorkbook::ZipWorkbook(std::unique_ptr<ZipArchive> archive) : m_archive(std::move(archive)), m_part(*m_archive) { }

ZipWorkbook::~ZipWorkbook() = default;

WorkbookReader::Status ZipWorkbook::readPartRow()
{
    switch (m_part.read()) {
    case XmlPart::Status::Suspended:
        // The part suspends only once a row is complete, so a suspension means a row.
        return Status::Row;
    case XmlPart::Status::Ended:
        return Status::End;
    case XmlPart::Status::Failed:
        break;
    }
    return fail(m_part.errorString());
}

// Shows a visitor each element of a part as it starts and ends.
class ZipWorkbook::ElementVisits {
public:
    ElementVisits(XmlPart &part, const Visitor &visit) : m_part(part), m_visit(visit) { }

    bool failed() const { return m_failed; }

    void startElement(XmlName name, const XmlAttributes &attributes) { follow(m_visit(name, &attributes)); }
    void endElement(XmlName name) { follow(m_visit(name, nullptr)); }

private:
    void follow(Visit visit)
    {
        if (visit == Visit::Next)
            return;
        // Stop and Fail both stop the part, which then ends as Ended; only m_failed tells a Fail
        // apart.
        m_failed = visit == Visit::Fail;
        m_part.stop();
    }

    XmlPart &m_part;
    const Visitor &m_visit;
    bool m_failed = false;
};

bool ZipWorkbook::readElements(const QString &part, QString *error, const Visitor &visit)
{
    ElementVisits visits(m_part, visit);
    if (!m_part.open(part, visits, error))
        return false;
    if (m_part.read() != XmlPart::Status::Ended) {
        *error = m_part.errorString();
        return false;
    }
    // The part ended whole, so a false here comes from the visitor alone, with *error left as it
    // set it.
    return !visits.failed();
}

} // namespace sheets
