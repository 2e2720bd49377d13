#pragma once

#include "WorkbookReader.h"
#include "XmlPart.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

class ZipArchive;

namespace sheets {

// A workbook that is a zip package of XML parts (.xlsx and .ods), read one
// part at a time through one XmlPart.
class ZipWorkbook : public WorkbookReader {
    Q_DECLARE_TR_FUNCTIONS(ZipWorkbook)

public:
    // The reader for the package, its sheets found; null with *error saying
    // why when they cannot be.
    static std::unique_ptr<WorkbookReader> open(std::unique_ptr<ZipArchive> archive, QString *error);
    ~ZipWorkbook() override;

protected:
    explicit ZipWorkbook(std::unique_ptr<ZipArchive> archive);

    // Finds the sheets: their names, and where their rows are.
    virtual bool readStructure(QString *error) = 0;

    enum class Visit { Next, Stop, Fail };
    // An element's name, and its attributes where it starts (null where it
    // ends).
    using Visitor = std::function<Visit(XmlName name, const XmlAttributes *attributes)>;
    // Reads the part from its start and shows visit every element that
    // starts or ends, until visit says Stop or Fail or the part ends. False
    // on a fault in the part or when visit fails, with *error saying what
    // (visit says it itself).
    bool readElements(const QString &part, QString *error, const Visitor &visit);

    // Reads the sheet's part on to the end of its next row that holds a
    // cell, where the reader suspends the reading.
    Status readPartRow();

    // An element whose content is of no interest is passed over whole: the
    // reader calls skipElement() where it starts, and leaves to skipsStart()
    // and skipsEnd() every event within it.
    void skipElement() { m_skipDepth = 1; }
    bool skipping() const { return m_skipDepth > 0; }
    bool skipsStart()
    {
        if (m_skipDepth == 0)
            return false;
        ++m_skipDepth;
        return true;
    }
    bool skipsEnd()
    {
        if (m_skipDepth == 0)
            return false;
        --m_skipDepth;
        return true;
    }
    void stopSkipping() { m_skipDepth = 0; }

    std::unique_ptr<ZipArchive> m_archive;
    XmlPart m_part;

private:
    class ElementVisits;

    qint64 m_skipDepth = 0;
};

} // namespace sheets
