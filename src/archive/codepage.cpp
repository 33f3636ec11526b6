#include "archive/codepage.h"

#include "archive/codepagetables.h"

#include <QHash>

namespace {

struct Active {
    const CodePageTable* table = nullptr;
    QHash<char16_t, char> reverse;
};

const CodePageTable* Find(const QString& name)
{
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
        active.reverse.insert(table->upper[i], char(0x80 + i));
    for (const BestFit& fit : table->bestFit) {
        if (!active.reverse.contains(fit.from))
            active.reverse.insert(fit.from, fit.to);
    }
    return active;
}

Active& State()
{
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
    return name.isEmpty() || Select(name);
}

QByteArray CodePage::Encode(const QString& text)
{
    const Active& active = State();
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80) {
            bytes.append(char(c));
            continue;
        }
        const auto found = active.reverse.constFind(c);
        if (found != active.reverse.constEnd()) {
            bytes.append(found.value());
            continue;
        }
        bytes.append('?');
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i; // one character, one replacement
    }
    return bytes;
}

QString CodePage::Decode(const QByteArray& bytes)
{
    const Active& active = State();
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        text.append(QChar(b < 0x80 ? char16_t(b) : active.table->upper[b - 0x80]));
    }
    return text;
}
