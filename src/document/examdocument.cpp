/*
 * Turns a document's bytes into what the register stores, without writing any file. Read parses
 * the pages into an identity and a pure-tone page, and SummaryOf computes the figures from that
 * page. Record checks the size, then joins both with path, host, user, times and hash. The hash
 * covers the same leading bytes as RegisterSha, so a file can later be matched to its entry.
 */
#include "document/examdocument.h"

#include "clinical/clinicalsummary.h"
#include "clinical/summarytext.h"
#include "document/documentpages.h"
#include "document/sdidocument.h"
#include "pages/asehistory.h"
#include "pages/pta2.h"
#include "platform/nativefile.h"
#include "register/registerstamp.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

constexpr char kNotWhole[] = QT_TRANSLATE_NOOP("ExamDocument", "it is damaged or it is not a Kel document");

PatientIdentity IdentityOf(const CCaseHistory& history)
{
    return {history.m_strName.trimmed(),        history.m_strFamily.trimmed(),    history.m_strNumber.trimmed(),
            history.m_strSex.trimmed(),         history.m_strAge.trimmed(),       history.m_strDate.trimmed(),
            history.m_strAudiologist.trimmed(), history.m_strReferredBy.trimmed()};
}

}

namespace ExamDocument {

QString RegisterSha(const QByteArray& bytes)
{
    // Bytes over the limit are not parsed: the default Reading is not whole, so they are hashed
    // entire, as damaged ones are.
    const Reading reading = bytes.size() <= kMostDocumentBytes ? Read(bytes) : Reading();
    return RegisterStamp::Sha256(reading.bWhole ? bytes.left(reading.nHeldBytes) : bytes);
}

QString TooLargeText()
{
    return QCoreApplication::translate("ExamDocument", "it is larger than %1 MiB, more than any examination holds")
        .arg(kMostDocumentBytes / (1024 * 1024));
}

Reading Read(const QByteArray& bytes)
{
    Reading reading;
    // No working folder: the pages only read the bytes given.
    std::vector<std::unique_ptr<CExamPage>> pages = ReadDocumentPages(bytes, QString(), &reading.nHeldBytes);
    // An empty list is how the page reader reports bytes that are no whole document.
    if (pages.empty()) {
        reading.strFailure = QCoreApplication::translate("ExamDocument", kNotWhole);
        return reading;
    }
    // The pages die with this vector, so the identity is copied out, while the pure-tone page is
    // released from its unique_ptr into the shared one and outlives the call.
    for (std::unique_ptr<CExamPage>& page : pages) {
        if (const auto* history = dynamic_cast<const CCaseHistory*>(page.get()))
            reading.identity = IdentityOf(*history);
        else if (dynamic_cast<const CPTA2*>(page.get()))
            reading.pureTone.reset(static_cast<const CPTA2*>(page.release()));
    }
    reading.bWhole = true;
    return reading;
}

ExamSummary SummaryOf(const CPTA2& pureTone, const Clinical::ClinicalSettings& clinical)
{
    const Clinical::SummaryColumns columns = Clinical::Columns(Clinical::Summarize(pureTone, clinical));
    return {columns.average[0],     columns.average[1], columns.grade[0], columns.grade[1],
            columns.betterEarGrade, columns.type[0],    columns.type[1]};
}

std::optional<ExamEntry> Record(const QByteArray& bytes, const QString& path, const QDateTime& createdAt,
                                const Clinical::ClinicalSettings& clinical, QString* strFailure)
{
    // The limit itself passes: 16777216 bytes are read, one more is refused before any parsing.
    if (bytes.size() > kMostDocumentBytes) {
        if (strFailure)
            *strFailure = TooLargeText();
        return std::nullopt;
    }
    const Reading reading = Read(bytes);
    if (!reading.bWhole) {
        if (strFailure)
            *strFailure = reading.strFailure;
        return std::nullopt;
    }
    ExamEntry record;
    record.identity = reading.identity;
    // The dereference relies on bWhole: a whole document includes the pure-tone page.
    record.summary = SummaryOf(*reading.pureTone, clinical);
    const QString absolute = QFileInfo(path).absoluteFilePath();
    record.path = SdiDocument::ReadableName(absolute);
    record.pathName = FileName::Encode(absolute);
    record.host = RegisterStamp::HostName();
    // What the pages hold, not a tail after them: a 100 MB tail was kept whole.
    record.document = bytes.left(reading.nHeldBytes);
    record.sha256 = RegisterStamp::Sha256(record.document);
    record.savedBy = RegisterStamp::UserAtHost();
    record.savedAt = QDateTime::currentDateTimeUtc();
    // An unknown time, or one not before savedAt, gives savedAt: a file dated an hour ahead counts
    // as created now.
    record.createdAt = createdAt.isValid() && createdAt < record.savedAt ? createdAt.toUTC() : record.savedAt;
    return record;
}

}
