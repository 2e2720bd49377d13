#include "Diagnostics.h"

#include <cstdio>

namespace {

QString located(const QString &file, qint64 line, const QString &column)
{
    // One arg() call, so that a % in a name is not taken for a placeholder.
    return u"%1:%2: column %3: "_qs.arg(file, QString::number(line), column);
}

} // namespace

Diagnostics::Diagnostics(bool strictWarnings) : m_strict(strictWarnings) { }

void Diagnostics::error(const QString &file, qint64 line, const QString &column, const QString &what)
{
    ++m_errors;
    print(located(file, line, column) + what);
}

void Diagnostics::warning(const QString &file, qint64 line, const QString &column, const QString &what)
{
    if (m_strict)
        error(file, line, column, what);
    else
        print(located(file, line, column) + u"warning: "_qs + what);
}

void Diagnostics::error(const QString &file, qint64 line, const QString &what)
{
    ++m_errors;
    print(u"%1:%2: "_qs.arg(file, QString::number(line)) + what);
}

void Diagnostics::fileError(const QString &file, const QString &what)
{
    ++m_errors;
    print(file + u": "_qs + what);
}

void Diagnostics::print(const QString &message)
{
    const QByteArray bytes = (message + u'\n').toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stderr);
}
