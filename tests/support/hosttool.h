// The programs of the machine the tests run on (poppler's pdfinfo and pdftotext, node, the project's scripts), started with files' paths in their form.
#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace HostTool {

// The program found when the build was configured ("pdfinfo", "pdftotext",
// "node"), or a program given by its path.
QString Program(const QString& name);

// A path of the test program in the form the machine's programs take: as it
// is on Linux; under Wine the host's own path of a drive's file
// ("C:/users/..." as "/root/.wine/drive_c/users/...").
QString Path(const QString& path);

struct Outcome {
    bool finished = false;
    int status = -1;
    QString out;
    QString err;
};

// Runs the program to its end (timeoutMs at most) with the arguments, each
// one that is an absolute path in the host's form. Its output goes through
// files: a Linux program started from Wine writes to files, not to a Windows
// program's pipes.
Outcome Run(const QString& name, const QStringList& arguments, int timeoutMs = 30000,
            const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// Starts the program as it is named, its output into the files, and waits
// for its end: QProcess on Linux; under Wine the system's own call through
// the shell (Qt's pipes cannot be given to a Linux program).
Outcome Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
              const QString& outFile, const QString& errFile, int timeoutMs);

// Its standard output.
QString Output(const QString& name, const QStringList& arguments);

}
