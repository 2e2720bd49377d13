#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// Writes small workbooks by hand, with minizip's zip writer, for the layouts
// and hostile files that no spreadsheet program writes on request: parts
// whose zip directory states a size of its own choosing, XML with a document
// type, cells beyond a sheet's end.
class WorkbookBuilder {
public:
    // The parts of an .xlsx with one sheet per entry of sheetXml, named
    // "Sheet1", "Sheet2", ...; relative targets, and shared strings if given.
    static WorkbookBuilder xlsx(const std::vector<QByteArray> &sheetXml, const QByteArray &sharedStrings = {});
    // The parts of an .ods whose office:spreadsheet holds tablesXml.
    static WorkbookBuilder ods(const QByteArray &tablesXml);
    // A worksheet part whose sheetData holds rowsXml.
    static QByteArray worksheet(const QByteArray &rowsXml);

    // Adds or replaces a part, deflated.
    WorkbookBuilder &set(const QString &name, const QByteArray &content);
    // Makes the zip directory state this size for the part.
    WorkbookBuilder &declareSize(const QString &name, quint64 expandedSize);
    // Makes the zip directory state a checksum the part does not have, as
    // for a part damaged where it was stored: it expands, and is well-formed.
    WorkbookBuilder &misstateChecksum(const QString &name);
    // Names every part with backslashes between its folders, as some
    // Windows tools write them (xl\workbook.xml).
    WorkbookBuilder &withBackslashes();

    // Writes the zip; false on failure.
    bool save(const QString &path) const;

private:
    struct Part {
        QString name;
        QByteArray content;
        qint64 declaredSize = -1; // -1: its true size
        bool checksumMisstated = false;
    };
    std::vector<Part> m_parts;
};
