#include "Diagnostics.h"

Diagnostics::Diagnostics(bool strictWarnings, std::FILE *stream) : m_strict(strictWarnings), m_stream(stream) { }

void Diagnostics::error(const QString &place, const QString &column, const QString &what)
{
    report(true, place, column, what);
}

void Diagnostics::warning(const QString &place, const QString &column, const QString &what)
{
    report(m_strict, place, column, what);
}

void Diagnostics::report(bool isError, const QString &place, const QString &column, const QString &what)
{
    m_errors += isError;
    // Joined, not arg()'d, so that a % in a name is not taken for a placeholder.
    QString message = place + u": "_qs;
    if (!column.isEmpty())
        message += u"column "_qs + column + u": "_qs;
    if (!isError)
        message += u"warning: "_qs;
    message += what + u'\n';
    const QByteArray bytes = message.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), m_stream);
}
