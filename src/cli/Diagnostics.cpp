#include "Diagnostics.h"

#include <utility>

Diagnostics::Diagnostics(bool strictWarnings, Sink sink) : m_strict(strictWarnings), m_sink(std::move(sink)) { }

void Diagnostics::error(const QString &place, const QString &column, const QString &what)
{
    report(Kind::Error, place, column, what);
}

void Diagnostics::warning(const QString &place, const QString &column, const QString &what)
{
    report(m_strict ? Kind::Error : Kind::Warning, place, column, what);
}

void Diagnostics::note(const QString &place, const QString &what)
{
    report(Kind::Note, place, QString(), what);
}

void Diagnostics::report(Kind kind, const QString &place, const QString &column, const QString &what)
{
    // Joined, not arg()'d, so that a % in a name is not taken for a
    // placeholder. The place comes first, untranslated, as compilers and
    // editors read it.
    QString message = place + u": "_qs;
    if (!column.isEmpty())
        message += tr("column %1: ").arg(column);
    if (kind == Kind::Warning)
        message += tr("warning: ");
    else if (kind == Kind::Note)
        message += tr("note: ");
    message += what + u'\n';

    if (kind == Kind::Note && m_holdNotes) {
        m_heldNotes << message;
        return;
    }
    if (kind != Kind::Note) {
        ++m_problems;
        m_errors += kind == Kind::Error;
        for (const QString &held : std::exchange(m_heldNotes, {}))
            m_sink(held);
    }
    m_sink(message);
}
