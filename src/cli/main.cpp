// varnholt-sql: the record pages' statements from CSV files, without the
// window.

#include "SqlCommand.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Text mode would turn LF into CRLF on the way out and end the input at
    // the first Ctrl+Z on the way in. Messages end in LF too, as on Linux.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"varnholt-sql"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNHOLT_VERSION));
    return SqlCommand().run(QCoreApplication::arguments());
}
