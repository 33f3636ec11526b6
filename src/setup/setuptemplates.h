// The dialog templates of setup: splash, welcome, group and copying windows, as data.
#pragma once

#include "platform/dialogtemplate.h"

namespace SetupTemplates {
const DialogTemplate& Splash();
const DialogTemplate& Welcome();
const DialogTemplate& Group();
const DialogTemplate& Copying();
}
