#pragma once

#include <QStringList>

namespace composer {
struct RecordPage;
}

// The command line of varnholt-sql:
//   varnholt-sql [--strict] [-o FILE] PAGE [FILE...]
//   varnholt-sql [-o FILE] --template PAGE
// The first composes a statement for every record of the CSV files (or of
// standard input) as the page's "Add" would; the second writes a CSV header
// of the page's inputs and one record of their defaults.
class SqlCommand {
public:
    // Returns the exit status: 0 on success, warnings or not; 1 on any error,
    // after which nothing has been written.
    int run(const QStringList &arguments);

private:
    int compose(const composer::RecordPage &page, const QStringList &files, const QString &output, bool strict);
    int writeTemplate(const composer::RecordPage &page, const QString &output);
};
