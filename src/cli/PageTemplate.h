#pragma once

#include <QString>

namespace composer {
struct RecordPage;
}

// A record page's template, in the format its file name asks for: with a
// name ending in .xlsx, the workbook that holds the window's rules
// (TemplateWorkbook); otherwise a CSV file of the page's input names in tab
// order and one record of their defaults, in UTF-8 with CRLF line ends.
class PageTemplate {
public:
    explicit PageTemplate(const composer::RecordPage &page);

    // Writes the template to `output` (standard output when empty, for the
    // CSV), which appears whole or not at all; on failure returns false and
    // sets `error`.
    bool save(const QString &output, QString &error) const;

private:
    bool saveCsv(const QString &output, QString &error) const;

    const composer::RecordPage &m_page;
};
