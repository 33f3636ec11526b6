#include "platform/processsetup.h"

#include <QByteArray>
#include <QtGlobal>

void ProcessSetup::BeforeApplication()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArray("0"));
}
