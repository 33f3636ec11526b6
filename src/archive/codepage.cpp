#include "archive/codepage.h"

#include "archive/codepagetables.h"

#include <vector>

namespace {

// The table in use, and its reverse as one byte for every UTF-16 unit: a
// whole 64 KiB table, as every character of a long Persian text is looked up.
// Zero marks a character the code page lacks (no character above 0x7F
// encodes as 0x00).
struct Active {
    const CodePageTable* table = nullptr;
    std::vector<unsigned char> reverse = std::vector<unsigned char>(0x10000, 0);
};

const CodePageTable* Find(const QString& name)
{
    // Both "1252" and " Windows-1252 " become "windows-1252".
    QString wanted = name.trimmed().toLower();
    if (!wanted.startsWith(QLatin1String("windows-")))
        wanted.prepend(QLatin1String("windows-"));
    for (std::size_t i = 0; i < kCodePageTableCount; ++i) {
        if (wanted == QLatin1String(kCodePageTables[i].name))
            return &kCodePageTables[i];
    }
    return nullptr;
}

Active MakeActive(const CodePageTable* table)
{
    Active active;
    active.table = table;
    for (int i = 0; i < 128; ++i)
        active.reverse[table->upper[i]] = static_cast<unsigned char>(0x80 + i); // the last byte wins
    for (const BestFit& fit : table->bestFit) {
        // Only empty slots are filled, so a character the page has keeps its own byte, and the
        // first of two fits for one character stands.
        unsigned char& slot = active.reverse[fit.from];
        if (slot == 0)
            slot = static_cast<unsigned char>(fit.to);
    }
    return active;
}

Active& State()
{
    // The default page is built at first use, so conversion works without a Select. MakeActive
    // dereferences its table, so kDefault must name an entry of kCodePageTables.
    static Active active = MakeActive(Find(QString::fromLatin1(CodePage::kDefault)));
    return active;
}

}

bool CodePage::Select(const QString& name)
{
    const CodePageTable* table = Find(name);
    if (!table)
        return false;
    State() = MakeActive(table);
    return true;
}

QString CodePage::Current()
{
    return QString::fromLatin1(State().table->name);
}

bool CodePage::SelectFromEnvironment()
{
    const QString name = qEnvironmentVariable("KEL_CODEPAGE");
    // An unset or empty variable counts as success and leaves the page as it is.
    return name.isEmpty() || Select(name);
}

QByteArray CodePage::Encode(const QString& text, bool* pExact)
{
    const Active& active = State();
    bool exact = true;
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const QChar* in = text.constData();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i].unicode();
        if (c < 0x80) {
            *out++ = char(c);
            continue;
        }
        const unsigned char mapped = active.reverse[c];
        *out++ = mapped != 0 ? char(mapped) : '?';
        // A character that only stands for another (Farsi yeh for Arabic yeh) is no exact one.
        exact = exact && mapped != 0 && active.table->upper[mapped - 0x80] == c;
        if (mapped == 0 && in[i].isHighSurrogate() && i + 1 < size && in[i + 1].isLowSurrogate())
            ++i; // one character, one replacement
    }
    bytes.truncate(out - bytes.constData());
    if (pExact)
        *pExact = exact;
    return bytes;
}

QString CodePage::Decode(const QByteArray& bytes)
{
    const Active& active = State();
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b < 0x80 ? char16_t(b) : active.table->upper[b - 0x80]);
    }
    return text;
}
