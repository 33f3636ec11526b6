// The face fontconfig chooses for texts of one language, with Kel's preference for Persian faces made for screens.
#pragma once

#include <QString>

namespace ScriptFace {

// The family fontconfig matches for sans-serif texts of the language
// ("fa"), or an empty string when no installed face covers the language (or
// where there is no fontconfig).
QString ForLanguage(const QString& language);

}
