/*
 * Carries out the hospital link's commands and turns their outcome into an exit code. Run checks
 * the arguments and the link's settings, then hands over to Send, SendPending or Worklist. Sending
 * takes two steps: Send queues a result for each readable document through the stores, and
 * SendPending then goes through the whole outbox, so a result that is not acknowledged can wait
 * there for a later run. Both steps work on the same HospitalStores object, which Stores opens.
 * Messages go to err; out carries only the worklist's lines.
 */
#include "cli/hl7command.h"

#include "archive/documentfiles.h"
#include "document/examrecord.h"
#include "exchange/hospitalresult.h"
#include "exchange/hospitalstores.h"
#include "hl7/outboxsender.h"
#include "hl7/resultsender.h"
#include "platform/messagebox.h"
#include "platform/say.h"

#include <QFileInfo>
#include <QSettings>

namespace {

constexpr char kHl7Format[] = "hl7";
constexpr char kUsage[] = "usage: kel --send hl7 DOCUMENT|FOLDER\n"
                          "       kel --send-pending\n"
                          "       kel --worklist";

// Gives the exit code as well as the message, so that a caller can end with a single return.
int Usage(std::FILE* err, const QString& problem)
{
    Say(err, problem);
    std::fprintf(err, "%s\n", kUsage);
    return Hl7Command::kCannot;
}

// The saved settings are read first because ApplyEnvironment changes them in place. When it
// refuses KEL_HL7, the command stops with the reason and does not fall back to the saved receiver.
std::optional<Hl7::LinkSettings> Link(QSettings& settings, std::FILE* err)
{
    Hl7::LinkSettings link = Hl7::ReadLinkSettings(settings);
    QString why;
    if (!Hl7::ApplyEnvironment(link, qEnvironmentVariable("KEL_HL7"), QString(), why)) {
        Say(err, why);
        return std::nullopt;
    }
    return link;
}

int NoReceiver(std::FILE* err)
{
    Say(err, QStringLiteral("no receiver is set: Option > Hospital Link... or KEL_HL7=mllp://host:port."));
    return Hl7Command::kCannot;
}

// The register's stores when one is set and answers (what this PC's files
// hold moved into it first), this PC's files otherwise.
std::unique_ptr<HospitalStores> Stores(const Hl7Command::Places& places, QSettings& settings, int sendMs,
                                       std::FILE* err)
{
    QString why;
    const RegisterConfig config =
        RegisterSettings::Choose(qEnvironmentVariable(RegisterSettings::kEnvironment), settings, &why);
    auto stores = std::make_unique<HospitalStores>(places.dataFolder, config, QStringLiteral("hospital-link"), sendMs);
    // TakeOver runs first, and its failure is enough for the message. A reason left in why is
    // preferred to the stores' own RegisterProblem. The stores are returned in both cases: a
    // register that fails costs a line on err, not the command.
    if (!stores->TakeOver(why) || !stores->RegisterProblem().isEmpty())
        Say(err,
            QStringLiteral("this PC's outbox and worklist are used: %1")
                .arg(why.isEmpty() ? stores->RegisterProblem() : why));
    return stores;
}

int SendPending(const Hl7::LinkSettings& link, HospitalStores& stores, std::FILE* err)
{
    // The connection is given as a function, so SendPending in Hl7 decides when to make one. The
    // second callback reports an acknowledged entry while the run is still going on; kept entries
    // are listed afterwards from the report.
    const Hl7::SendReport report = Hl7::SendPending(
        stores.Outbox(), [&] { return Mllp::TcpConnection(link.endpoint); }, link.DeadlineMs(),
        [err](const Hl7::OutboxEntry& e) {
            if (e.state == Hl7::OutboxEntry::State::Sent)
                Say(err, QStringLiteral("%1 (%2): acknowledged").arg(e.label, e.controlId));
        });
    if (!report.why.isEmpty())
        Say(err, report.why);
    for (const Hl7::OutboxEntry& e : report.kept)
        Say(err, QStringLiteral("%1 (%2): kept in the outbox: %3").arg(e.label, e.controlId, e.reason));
    Say(err, QStringLiteral("%1 sent, %2 kept in the outbox.").arg(report.sent).arg(report.kept.size()));
    return report.AllSent() ? Hl7Command::kAllSent : Hl7Command::kSomeKept;
}

int Send(const QString& source, const Hl7Command::Places& places, const Hl7::LinkSettings& link, QSettings& settings,
         std::FILE* err)
{
    QStringList documents{source};
    // Remembers a document or folder that never reached the outbox. The send report knows only
    // queued entries and cannot show this.
    bool failed = false;
    if (QFileInfo(source).isDir()) {
        const DocumentFiles::Found found = DocumentFiles::Below({source});
        documents = found.files;
        for (const DocumentFiles::Refused& refused : found.refused) {
            Say(err, QStringLiteral("\"%1\" was not sent: %2.").arg(refused.path, refused.reason));
            failed = true;
        }
    }
    const std::unique_ptr<HospitalStores> stores = Stores(places, settings, link.DeadlineMs(), err);
    const HospitalResult::Context context{link, Clinical::ClinicalSettings::Load(settings), places.workDir};
    for (const QString& document : documents) {
        QString why;
        bool added = false;
        const std::optional<ExamRecord> record = ExamRecord::FromDocument(document, why);
        // Without a record the right side is not evaluated, so why still holds the reason from
        // FromDocument; otherwise it comes from queueing. One bad document does not stop the loop.
        if (!record || !stores->Keep([&](Hl7::Outbox& outbox, Hl7::Worklist& worklist) {
                return HospitalResult::Queue(*record, QFileInfo(document).fileName(), context, outbox, worklist, added,
                                             why);
            })) {
            Say(err, QStringLiteral("\"%1\" was not sent: %2.").arg(document, why));
            failed = true;
        }
    }
    // Runs even when no document could be queued: results left in the outbox by earlier runs are
    // sent too.
    const int sent = SendPending(link, *stores, err);
    // A document that was not queued lowers a full success to kSomeKept. With three documents, one
    // unreadable and two acknowledged, SendPending gives 0 and the command ends with 1. Any other
    // code passes unchanged.
    return failed && sent == Hl7Command::kAllSent ? Hl7Command::kSomeKept : sent;
}

int Worklist(const Hl7Command::Places& places, QSettings& settings, std::FILE* out, std::FILE* err)
{
    const std::unique_ptr<HospitalStores> stores = Stores(places, settings, Hl7::kDefaultDeadlineMs, err);
    QString why;
    for (const Hl7::WorklistOrder& o : stores->Worklist().OpenOrders(why)) {
        // The placer's order number is shown when there is one, the filler's otherwise.
        const QString number = o.order.placer.isEmpty() ? o.order.filler : o.order.placer;
        // The first eight characters of an HL7 time are its day: "20240315093000" is printed as
        // "20240315".
        const QStringList line = {number, o.order.patient.family, o.order.patient.name, o.order.patient.number,
                                  o.order.ordered.left(8)};
        std::fprintf(out, "%s\n", line.join(u'\t').toLocal8Bit().constData());
    }
    // Tested after the loop, because OpenOrders hands over its orders and its reason together.
    // Orders may therefore already stand on out when the command ends with kCannot.
    if (!why.isEmpty()) {
        Say(err, why);
        return Hl7Command::kCannot;
    }
    return Hl7Command::kAllSent;
}

}

