#pragma once

#include <QCoreApplication>
#include <QString>

namespace composer {
struct RecordPage;
}

// A record page's template as an .xlsx workbook that holds the window's
// rules, so that a spreadsheet guards each cell as the window guards each
// input: one sheet named after the page, its header the input names in tab
// order with the label captions as comments, one row of the defaults, every
// column formatted as text, and on rows 2 to 10,000 one data validation per
// column with the input's tooltip as its input message. The texts inside
// the workbook are Portuguese, as the window's are.
class TemplateWorkbook {
    Q_DECLARE_TR_FUNCTIONS(TemplateWorkbook)

public:
    // The most characters a column makes room for beyond its header, default
    // and choices: a typical item name's, though a name may be far longer.
    static constexpr int kTypicalTextLength = 30;

    explicit TemplateWorkbook(const composer::RecordPage &page);

    // Writes the workbook to `output`, which appears whole or not at all; on
    // failure returns false and sets `error`.
    bool save(const QString &output, QString &error) const;

private:
    bool write(const QString &fileName, const QString &scratchDirectory, QString &error) const;

    const composer::RecordPage &m_page;
};
