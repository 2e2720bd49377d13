#include "ProgramRun.h"

#include <QProcess>

#include <stdexcept>

ProgramRun runProgram(
    const QString &program, const QStringList &arguments, const QByteArray &input, const QString &workingDirectory)
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("cannot start " + program.toStdString() + ": " + process.errorString().toStdString());
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(program.toStdString() + " did not end normally");
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}
