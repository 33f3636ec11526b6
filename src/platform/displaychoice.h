// The display platform of a run that needs no window: offscreen where no display is there (Linux), the system's own on Windows.
#pragma once

namespace DisplayChoice {

// Before the application object exists: where no platform is chosen and
// neither an X server nor a Wayland compositor is named, the offscreen
// platform, on which printing and exporting work as on any other. Qt would
// otherwise find no display and abort the program with a core dump.
void OffscreenWithoutDisplay();

}
