#include "platform/processsetup.h"

#include <QtGlobal>

void ProcessSetup::BeforeApplication()
{
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT"))
        qputenv("QT_ENABLE_REGEXP_JIT", "0");
}
