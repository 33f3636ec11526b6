#include "hosttool.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <string>

#include <cstdlib>
#include <windows.h>

// The tests run under Wine on the Linux machine that built them; what they
// check with the machine's own tools (a PDF's fields and text, a FHIR bundle
// against its schema) those tools do, started by their Linux paths (Wine
// starts a Linux program as Windows starts its own) and given Linux paths.

namespace {

struct ToolPath {
    const char* name;
    const char* path;
};
// Found when the build was configured, on the Linux machine.
constexpr ToolPath kTools[] = {
    {"pdfinfo", KEL_HOST_PDFINFO},
    {"pdftotext", KEL_HOST_PDFTOTEXT},
    {"node", KEL_HOST_NODE},
};

using UnixFileName = char* (*)(const wchar_t*);

}

namespace HostTool {

QString Program(const QString& name)
{
    for (const ToolPath& tool : kTools) {
        if (name == QLatin1String(tool.name))
            return QStringLiteral("Z:") + QString::fromUtf8(tool.path);
    }
    return name;
}

QString Path(const QString& path)
{
    // Wine's own call: a Windows path as the Linux file it stands for.
    static const auto unixFileName = reinterpret_cast<UnixFileName>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixFileName)
        return path;
    char* name = unixFileName(reinterpret_cast<const wchar_t*>(QDir::toNativeSeparators(path).utf16()));
    if (!name)
        return path;
    const QString unixPath = QString::fromUtf8(name);
    ::HeapFree(::GetProcessHeap(), 0, name);
    return unixPath;
}

namespace {

QString Quoted(const QString& argument)
{
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[\\s\"]"))))
        return argument;
    QString quoted = argument;
    quoted.replace(u'"', QLatin1String("\\\""));
    return u'"' + quoted + u'"';
}

}

// Wine starts a Linux program but neither waits for its end nor hears its
// status: the program runs under the shell, which writes the status into a
// file of its own when the program has ended, and the test waits for that file.
constexpr char kShell[] = "Z:/bin/sh";
constexpr char kScript[] = "\"$0\" \"$@\" >\"$KEL_HOST_OUT\" 2>\"$KEL_HOST_ERR\"; "
                           "echo $? >\"$KEL_HOST_STATUS.part\"; mv \"$KEL_HOST_STATUS.part\" \"$KEL_HOST_STATUS\"";
constexpr int kPollMs = 20;

Outcome Start(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
              const QString& outFile, const QString& errFile, int timeoutMs)
{
    const QString statusFile = outFile + QStringLiteral(".status");
    QProcessEnvironment env = environment;
    env.insert(QStringLiteral("KEL_HOST_OUT"), Path(outFile));
    env.insert(QStringLiteral("KEL_HOST_ERR"), Path(errFile));
    env.insert(QStringLiteral("KEL_HOST_STATUS"), Path(statusFile));
    QString commandLine = Quoted(QDir::toNativeSeparators(QLatin1String(kShell))) + QStringLiteral(" -c ")
        + Quoted(QLatin1String(kScript)) + u' ' + Quoted(Path(program));
    for (const QString& argument : arguments)
        commandLine += u' ' + Quoted(argument);
    QString block;
    for (const QString& entry : env.toStringList())
        block += entry + QChar(u'\0');
    block += QChar(u'\0');
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring line = commandLine.toStdWString();
    Outcome outcome;
    if (!::CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                          const_cast<wchar_t*>(reinterpret_cast<const wchar_t*>(block.utf16())), nullptr, &startup,
                          &process))
        return outcome;
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    for (int waited = 0; waited < timeoutMs && !QFile::exists(statusFile); waited += kPollMs)
        ::Sleep(kPollMs);
    QFile status(statusFile);
    if (status.open(QIODevice::ReadOnly)) {
        outcome.status = status.readAll().trimmed().toInt(&outcome.finished);
    }
    return outcome;
}

}
