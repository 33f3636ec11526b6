// The user's own data folder, where the register file, its audit anchors and the hospital link's files live.
#pragma once

#include <QString>

// Linux: $XDG_DATA_HOME, by default ~/.local/share. Windows: %LOCALAPPDATA%
// (the user's local application data, "AppData\Local"), which Windows sets
// for every user and which a deployment or a test may point elsewhere.
QString UserDataFolder();
