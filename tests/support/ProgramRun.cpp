#include "ProgramRun.h"

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <cstdio>
#include <stdexcept>

namespace {

// Wine now and then loses a new process while it is still setting it up,
// before any of the program has run, and reports an "Internal error" for the
// start. Such a start is tried again; a program that ran is never started
// twice, whatever it did.
constexpr int kStartAttempts = 3;

QProcessEnvironment programEnvironment(const QStringList &changes)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(u"LANG"_qs, u"C.UTF-8"_qs);
    for (const QString &change : changes) {
        const qsizetype equals = change.indexOf(u'=');
        if (equals < 0)
            environment.remove(change);
        else
            environment.insert(change.left(equals), change.mid(equals + 1));
    }
    return environment;
}

} // namespace

ProgramRun runProgram(const QString &program, const QStringList &arguments, const QByteArray &input,
    const QString &workingDirectory, const QStringList &environment)
{
    for (int attempt = 1;; ++attempt) {
        QProcess process;
        process.setProcessEnvironment(programEnvironment(environment));
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(program, arguments);
        if (!process.waitForStarted()) {
            const std::string why = process.errorString().toStdString();
            const bool retry = attempt < kStartAttempts && process.error() == QProcess::FailedToStart
                && QFileInfo(program).isExecutable();
            if (!retry)
                throw std::runtime_error("cannot start " + program.toStdString() + ": " + why);
            std::fprintf(stderr, "runProgram: %s did not start (%s); starting it again, attempt %d of %d\n",
                qPrintable(program), why.c_str(), attempt + 1, kStartAttempts);
            continue;
        }
        process.write(input);
        process.closeWriteChannel();
        if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
            throw std::runtime_error(program.toStdString() + " did not end normally");
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }
}
