// How the register compares names: without regard to case, accents, or the Arabic and Persian forms of a letter.
#pragma once

#include <QString>
#include <QStringList>

namespace SearchKey {

// The text folded for comparing: case folded, accents and Arabic vowel marks
// dropped, Arabic yeh and alef maksura read as Persian yeh, Arabic kaf as
// Persian kaf, Arabic-Indic and Persian digits as 0-9, the tatweel and every
// invisible format character (soft hyphen, zero-width joiners, direction
// marks) dropped, runs of blanks as one blank, no blank at the ends; a NUL
// (which no engine keeps in a text) as U+FFFD.
QString Fold(const QString& text);

// What of a family, name or number makes a patient's key and search text, in
// UTF-8 bytes once folded: enough for any name, and short enough that a row
// of every engine's index holds the key, the search text and the names.
inline constexpr int kMostKeyBytes = 200;
// The most of a family, name or number kept beside the key for the lists.
inline constexpr int kMostNameBytes = 300;
// The most of a typed search that is looked for.
inline constexpr int kMostSearchCharacters = 1000;

// The longest beginning of text that is at most bytes long in UTF-8, never
// ending inside a character.
QString CappedBytes(const QString& text, int bytes);
// A text as the register keeps it: a NUL as U+FFFD.
QString Storable(const QString& text);

// A patient's search text: the folded family, name and number, each between
// blanks, so that a word typed may match any part of any of them.
QString PatientText(const QString& family, const QString& name, const QString& number);

// What makes two examinations one patient's: the folded family, name and number.
QString PatientKey(const QString& family, const QString& name, const QString& number);
// One part of them: the beginning of the text, folded.
QString KeyPart(const QString& text);

// The patterns of a typed search, one for each word (at most kMaxWords):
// "%word%" with the pattern characters escaped by kLikeEscape.
inline constexpr int kMaxWords = 6;
inline constexpr char kLikeEscape = '!';
QStringList LikePatterns(const QString& typed);
// The words of a typed search, folded (at most kMaxWords), as the patterns hold them.
QStringList Words(const QString& typed);

// The shortest word a trigram index finds: shorter ones are looked for in order.
inline constexpr int kTrigramLetters = 3;

}
