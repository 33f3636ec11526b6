/*
 * Keeps the whole worklist as one JSON array in a file. A change runs in Change: lock, read all
 * orders, let a callback edit them in memory, write the whole array back. Apply, Start and Finish
 * supply only the callback, while Orders reads without taking the lock. A missing file is an empty
 * worklist, but an unreadable or damaged one is an error and is left as it is.
 */
#include "hl7/fileworklist.h"

#include "platform/nativefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>

#include <algorithm>

namespace {

constexpr qint64 kMaxFile = 64 * 1024 * 1024;

// The link's reasons are records, as the FHIR export's words are: kept in the outbox, answered to
// the hospital in acknowledgements, and read by its interface engineers; they stay in English.
QString Tr(const char* text)
{
    return QString::fromUtf8(text);
}

QJsonObject ToJson(const Hl7::WorklistOrder& w)
{
    const Hl7::PatientFacts& p = w.order.patient;
    QJsonObject o;
    o.insert(QStringLiteral("placer"), w.order.placer);
    o.insert(QStringLiteral("filler"), w.order.filler);
    o.insert(QStringLiteral("ordered"), w.order.ordered);
    o.insert(QStringLiteral("service"), w.order.service);
    o.insert(QStringLiteral("referrer"), QJsonArray::fromStringList(w.order.referrer));
    o.insert(QStringLiteral("number"), p.number);
    o.insert(QStringLiteral("authority"), p.authority);
    o.insert(QStringLiteral("family"), p.family);
    o.insert(QStringLiteral("name"), p.name);
    o.insert(QStringLiteral("sex"), p.sex);
    o.insert(QStringLiteral("birthDate"), p.birthDate);
    // Whole seconds only: 08:15:30.250 is read back as 08:15:30.
    o.insert(QStringLiteral("received"), w.received.toString(Qt::ISODate));
    o.insert(QStringLiteral("started"), w.started);
    o.insert(QStringLiteral("startedOn"), w.startedOn);
    o.insert(QStringLiteral("finished"), w.finished);
    return o;
}

// A key that is missing or of another type reads as an empty string, an empty list or false; no
// order is refused for it. The keys must match those ToJson writes.
Hl7::WorklistOrder FromJson(const QJsonObject& o)
{
    Hl7::WorklistOrder w;
    const auto s = [&](const char* key) { return o.value(QLatin1String(key)).toString(); };
    w.order.placer = s("placer");
    w.order.filler = s("filler");
    w.order.ordered = s("ordered");
    w.order.service = s("service");
    for (const QJsonValue& v : o.value(QStringLiteral("referrer")).toArray())
        w.order.referrer << v.toString();
    // Filled by position, so the order here must follow the members of PatientFacts.
    w.order.patient = {s("number"), s("authority"), s("family"), s("name"), s("sex"), s("birthDate")};
    w.received = QDateTime::fromString(s("received"), Qt::ISODate);
    w.started = o.value(QStringLiteral("started")).toBool();
    w.startedOn = s("startedOn");
    w.finished = o.value(QStringLiteral("finished")).toBool();
    return w;
}

}

Hl7::FileWorklist::FileWorklist(QString file)
    : m_file(std::move(file))
{
}

// Appends to orders. False, with why set, only when the file exists and cannot be used.
bool Hl7::FileWorklist::Read(std::vector<WorklistOrder>& orders, QString& why) const
{
    if (!QFileInfo::exists(m_file))
        return true;
    QByteArray bytes;
    QString error;
    if (NativeFile::ReadWhole(m_file, bytes, &error, kMaxFile) != NativeFile::ReadResult::Read) {
        why = Tr("the worklist \"%1\" cannot be read (%2)").arg(QDir::toNativeSeparators(m_file), error);
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    // Text cut off midway does not parse, which leaves a null document that is no array.
    if (!doc.isArray()) {
        why = Tr("the worklist \"%1\" is damaged").arg(QDir::toNativeSeparators(m_file));
        return false;
    }
    for (const QJsonValue& v : doc.array())
        orders.push_back(FromJson(v.toObject()));
    return true;
}

// On failure the list is empty and why is filled; an empty list with why untouched means there are
// no orders.
std::vector<Hl7::WorklistOrder> Hl7::FileWorklist::Orders(QString& why) const
{
    std::vector<WorklistOrder> orders;
    Read(orders, why);
    return orders;
}

bool Hl7::FileWorklist::Change(const std::function<void(std::vector<WorklistOrder>&)>& change, QString& why)
{
    // Comes before the lock, whose file lies in the same folder and could not be created without
    // it.
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        why = Tr("the folder of the worklist cannot be made");
        return false;
    }
    // Kel's windows and its command line may change the list at once.
    QLockFile lock(m_file + QStringLiteral(".lock"));
    // Waits up to five seconds for another holder to finish. The lock is held until the function
    // returns, so the read and the write below belong together and no other Change comes between
    // them.
    if (!lock.tryLock(5000)) {
        why = Tr("the worklist is being changed by another Kel");
        return false;
    }
    std::vector<WorklistOrder> orders;
    // Stopping here matters: going on with an empty list would replace a file that could not be
    // read and lose its orders.
    if (!Read(orders, why))
        return false;
    change(orders);
    QJsonArray array;
    for (const WorklistOrder& o : orders)
        array.append(ToJson(o));
    QString error;
    // The array is written even when the callback changed nothing.
    if (NativeFile::Replace(m_file, QJsonDocument(array).toJson(QJsonDocument::Indented), &error))
        return true;
    why = Tr("the worklist cannot be written (%1)").arg(error);
    return false;
}

bool Hl7::FileWorklist::Apply(const IncomingEvent& event, const QDateTime& now, QString& why)
{
    return Change([&](std::vector<WorklistOrder>& orders) { ApplyEvent(orders, event, now); }, why);
}

// Sets the mark and the trimmed date on each order with this key. A key that matches none is no
// error.
bool Hl7::FileWorklist::Start(const QString& key, const QString& examinationDate, QString& why)
{
    return Change(
        [&](std::vector<WorklistOrder>& orders) {
            for (WorklistOrder& o : orders) {
                if (o.Key() == key) {
                    o.started = true;
                    o.startedOn = examinationDate.trimmed();
                }
            }
        },
        why);
}

bool Hl7::FileWorklist::Finish(const QString& key, QString& why)
{
    return Change(
        [&](std::vector<WorklistOrder>& orders) {
            const QDateTime forgotten = QDateTime::currentDateTime().addYears(-1);
            // An order finished earlier stays finished; this call only adds those with the key.
            for (WorklistOrder& o : orders)
                o.finished = o.finished || o.Key() == key;
            // Runs after the marking, so the order finished now can go at once. Finishing on 2
            // June 2024 drops a finished order received on 1 June 2023; one received on 3 June
            // 2023 stays until a later Finish. Unfinished orders are kept whatever their age.
            std::erase_if(orders, [&](const WorklistOrder& o) { return o.finished && o.received < forgotten; });
        },
        why);
}
