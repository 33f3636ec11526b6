#include "register/searchkey.h"

namespace {

// Letters that the Arabic and Persian keyboards give in different forms.
struct Fold {
    char16_t from;
    char16_t to;
};
constexpr Fold kLetterFolds[] = {
    {u'\u064A', u'\u06CC'}, // Arabic yeh
    {u'\u0649', u'\u06CC'}, // alef maksura
    {u'\u0643', u'\u06A9'}, // Arabic kaf
};

// Characters that change nothing a reader sees in a name.
constexpr char16_t kDropped[] = {
    u'\u0640', // tatweel
    u'\u200C', // zero-width non-joiner
    u'\u200D', // zero-width joiner
    u'\u200E', // left-to-right mark
    u'\u200F', // right-to-left mark
};

// Digit zero of the Arabic-Indic and the Persian digit rows.
constexpr char16_t kDigitZeros[] = {u'\u0660', u'\u06F0'};

QChar FoldLetter(QChar c)
{
    for (const Fold& fold : kLetterFolds) {
        if (c.unicode() == fold.from)
            return QChar(fold.to);
    }
    for (char16_t zero : kDigitZeros) {
        if (c.unicode() >= zero && c.unicode() <= zero + 9)
            return QChar(u'0' + (c.unicode() - zero));
    }
    return c;
}

bool Dropped(QChar c)
{
    // Marks, and the invisible format characters (soft hyphen, joiners,
    // direction marks, byte order mark) that only change how a name is drawn.
    if (c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing
        || c.category() == QChar::Other_Format)
        return true;
    for (char16_t d : kDropped) {
        if (c.unicode() == d)
            return true;
    }
    return false;
}

QString Escaped(const QString& word)
{
    QString out;
    for (QChar c : word) {
        if (c == u'%' || c == u'_' || c == QLatin1Char(SearchKey::kLikeEscape))
            out += QLatin1Char(SearchKey::kLikeEscape);
        out += c;
    }
    return out;
}

}

namespace SearchKey {

QString CappedBytes(const QString& text, int bytes)
{
    qsizetype end = 0;
    int used = 0;
    while (end < text.size()) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        const char16_t c = text[end].unicode();
        const int size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (used + size > bytes)
            break;
        used += size;
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

QString Storable(const QString& text)
{
    if (!text.contains(QChar(0)))
        return text;
    QString kept = text;
    return kept.replace(QChar(0), QChar(QChar::ReplacementCharacter));
}

QString Fold(const QString& text)
{
    // Decomposed, an accented letter is its base letter and a mark to drop.
    const QString decomposed = Storable(text).normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    bool blank = false;
    for (QChar c : decomposed) {
        if (Dropped(c))
            continue;
        if (c.isSpace()) {
            blank = !folded.isEmpty();
            continue;
        }
        if (blank)
            folded += u' ';
        blank = false;
        folded += FoldLetter(c);
    }
    return folded;
}

QString PatientText(const QString& family, const QString& name, const QString& number)
{
    return QStringLiteral(" %1 %2 %3 ").arg(KeyPart(family), KeyPart(name), KeyPart(number));
}

QString PatientKey(const QString& family, const QString& name, const QString& number)
{
    // A unit separator cannot be typed into a case history field.
    return QStringList{KeyPart(family), KeyPart(name), KeyPart(number)}.join(QChar(0x1f));
}

QString KeyPart(const QString& text)
{
    // Folding may lengthen a text (a ligature is several letters): the
    // beginning is folded, then capped.
    return CappedBytes(Fold(text.left(kMostKeyBytes)), kMostKeyBytes);
}

QStringList Words(const QString& typed)
{
    // A pasted text is looked for by its beginning only.
    return Fold(typed.left(kMostSearchCharacters)).split(u' ', Qt::SkipEmptyParts).mid(0, kMaxWords);
}

QStringList LikePatterns(const QString& typed)
{
    QStringList patterns;
    for (const QString& word : Words(typed))
        patterns << u'%' + Escaped(word) + u'%';
    return patterns;
}

}
