#include "document/keldoc.h"

#include "archive/archive.h"
#include "archive/workingfile.h"
#include "document/documentpages.h"
#include "document/documentstring.h"
#include "document/workbaseline.h"
#include "pages/exampage.h"
#include "pages/valuerules.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/workdir.h"
#include "report/report.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

QByteArray EmptyReportBytes()
{
    ArchiveWriter empty;
    empty.WriteString(QString());
    return empty.Bytes();
}

// What the report file holds, as it is: the bytes that go beside the document.
QByteArray ReportFileBytes(const QString& strWorkDir)
{
    QByteArray bytes;
    if (NativeFile::ReadWhole(WorkingPath(strWorkDir, QString::fromLatin1(CReport::kFile)), bytes)
        == NativeFile::ReadResult::Read)
        return bytes;
    return EmptyReportBytes(); // no report written yet
}

// The report beside a document, or the empty one when it has none; nothing
// (strFailure saying why) when one is there but cannot be read.
std::optional<QByteArray> ReportOf(const QString& strDocPath, QString& strFailure)
{
    const QString path = CKelDoc::ReportPathOf(strDocPath);
    if (!QFileInfo::exists(path))
        return EmptyReportBytes();
    QByteArray bytes;
    QString why;
    if (NativeFile::ReadWhole(path, bytes, &why) != NativeFile::ReadResult::Read) {
        strFailure = CKelDoc::tr("its report \"%1\" cannot be read (%2)")
                         .arg(QDir::toNativeSeparators(SdiDocument::ReadableName(path)), why);
        return std::nullopt;
    }
    return bytes;
}

}

CKelDoc::CKelDoc(const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
{
}

bool CKelDoc::OnNewDocument()
{
    m_held.reset();
    if (m_nNewCount > 0 || m_bOpened) {
        ArchiveWriter held;
        bool allSaved = true;
        for (const DocumentPage& block : DocumentPages()) {
            std::unique_ptr<CExamPage> page = block.make(m_strWorkDir);
            page->ResetState();
            allSaved = page->SaveState() && allSaved;
            page->WriteFields(held);
        }
        // The next patient's report begins empty.
        CReport report(nullptr, m_strWorkDir);
        report.ResetState();
        report.SaveState();
        // A file that could not be written still holds what it held: then
        // the snapshot is read from the files.
        if (allSaved)
            m_held = held.Bytes();
    }
    ++m_nNewCount;
    return true;
}

bool CKelDoc::ReadDocument(const QString& strPath, const QByteArray& bytes, QString& strFailure)
{
    // All eight blocks are read and checked before any state file is written:
    // a document that ends early, or holds what no page can hold (another
    // kind of file), must leave every page with the previous patient's values.
    m_held.reset();
    const std::vector<std::unique_ptr<CExamPage>> pages = ReadDocumentPages(bytes, m_strWorkDir);
    if (pages.empty())
        return false;
    std::vector<std::pair<QString, QByteArray>> files;
    QByteArray held;
    for (const std::unique_ptr<CExamPage>& page : pages) {
        ArchiveWriter state;
        page->WriteFields(state);
        files.emplace_back(page->PathOf(QString::fromLatin1(page->StateFileName())), state.Bytes());
        // A state file read back gives the fields it was written from.
        held += files.back().second;
    }
    const std::optional<QByteArray> report = ReportOf(strPath, strFailure);
    if (!report)
        return false;
    files.emplace_back(WorkingPath(m_strWorkDir, QString::fromLatin1(CReport::kFile)), *report);
    // All eight files and the report, or none: a patient's examination is
    // never shown mixed with the previous one's, nor printed with its report.
    // A file that holds its new bytes already needs no writing.
    std::erase_if(files, [](const auto& file) { return FileHolds(file.first, file.second); });
    QString why;
    const int failed = NativeFile::ReplaceAll(files, &why, NativeFile::Durable::No);
    if (failed >= 0) {
        strFailure = tr("the working file \"%1\" cannot be written (%2)")
                         .arg(QDir::toNativeSeparators(files[size_t(failed)].first), why);
        return false;
    }
    m_bOpened = true;
    m_held = held;
    return true;
}

std::optional<SdiDocument::Files> CKelDoc::WriteDocument(const QString& strPath, QWidget* pOwner)
{
    m_held.reset();
    QStringList damaged;
    QByteArray held;
    const QByteArray document = DocumentBytes(&damaged, &held);
    if (!damaged.isEmpty()) {
        const QString question =
            tr("The working file of the page %1 is damaged: the document would hold only what could "
               "be read from it. Save the document anyway?")
                .arg(damaged.join(QStringLiteral(", ")));
        if (ShowMessageBox(question, Mb::YesNo | Mb::IconWarning | Mb::DefButton2, pOwner) != Mb::IdYes)
            return std::nullopt;
    }
    m_held = held;
    return Files{{strPath, document}, {ReportPathOf(strPath), ReportFileBytes(m_strWorkDir)}};
}

QByteArray CKelDoc::DocumentBytes(QStringList* pDamaged, QByteArray* pHeld) const
{
    ArchiveWriter ar;
    QByteArray held;
    std::vector<LoadResult> results;
    const std::vector<std::unique_ptr<CExamPage>> pages = WorkDirPages(m_strWorkDir, &results);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::unique_ptr<CExamPage>& page = pages[i];
        if (results[i] == LoadResult::Damaged && pDamaged) {
            *pDamaged << QStringLiteral("%1 (\"%2\")")
                             .arg(QCoreApplication::translate("DocumentPages", DocumentPages()[i].name),
                                  QDir::toNativeSeparators(page->PathOf(QString::fromLatin1(page->StateFileName()))));
        }
        // The block begins with the state file's fields: the snapshot takes
        // them from the document's bytes rather than encoding them again.
        const qsizetype start = ar.Bytes().size();
        page->WriteFields(ar);
        held += QByteArrayView(ar.Bytes()).sliced(start);
        page->WriteDocumentExtras(ar);
    }
    if (pHeld)
        *pHeld = held;
    return ar.Bytes();
}

