#pragma once

#include "ProblemReport.h"

#include <cstdio>

// Reports problems on standard error as PLACE: column NAME: what is wrong,
// and counts the errors. A warning does not stop the statements from being
// written unless warnings are strict, when it counts as an error.
class Diagnostics : public ProblemReport {
public:
    explicit Diagnostics(bool strictWarnings, std::FILE *stream = stderr);

    using ProblemReport::error;
    using ProblemReport::warning;
    void error(const QString &place, const QString &column, const QString &what) override;
    void warning(const QString &place, const QString &column, const QString &what) override;

    bool failed() const override { return m_errors > 0; }

private:
    void report(bool isError, const QString &place, const QString &column, const QString &what);

    bool m_strict;
    std::FILE *m_stream;
    qint64 m_errors = 0;
};
