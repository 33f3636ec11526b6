// How the register compares names: without regard to case, accents, or the Arabic and Persian forms of a letter.
#pragma once

#include <QString>
#include <QStringList>

namespace SearchKey {

// The text folded for comparing: case folded, accents and Arabic vowel marks
// dropped, Arabic yeh and alef maksura read as Persian yeh, Arabic kaf as
// Persian kaf, Arabic-Indic and Persian digits as 0-9, the tatweel and the
// zero-width joiners dropped, runs of blanks as one blank, no blank at the ends.
QString Fold(const QString& text);

// What of a family, name or number makes a patient's key and search text:
// enough for any name, and short enough for every engine's index.
inline constexpr int kMostKeyCharacters = 200;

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
