/*
 * Stores each outbox entry as a JSON file named by its control id, and guards sending with a lock
 * file in the same folder. Put and Remove turn an id into a path only after SafeName accepts it;
 * Entries goes by the folder's listing and takes the id from the file's content. Claim and Release
 * bracket a round of sending; the other methods neither take nor check that lock.
 */
#include "hl7/fileoutbox.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace {

constexpr char kSuffix[] = ".hl7entry";
// Does not end in kSuffix, so Entries passes over it.
constexpr char kLockName[] = "sending.lock";
constexpr qint64 kMaxEntry = 64 * 1024 * 1024;
// Indexed by the number of OutboxEntry::State: the order must match the enum, and FromJson's loop
// must cover a state added here.
const char* const kStates[] = {"waiting", "failed", "sent"};

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

QByteArray ToJson(const Hl7::OutboxEntry& e)
{
    QJsonObject o;
    o.insert(QStringLiteral("controlId"), e.controlId);
    o.insert(QStringLiteral("examination"), e.examination);
    o.insert(QStringLiteral("label"), e.label);
    o.insert(QStringLiteral("order"), e.order);
    // Milliseconds are kept because Entries sorts by this time.
    o.insert(QStringLiteral("created"), e.created.toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("state"), QLatin1String(kStates[int(e.state)]));
    o.insert(QStringLiteral("reason"), e.reason);
    o.insert(QStringLiteral("attempts"), e.attempts);
    o.insert(QStringLiteral("lastTry"), e.lastTry.toString(Qt::ISODateWithMs));
    // The message is raw bytes and JSON holds text; base64 brings each byte back unchanged.
    o.insert(QStringLiteral("message"), QString::fromLatin1(e.message.toBase64()));
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

std::optional<Hl7::OutboxEntry> FromJson(const QByteArray& bytes)
{
    const QJsonObject o = QJsonDocument::fromJson(bytes).object();
    Hl7::OutboxEntry e;
    e.controlId = o.value(QStringLiteral("controlId")).toString();
    // Bytes that are not JSON parse to an empty object and so end here too.
    if (e.controlId.isEmpty())
        return std::nullopt;
    e.examination = o.value(QStringLiteral("examination")).toString();
    e.label = o.value(QStringLiteral("label")).toString();
    e.order = o.value(QStringLiteral("order")).toString();
    e.created = QDateTime::fromString(o.value(QStringLiteral("created")).toString(), Qt::ISODateWithMs);
    const QString state = o.value(QStringLiteral("state")).toString();
    // An unknown word leaves the state OutboxEntry starts with.
    for (int i = 0; i < 3; ++i) {
        if (state == QLatin1String(kStates[i]))
            e.state = Hl7::OutboxEntry::State(i);
    }
    e.reason = o.value(QStringLiteral("reason")).toString();
    e.attempts = o.value(QStringLiteral("attempts")).toInt();
    e.lastTry = QDateTime::fromString(o.value(QStringLiteral("lastTry")).toString(), Qt::ISODateWithMs);
    e.message = QByteArray::fromBase64(o.value(QStringLiteral("message")).toString().toLatin1());
    return e;
}

// A control id as a file name: only its letters and digits.
bool SafeName(const QString& id)
{
    return !id.isEmpty() && id.size() <= 64
        && std::all_of(id.begin(), id.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
}

}

Hl7::FileOutbox::FileOutbox(QString folder)
    : m_folder(std::move(folder))
{
}

Hl7::FileOutbox::~FileOutbox() = default;

QString Hl7::FileOutbox::PathOf(const QString& controlId) const
{
    return QDir(m_folder).filePath(controlId + QLatin1String(kSuffix));
}

// A bad file does not stop the listing: the others are still returned, and why names the last one
// that failed. Entries and a filled why can therefore come together.
std::vector<Hl7::OutboxEntry> Hl7::FileOutbox::Entries(QString& why) const
{
    std::vector<OutboxEntry> entries;
    const QStringList names = QDir(m_folder).entryList({QStringLiteral("*") + QLatin1String(kSuffix)}, QDir::Files);
    for (const QString& name : names) {
        QByteArray bytes;
        QString error;
        const QString path = QDir(m_folder).filePath(name);
        if (NativeFile::ReadWhole(path, bytes, &error, kMaxEntry) != NativeFile::ReadResult::Read) {
            why = Tr("\"%1\" cannot be read (%2)").arg(QDir::toNativeSeparators(path), error);
            continue;
        }
        if (std::optional<OutboxEntry> entry = FromJson(bytes))
            entries.push_back(std::move(*entry));
        else
            why = Tr("\"%1\" is no entry of the outbox").arg(QDir::toNativeSeparators(path));
    }
    // Oldest first; entries created at the same moment keep the listing's order by name.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const OutboxEntry& a, const OutboxEntry& b) { return a.created < b.created; });
    return entries;
}

// An entry with the same control id is overwritten, which is how a changed state or attempt count
// is stored.
bool Hl7::FileOutbox::Put(const OutboxEntry& entry, QString& why)
{
    if (!SafeName(entry.controlId)) {
        why = Tr("the control id \"%1\" cannot name a file").arg(entry.controlId);
        return false;
    }
    if (!QDir().mkpath(m_folder)) {
        why = Tr("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    QString error;
    if (NativeFile::Replace(PathOf(entry.controlId), ToJson(entry), &error, NativeFile::Durable::Yes))
        return true;
    why = Tr("the outbox cannot be written (%1)").arg(error);
    return false;
}

bool Hl7::FileOutbox::Remove(const QString& controlId, QString& why)
{
    // An entry that is not there counts as removed, so a repeated call succeeds. An id SafeName
    // refuses can never have been put.
    if (!SafeName(controlId) || !QFile::exists(PathOf(controlId)))
        return true;
    QFile file(PathOf(controlId));
    if (file.remove())
        return true;
    why = Tr("the outbox's entry cannot be removed (%1)").arg(file.errorString());
    return false;
}

bool Hl7::FileOutbox::Claim(QString& why)
{
    if (!QDir().mkpath(m_folder)) {
        why = Tr("the folder \"%1\" cannot be made").arg(QDir::toNativeSeparators(m_folder));
        return false;
    }
    m_lock = std::make_unique<QLockFile>(QDir(m_folder).filePath(QLatin1String(kLockName)));
    // Zero means the lock never goes stale by age, so a long round keeps it; QLockFile still
    // detects a holder whose process has died.
    m_lock->setStaleLockTime(0);
    // Does not wait: if another process is sending, this round is given up at once.
    if (m_lock->tryLock(0))
        return true;
    m_lock.reset();
    why = Tr("another Kel is sending the outbox's results now");
    return false;
}

void Hl7::FileOutbox::Release()
{
    // Destroying the QLockFile unlocks it, so the outbox's own destruction releases a claim as
    // well.
    m_lock.reset();
}
