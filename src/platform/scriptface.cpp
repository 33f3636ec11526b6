#include "platform/scriptface.h"

#ifdef KEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

#ifdef KEL_HAVE_FONTCONFIG
// Persian texts in a window read best in a face drawn for screens: fontconfig
// is asked to prefer these for Persian before its general sans-serif list.
// Only patterns that ask for Persian match, so no other text changes face.
constexpr char kPersianRules[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <match target="pattern">
    <test name="lang" compare="contains"><string>fa</string></test>
    <test qual="any" name="family"><string>sans-serif</string></test>
    <edit name="family" mode="prepend" binding="strong">
      <string>Noto Sans Arabic UI</string>
      <string>Noto Sans Arabic</string>
    </edit>
  </match>
</fontconfig>
)";

void AddPersianRules()
{
    static const bool added =
        FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(kPersianRules), FcTrue);
    (void)added;
}

QString MatchedFamily(const QString& language)
{
    const QByteArray name = "sans-serif:lang=" + language.toLatin1();
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name.constData()));
    if (!pattern)
        return QString();
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    QString family;
    FcLangSet* languages = nullptr;
    FcChar8* matched = nullptr;
    // A face that cannot write the language is fontconfig's last resort, not a choice.
    if (match && FcPatternGetLangSet(match, FC_LANG, 0, &languages) == FcResultMatch
        && FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>(language.toLatin1().constData())) == FcLangEqual
        && FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch)
        family = QString::fromUtf8(reinterpret_cast<const char*>(matched));
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return family;
}
#endif

}

namespace ScriptFace {

QString ForLanguage(const QString& language)
{
#ifdef KEL_HAVE_FONTCONFIG
    AddPersianRules();
    return MatchedFamily(language);
#else
    (void)language;
    return QString();
#endif
}

}