std::optional<QString> CKelDoc::KeepRecoveryCopy(QString& strWhy) const
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    const QString ext = DocumentString(DocField::FilterExt);
    QString path;
    for (int n = 1; path.isEmpty() || QFileInfo::exists(path) || QFileInfo::exists(ReportPathOf(path)); ++n) {
        path = WorkingPath(
            m_strWorkDir,
            QStringLiteral("/recovered %1%2%3").arg(stamp, n > 1 ? QStringLiteral(" %1").arg(n) : QString(), ext));
    }
    const Files files{{path, DocumentBytes(nullptr, nullptr)}, {ReportPathOf(path), ReportFileBytes(m_strWorkDir)}};
    QString why;
    const int failed = NativeFile::ReplaceAll(files, &why);
    if (failed >= 0) {
        strWhy = tr("\"%1\" cannot be written (%2)").arg(QDir::toNativeSeparators(files[size_t(failed)].first), why);
        return std::nullopt;
    }
    return path;
}

bool CKelDoc::IsModified() const
{
    return !m_snapshot.isNull() && FingerprintNow() != m_snapshot;
}

QByteArray CKelDoc::FingerprintNow() const
{
    // The title asks after every command and every write in the folder.
    const QByteArray files = WorkBaseline::FilesAsTheyAre(m_strWorkDir);
    if (files != m_filesSeen || m_fingerprintSeen.isNull()) {
        m_filesSeen = files;
        m_fingerprintSeen = WorkBaseline::Fingerprint(m_strWorkDir);
    }
    return m_fingerprintSeen;
}

void CKelDoc::SetUnmodified()
{
    m_snapshot = m_held ? WorkBaseline::Fingerprint(m_strWorkDir, *m_held) : WorkBaseline::Fingerprint(m_strWorkDir);
    // The files hold the examination the snapshot was taken of.
    m_filesSeen = WorkBaseline::FilesAsTheyAre(m_strWorkDir);
    m_fingerprintSeen = m_snapshot;
    m_held.reset();
    // Nothing to tell when it cannot be written: neither can the state files then.
    WorkBaseline{GetPathName(), m_snapshot}.Save(m_strWorkDir);
}

bool CKelDoc::ResumeFromBaseline()
{
    const std::optional<WorkBaseline> baseline = WorkBaseline::Load(m_strWorkDir);
    if (!baseline)
        return false;
    // The start-up's initialisation: the files stay, and the next New resets them.
    m_nNewCount = std::max<std::int32_t>(m_nNewCount, 1);
    m_held.reset();
    SetPathName(baseline->m_strDocPath);
    KnowFileAsItIs();
    m_snapshot = baseline->m_fingerprint;
    return true;
}

QString CKelDoc::ReportPathOf(const QString& strDocPath)
{
    const QString ext = DocumentString(DocField::FilterExt);
    QString base = strDocPath;
    if (base.endsWith(ext, Qt::CaseInsensitive))
        base.chop(ext.size());
    return base + QLatin1String(kReportExtension);
}
