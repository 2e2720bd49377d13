#pragma once

#include <QString>

// Where the import reports what is wrong with a file: the place (the file
// and its line, "items.csv:12", or cell, "armas.xlsx:Weapon!C7", or the file
// alone), the column to blame (empty when none can be) and what is wrong.
// An error stops the statements from being written; a warning does not,
// unless the report counts it as one. varnholt-sql's Diagnostics writes
// them to standard error.
class ProblemReport {
public:
    virtual ~ProblemReport() = default;

    virtual void error(const QString &place, const QString &column, const QString &what) = 0;
    virtual void warning(const QString &place, const QString &column, const QString &what) = 0;
    // A problem that no column can be blamed for.
    void error(const QString &place, const QString &what) { error(place, QString(), what); }
    void warning(const QString &place, const QString &what) { warning(place, QString(), what); }

    // Whether any error was reported.
    virtual bool failed() const = 0;
};
