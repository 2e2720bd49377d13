// varnholt-sql: the record pages' statements from CSV files and workbooks,
// without the window.

#include "SqlCommand.h"
#include "VarnholtVersion.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

namespace {

// Explorer starts the program, with a file dropped on it or opened with it,
// in a console of its own that closes as soon as the program ends; a console
// that a shell also holds stays open.
bool startedFromExplorer(const QStringList &arguments)
{
    DWORD processes[2];
    DWORD mode;
    return arguments.size() == 2 && !arguments[1].startsWith(u'-')
        && GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) && GetConsoleProcessList(processes, 2) == 1;
}

// A console shows UTF-16 as it is; bytes it would decode in its own code page.
void writeToConsole(const QString &text)
{
    DWORD written = 0;
    WriteConsoleW(GetStdHandle(STD_OUTPUT_HANDLE), text.utf16(), DWORD(text.size()), &written, nullptr);
}

void waitForEnter()
{
    writeToConsole(u"\nPressione Enter para fechar. / Press Enter to close.\n"_qs);
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) { }
}

} // namespace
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
#ifdef Q_OS_WIN
    if (startedFromExplorer(QCoreApplication::arguments())) {
        QString report;
        const int status = SqlCommand().composeBeside(QCoreApplication::arguments().at(1), report);
        writeToConsole(report);
        waitForEnter();
        return status;
    }
#endif
    return SqlCommand().run(QCoreApplication::arguments());
}
