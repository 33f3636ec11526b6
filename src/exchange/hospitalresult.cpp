/*
 * Builds the HL7 result of an examination and queues it in the outbox, tied to the worklist order
 * it answers, if there is one. Queue drives the work: it looks for an entry of the same
 * examination, finds the started order, has Make build the entry, enqueues it and only then
 * finishes the order. The examination is known by its record's SHA-256 in hex, which Make stores
 * and Queue searches for, so both must form it alike.
 */
#include "exchange/hospitalresult.h"

#include "platform/userdatafolder.h"

#include "clinical/clinicalsummary.h"
#include "document/examrecord.h"
#include "exchange/formpdf.h"
#include "hl7/outboxsender.h"
#include "hl7/resultmessage.h"
#include "pages/asehistory.h"
#include "report/audiologyst.h"

#include <QCoreApplication>
#include <QDir>

namespace {

constexpr char kDataFolder[] = "kel";
constexpr char kLinkFolder[] = "hospital-link";
constexpr char kOutboxFolder[] = "outbox";
constexpr char kWorklistFile[] = "worklist.json";

// Gives, for example, "Family, Name (12) — a.kel"; an empty number or document is left out
// together with its punctuation.
QString Label(const CCaseHistory& h, const QString& strDocument)
{
    const QString names = QStringList({h.m_strFamily.trimmed(), h.m_strName.trimmed()}).join(QStringLiteral(", "));
    QString label = names;
    if (!h.m_strNumber.trimmed().isEmpty())
        label += QStringLiteral(" (%1)").arg(h.m_strNumber.trimmed());
    if (!strDocument.isEmpty())
        label += QStringLiteral(" — %1").arg(strDocument);
    return label.trimmed();
}

// Without an order the numbers stay at their defaults, and the result is built all the same.
Hl7::OrderNumbers NumbersOf(const std::optional<Hl7::WorklistOrder>& order)
{
    if (!order)
        return {};
    return {order->order.placer, order->order.filler, order->order.referrer, order->order.patient.birthDate};
}

}

QString HospitalResult::DefaultDataFolder()
{
    return QDir(UserDataFolder()).filePath(QLatin1String(kDataFolder));
}

QString HospitalResult::OutboxFolder(const QString& dataFolder)
{
    return QDir(dataFolder)
        .filePath(QStringLiteral("%1/%2").arg(QLatin1String(kLinkFolder), QLatin1String(kOutboxFolder)));
}

QString HospitalResult::WorklistFile(const QString& dataFolder)
{
    return QDir(dataFolder)
        .filePath(QStringLiteral("%1/%2").arg(QLatin1String(kLinkFolder), QLatin1String(kWorklistFile)));
}

std::optional<Hl7::OutboxEntry> HospitalResult::Make(const ExamRecord& record, const QString& strDocument,
                                                     const Context& context,
                                                     const std::optional<Hl7::WorklistOrder>& order, QString& strWhy)
{
    QByteArray form;
    if (context.link.withForm) {
        // The form is the one step here that can end in nothing, so it comes before the control id
        // and the message are made.
        const std::optional<QByteArray> pdf = FormPdf::Print(record, context.workDir, strWhy);
        if (!pdf)
            return std::nullopt;
        form = *pdf;
    }
    // A copy: the clinic's name filled in below must not change the link's settings. It is used
    // only when the configured facility is empty or just spaces.
    Hl7::Parties parties = context.link.parties;
    if (parties.sendingFacility.trimmed().isEmpty()) {
        CAudiologist clinic(nullptr, context.workDir);
        clinic.Load();
        parties.sendingFacility = clinic.m_strClinic.trimmed();
    }
    const Clinical::ClinicalSummary summary = Clinical::Summarize(record.Pta(), context.clinical);
    Hl7::OutboxEntry entry;
    // The id and the time are set in the entry first and passed to BuildResult from there, so that
    // message and entry agree.
    entry.controlId = Hl7::NewControlId();
    entry.examination = QString::fromLatin1(record.Sha256().toHex());
    entry.label = Label(record.History(), strDocument);
    entry.order = order ? order->Key() : QString();
    entry.created = QDateTime::currentDateTime();
    // The order's result went before: this one corrects it.
    const bool correction = order && order->finished;
    entry.message = Hl7::BuildResult(
        {summary, record.History(), parties, NumbersOf(order), entry.controlId, entry.created, form, correction});
    return entry;
}

bool HospitalResult::Queue(const ExamRecord& record, const QString& strDocument, const Context& context,
                           Hl7::Outbox& outbox, Hl7::Worklist& worklist, bool& bAdded, QString& strWhy)
{
    bAdded = false;
    QString readWhy;
    // The same examination once: its entry already made is kept, with its control id.
    if (outbox.Of(QString::fromLatin1(record.Sha256().toHex()), readWhy))
        return true;
    // The order is looked up by the patient's number and the examination's date. Finding none is
    // no error: the result is queued without one.
    const std::optional<Hl7::WorklistOrder> order =
        worklist.StartedFor(record.History().m_strNumber, record.History().m_strDate, readWhy);
    const std::optional<Hl7::OutboxEntry> entry = Make(record, strDocument, context, order, strWhy);
    if (!entry || !Hl7::Enqueue(outbox, *entry, bAdded, strWhy))
        return false;
    // Finishing comes after the enqueue, so a result that could not be queued leaves its order
    // open. An order already finished is left alone here; its new result went out as a correction.
    if (order && !order->finished && bAdded && !worklist.Finish(order->Key(), strWhy))
        return false;
    return true;
}
