/*
 * Turns a language choice into application-wide state and takes it back again. Chosen reads the
 * settings and falls back to the system locale; Apply then installs translators, default locale,
 * layout direction and font. Apply leaves two marks on the application object, a shared object
 * name on its translators and a property holding the Persian face, and Reset finds what to undo
 * through them. WindowFont depends on that property and on the default locale, so it changes a
 * font only after a Persian Apply.
 */
#include "platform/interfacelanguage.h"

#include "platform/scriptface.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

namespace {

constexpr char kLanguageKey[] = "Interface/Language";
constexpr char kEnglishCode[] = "en";
constexpr char kPersianCode[] = "fa";
// The property of the application that carries the face of Persian texts.
constexpr char kScriptFaceProperty[] = "kel.scriptFace";
// The object name of the translators Apply installs.
constexpr char kCatalogueName[] = "kel.catalogue";

bool LoadCatalogue(QApplication& app, const QString& name, const QString& folder)
{
    // The application owns the translator as a direct child, which is where Reset looks for it by
    // name.
    auto* translator = new QTranslator(&app);
    translator->setObjectName(QString::fromLatin1(kCatalogueName));
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QApplication::installTranslator(translator);
    return true;
}

}

namespace InterfaceLanguage {

Language Chosen(const QSettings& settings)
{
    const QString code = settings.value(QString::fromLatin1(kLanguageKey)).toString();
    if (code == QLatin1String(kPersianCode))
        return Language::Persian;
    if (code == QLatin1String(kEnglishCode))
        return Language::English;
    // A missing key and an unknown code, such as "de", both end here.
    return ForLocale();
}

Language ForLocale()
{
    return QLocale::system().language() == QLocale::Persian ? Language::Persian : Language::English;
}

void Remember(QSettings& settings, Language language)
{
    settings.setValue(QString::fromLatin1(kLanguageKey),
                      QString::fromLatin1(language == Language::Persian ? kPersianCode : kEnglishCode));
}

QString CatalogueName(const QString& code)
{
    return QStringLiteral(":/i18n/kel_%1.qm").arg(code);
}

bool Apply(QApplication& app, Language language)
{
    if (language == Language::English) {
        // The system speaks Persian but the user chose English: dates and numbers follow the choice.
        if (QLocale::system().language() == QLocale::Persian)
            QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return true;
    }
    const QString code = QString::fromLatin1(kPersianCode);
    // Comes before any other change, so that a failure returns with locale, direction and font
    // untouched.
    if (!LoadCatalogue(app, CatalogueName(code), QString()))
        return false;
    // Qt's own dialogs (files, printing, preview) and its standard buttons.
    LoadCatalogue(app, QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // The default locale and the face property must both be set before WindowFont is called below,
    // as it returns its argument unchanged without either.
    QLocale::setDefault(QLocale(QLocale::Persian, QLocale::Iran));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    if (const QString face = ScriptFace::ForLanguage(code); !face.isEmpty()) {
        app.setProperty(kScriptFaceProperty, face);
        QApplication::setFont(WindowFont(QApplication::font()));
    }
    return true;
}

void Reset(QApplication& app)
{
    // A translator removes itself from the application when it goes.
    qDeleteAll(app.findChildren<QTranslator*>(QString::fromLatin1(kCatalogueName), Qt::FindDirectChildrenOnly));
    QLocale::setDefault(QLocale::system());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // The property still names the face to strip from the font here, so it is cleared only at the
    // end.
    if (!app.property(kScriptFaceProperty).toString().isEmpty()) {
        QFont font = QApplication::font();
        QStringList families = font.families();
        families.removeAll(app.property(kScriptFaceProperty).toString());
        font.setFamilies(families);
        QApplication::setFont(font);
    }
    app.setProperty(kScriptFaceProperty, QVariant());
}

bool IsPersian()
{
    return QLocale().language() == QLocale::Persian;
}

QFont WindowFont(const QFont& font)
{
    const QString face = qApp ? qApp->property(kScriptFaceProperty).toString() : QString();
    if (face.isEmpty() || !IsPersian())
        return font;
    QStringList families = font.families();
    // Keeps the font's own family as the fallback behind the face.
    if (families.isEmpty())
        families.append(font.family());
    // Removing the face first avoids a double entry when the font has been through here before:
    // {A, face} becomes {face, A}, and a second pass leaves it so.
    families.removeAll(face);
    families.prepend(face);
    QFont windowFont(font);
    windowFont.setFamilies(families);
    return windowFont;
}

}
