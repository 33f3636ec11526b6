#include "platform/userdatafolder.h"

#include <QStandardPaths>

QString UserDataFolder()
{
    // The generic folder, not the application's own: the place does not
    // depend on how the program was started.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}
