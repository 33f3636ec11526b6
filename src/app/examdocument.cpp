/*
 * Reads a patient document's bytes by running them through window-less examination pages, and
 * builds the register's record from the result. Read goes through the pages in document order and
 * reports either a whole reading or a failure text; Record makes a record only from a whole
 * reading.
 */
#include "app/examdocument.h"

#include "app/documentpages.h"
#include "app/sdidocument.h"
#include "archive/archive.h"
#include "pages/asehistory.h"
#include "pages/pta2.h"
#include "pages/valuerules.h"
#include "platform/nativefile.h"
#include "register/registerstamp.h"

#include <QFileInfo>

namespace {

constexpr char kEndsEarly[] = "it ends before the examination's last page: it is damaged, or it is not a Kel document";
constexpr char kImpossibleValues[] = "it holds values no examination can hold: it is damaged, or it is not a Kel document";

PatientIdentity IdentityOf(const CCaseHistory& history)
{
    // The values are given by position, so their order must follow the fields of PatientIdentity.
    return {history.m_strName.trimmed(),        history.m_strFamily.trimmed(), history.m_strNumber.trimmed(),
            history.m_strSex.trimmed(),         history.m_strAge.trimmed(),    history.m_strDate.trimmed(),
            history.m_strAudiologist.trimmed(), history.m_strReferredBy.trimmed()};
}

}

namespace ExamDocument {

Reading Read(const QByteArray& bytes)
{
    Reading reading;
    ArchiveReader ar(bytes);
    try {
        // The pages share one reader, and each starts where the one before it stopped, so the
        // order of DocumentPages decides what the bytes mean.
        for (const DocumentPage& block : DocumentPages()) {
            // No working folder: the pages only read the bytes given.
            std::shared_ptr<CExamPage> page = block.make(QString());
            page->ReadDocumentFields(ar);
            if (!ValueRules::HoldsPossibleValues(*page)) {
                reading.strFailure = QString::fromLatin1(kImpossibleValues);
                return reading;
            }
            if (const auto* history = dynamic_cast<const CCaseHistory*>(page.get()))
                reading.identity = IdentityOf(*history);
            // The shared pointer keeps the pure-tone page alive in the reading after the loop lets
            // go of it; the other pages end with their turn.
            if (auto pureTone = std::dynamic_pointer_cast<const CPTA2>(page))
                reading.pureTone = pureTone;
        }
    } catch (const ArchiveEndOfFile&) {
        // Pages before the break may already have filled the identity or the pure-tone page, so
        // callers must check bWhole first.
        reading.strFailure = QString::fromLatin1(kEndsEarly);
        return reading;
    }
    reading.bWhole = true;
    return reading;
}

std::optional<ExamRecord> Record(const QByteArray& bytes, const QString& path, const QDateTime& createdAt,
                                 QString* strFailure)
{
    const Reading reading = Read(bytes);
    if (!reading.bWhole) {
        if (strFailure)
            *strFailure = reading.strFailure;
        return std::nullopt;
    }
    ExamRecord record;
    record.identity = reading.identity;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    record.path = SdiDocument::ReadableName(absolute);
    record.pathName = FileName::Encode(absolute);
    record.host = RegisterStamp::HostName();
    record.document = bytes;
    record.sha256 = RegisterStamp::Sha256(bytes);
    record.savedBy = RegisterStamp::UserAtHost();
    record.savedAt = QDateTime::currentDateTimeUtc();
    // A creation time is taken only if it is valid and before the save. Saved at 10:00, a document
    // created at 09:00 keeps 09:00, while 11:00 or an invalid time gives 10:00.
    record.createdAt = createdAt.isValid() && createdAt < record.savedAt ? createdAt.toUTC() : record.savedAt;
    return record;
}

}
