#include "ProgramRun.h"

#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <stdexcept>

namespace {

// Wine now and then loses a new process while it is still setting it up,
// before any of the program has run, and reports an "Internal error" for the
// start. Such a start is tried again; a program that ran is never started
// twice, whatever it did.
constexpr int kStartAttempts = 3;

} // namespace

ProgramRun runProgram(
    const QString &program, const QStringList &arguments, const QByteArray &input, const QString &workingDirectory)
{
    for (int attempt = 1;; ++attempt) {
        QProcess process;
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
