// The interface's language: English as the texts are written, or Persian through the catalogues, right to left.
#pragma once

#include <QFont>
#include <QString>

class QApplication;
class QSettings;

namespace InterfaceLanguage {

enum class Language { English, Persian };

// The language the user chose (View > Language, kept in the settings), else
// the one the locale asks for (LANG=fa_IR.UTF-8 gives Persian), else English.
Language Chosen(const QSettings& settings);
// The language the locale asks for, for a program without Kel's settings (the installer).
Language ForLocale();
// Keeps the choice for the next start.
void Remember(QSettings& settings, Language language);

// Loads Kel's Persian catalogue and Qt's own, turns the interface right to
// left, makes Persian the default locale and gives Persian texts their face.
// English leaves the program as it is written (the locale set to English
// where the system's is Persian). Returns false when Kel's catalogue cannot
// be loaded; the interface then stays English.
bool Apply(QApplication& app, Language language);

// Takes back what Apply did: the catalogues, the direction, the locale and
// the face (tests that try both languages in one program).
void Reset(QApplication& app);

// Whether the interface now speaks Persian.
bool IsPersian();

// The font for a window's texts: the given one, with the face fontconfig
// chose for Persian in front of it while the interface is Persian (that face
// has no Latin letters: Latin texts keep the given face).
QFont WindowFont(const QFont& font);

// The catalogue's resource name for a language code ("fa").
QString CatalogueName(const QString& code);

}
