#include "platform/processsetup.h"

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>

#include <fcntl.h>
#include <io.h>

void ProcessSetup::BeforeApplication()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArray("0"));
    // What the program writes on its standard streams (usage, messages,
    // exports to standard output) goes out as written: the C library's text
    // mode would turn every line end into CR LF.
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
}
