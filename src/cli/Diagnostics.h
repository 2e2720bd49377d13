#pragma once

#include <QString>

// Reports problems on standard error as FILE:LINE: column NAME: what is
// wrong, and counts the errors. A warning does not stop the statements from
// being written unless warnings are strict, when it counts as an error.
class Diagnostics {
public:
    explicit Diagnostics(bool strictWarnings);

    void error(const QString &file, qint64 line, const QString &column, const QString &what);
    void warning(const QString &file, qint64 line, const QString &column, const QString &what);
    // A problem with a line that no column can be blamed for.
    void error(const QString &file, qint64 line, const QString &what);
    // A problem with a whole file, such as one that cannot be read.
    void fileError(const QString &file, const QString &what);

    bool failed() const { return m_errors > 0; }

private:
    static void print(const QString &message);

    bool m_strict;
    qint64 m_errors = 0;
};