bool Hl7Command::Requested(const QStringList& args)
{
    return !args.isEmpty()
        && (args[0] == QLatin1String(kSendSwitch) || args[0] == QLatin1String(kSendPendingSwitch)
            || args[0] == QLatin1String(kWorklistSwitch));
}

std::optional<int> Hl7Command::Run(const QStringList& args, const Places& places, QSettings& settings, std::FILE* out,
                                   std::FILE* err)
{
    if (!Requested(args))
        return std::nullopt;
    // Handled before the link is read: listing orders needs no receiver, so the command works with
    // none set.
    if (args[0] == QLatin1String(kWorklistSwitch))
        return args.size() == 1 ? Worklist(places, settings, out, err)
                                : Usage(err, QStringLiteral("--worklist takes nothing more."));
    const std::optional<Hl7::LinkSettings> link = Link(settings, err);
    if (!link)
        return kCannot;
    // Comes before the remaining argument checks, so with no receiver set this message is given
    // even when the operands are wrong too.
    if (!link->endpoint.IsSet())
        return NoReceiver(err);
    if (args[0] == QLatin1String(kSendPendingSwitch)) {
        if (args.size() != 1)
            return Usage(err, QStringLiteral("--send-pending takes nothing more."));
        const std::unique_ptr<HospitalStores> stores = Stores(places, settings, link->DeadlineMs(), err);
        return SendPending(*link, *stores, err);
    }
    if (args.size() != 3 || args[1].compare(QLatin1String(kHl7Format), Qt::CaseInsensitive) != 0)
        return Usage(err, QStringLiteral("--send needs the format hl7 and a document or a folder."));
    return Send(args[2], places, *link, settings, err);
}
