// varnholt-sql: the record pages' statements from CSV files and workbooks,
// without the window.

#include "ConsoleStream.h"
#include "SqlCommand.h"
#include "Translations.h"
#include "VarnholtVersion.h"

#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <windows.h>

namespace {

// Explorer starts the program, with files dropped on it or none, in a console
// of its own that closes as soon as the program ends; a console that a shell
// also holds stays open. Options are typed, never dropped.
bool startedFromExplorer(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        if (arguments[i].startsWith(u'-'))
            return false;
    }
    DWORD processes[2];
    return ConsoleStream::inputIsKeyboard() && GetConsoleProcessList(processes, 2) == 1;
}

void waitForEnter()
{
    ConsoleStream(ConsoleStream::Channel::Output)
        .write(u'\n' + QCoreApplication::translate("main", "Press Enter to close.") + u'\n');
    for (int c = std::getchar(); c != '\n' && c != EOF; c = std::getchar()) { }
}

} // namespace
#endif

int main(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    // Text mode would turn LF into CRLF on the way out and end a file at its
    // first Ctrl+Z on the way in. Messages end in LF too, as on Linux. The
    // keyboard keeps text mode, where Ctrl+Z at the start of a line ends the
    // input, as the program tells the user.
    if (!ConsoleStream::inputIsKeyboard())
        _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(u"varnholt-sql"_qs);
    QCoreApplication::setApplicationVersion(QStringLiteral(VARNHOLT_VERSION));
    translations::installTranslations({u"varnholt-sql"_qs, u"qtbase"_qs});
#ifdef Q_OS_WIN
    if (startedFromExplorer(QCoreApplication::arguments())) {
        const int status = SqlCommand().composeDropped(QCoreApplication::arguments().mid(1));
        waitForEnter();
        return status;
    }
#endif
    return SqlCommand().run(QCoreApplication::arguments());
}
