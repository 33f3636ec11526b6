/*
 * Run puts absolute paths into the host's form, has Start send the program's output to two files,
 * and reads those back into the Outcome.
 */
#include "hosttool.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened reads as empty text.
QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}

namespace HostTool {

Outcome Run(const QString& name, const QStringList& arguments, int timeoutMs, const QProcessEnvironment& environment)
{
    QStringList hostArguments;
    for (const QString& argument : arguments)
        hostArguments << (QDir::isAbsolutePath(argument) ? Path(argument) : argument);
    // Removed with its files on return, so both are read before that.
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("out"));
    const QString err = dir.filePath(QStringLiteral("err"));
    Outcome outcome = Start(Program(name), hostArguments, environment, out, err, timeoutMs);
    outcome.out = ReadText(out);
    outcome.err = ReadText(err);
    return outcome;
}

QString Output(const QString& name, const QStringList& arguments)
{
    return Run(name, arguments).out;
}

}
