#pragma once

#include "Diagnostics.h"
#include "TextEncoding.h"

#include <QCoreApplication>
#include <QStringList>

class RecordImport;

namespace composer {
struct RecordPage;
}

// The command line of varnholt-sql:
//   varnholt-sql [--strict] [--encoding NAME] [--sheet NAME] [-o FILE] [PAGE] [FILE...]
//   varnholt-sql [-o FILE [--force]] --template PAGE
// The first composes a statement for every record of the CSV files and
// workbooks (or of standard input) as the page's "Add" would, the page named or told by the
// first header; the second writes a CSV header of the page's inputs and one
// record of their defaults, or with an -o name ending in .xlsx a workbook
// that holds the page's rules too. Every text it shows is in the user's
// language.
class SqlCommand {
    Q_DECLARE_TR_FUNCTIONS(SqlCommand)

public:
    SqlCommand();

    // Returns the exit status: 0 on success, warnings or not; 1 on any error,
    // after which nothing has been written.
    int run(const QStringList &arguments);
    // Files dropped on the program in Explorer, or opened with it: the
    // statements of each go to a file of the same name ending in .sql beside
    // it, each whole or not at all, and standard output gets a line for each
    // and the problems. With no file, it explains what the program does.
    // Returns 0 when every file was written.
    int composeDropped(const QStringList &files);

private:
    struct Options {
        QString output; // empty for standard output
        bool strict = false;
        EncodingChoice encoding = EncodingChoice::Detect;
        QString sheet; // empty: the one named after the page, or the first
    };
    int compose(
        const composer::RecordPage *page, const QStringList &files, const Options &options, Diagnostics &diagnostics);
    void importText(const QString &file, const QString &name, const Options &options, RecordImport &import,
        Diagnostics &diagnostics);
    void importWorkbook(const QString &file, const Options &options, RecordImport &import, Diagnostics &diagnostics);
    int composeBeside(const QString &file, QStringList &written);
    int writeTemplate(const composer::RecordPage &page, const QString &output, bool force);

    void printError(const QString &message) const;
    const composer::RecordPage *pageOrError(const QString &name) const;

    qint64 m_statements = 0; // written by the last compose()
    Diagnostics::Sink m_messages; // standard error, or in drop mode standard output
};
