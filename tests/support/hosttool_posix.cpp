/*
 * Names and paths pass unchanged here, and QProcess does the starting and waiting.
 */
#include "hosttool.h"

#include <QProcess>

namespace HostTool {

QString Program(const QString& name)
{
    return name;
}

QString Path(const QString& path)
{
    return path;
}

Outcome Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
              const QString& outFile, const QString& errFile, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(outFile);
    process.setStandardErrorFile(errFile);
    process.start(program, arguments);
    Outcome outcome;
    // False on a timeout, a failed start or a crash; the status below means something only when
    // this is true.
    outcome.finished = process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit;
    outcome.status = process.exitCode();
    return outcome;
}

}
