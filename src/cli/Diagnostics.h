#pragma once

#include "ProblemReport.h"

#include <QCoreApplication>
#include <QStringList>

#include <functional>

// Reports problems as PLACE: column NAME: what is wrong, one line each, in
// the user's language, and counts the errors. A warning does not stop the
// statements from being written unless warnings are strict, when it counts
// as an error. A note tells how a file was read; held notes are shown only
// if a problem follows them.
class Diagnostics : public ProblemReport {
    Q_DECLARE_TR_FUNCTIONS(Diagnostics)

public:
    // Takes each line of text, ending in a line feed.
    using Sink = std::function<void(const QString &)>;

    Diagnostics(bool strictWarnings, Sink sink);

    using ProblemReport::error;
    using ProblemReport::warning;
    void error(const QString &place, const QString &column, const QString &what) override;
    void warning(const QString &place, const QString &column, const QString &what) override;
    void note(const QString &place, const QString &what);

    bool failed() const override { return m_errors > 0; }
    // Whether anything but a note was reported.
    bool reportedProblems() const { return m_problems > 0; }
    void setHoldNotes(bool hold) { m_holdNotes = hold; }

private:
    enum class Kind { Error, Warning, Note };
    void report(Kind kind, const QString &place, const QString &column, const QString &what);

    bool m_strict;
    Sink m_sink;
    bool m_holdNotes = false;
    QStringList m_heldNotes;
    qint64 m_errors = 0;
    qint64 m_problems = 0;
};
