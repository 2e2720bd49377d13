#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// How a program run ended and what it wrote.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs `program` as its own process with `arguments`, feeding it `input` on
// standard input, in `workingDirectory` if one is given, and waits for it.
// Throws when it cannot be started or does not end within a minute. A start
// that fails before the program runs is tried twice more, with a line on
// standard error.
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {},
    const QString &workingDirectory = {});
