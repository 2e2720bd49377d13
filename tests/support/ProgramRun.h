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
// The program speaks English: its environment has LANG=C.UTF-8 and no
// LANGUAGE, LC_ALL or LC_MESSAGES, unless `environment` says otherwise, each
// entry NAME=VALUE to set a variable or NAME alone to remove it.
// Throws when it cannot be started or does not end within a minute. A start
// that fails before the program runs is tried twice more, with a line on
// standard error.
ProgramRun runProgram(const QString &program, const QStringList &arguments, const QByteArray &input = {},
    const QString &workingDirectory = {}, const QStringList &environment = {});
