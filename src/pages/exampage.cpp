#include "pages/exampage.h"

#include "archive/archive.h"
#include "pages/valuerules.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QFile>

CExamPage::CExamPage(QWidget* pParent, const QString& strDir, const char* szStateFile, WriteFailure failure)
    : CPage(pParent, strDir)
    , m_szStateFile(szStateFile)
    , m_failure(failure)
{
}

LoadResult CExamPage::LoadState()
{
    const LoadResult result = ReadStateFile();
    if (result == LoadResult::Missing)
        ResetState();
    return result;
}

bool CExamPage::SaveState()
{
    const QString path = PathOf(QString::fromLatin1(m_szStateFile));
    // The damaged file goes aside first: what could not be read from it may still be mended by hand.
    std::optional<WriteFault> fault;
    if (m_damaged && !m_damaged->bytes.isEmpty())
        fault = KeepDamagedCopy(path, m_damaged->bytes);
    if (!fault)
        fault = WriteWorkingFile(path, [this](ArchiveWriter& ar) { WriteFields(ar); });
    if (fault) {
        m_lastFault = *fault;
        if (Told(m_failure) != WriteFailure::Silent)
            ShowMessageBox(WriteFaultText(m_failure, *fault), Mb::Ok, MessageOwner());
        return false;
    }
    m_damaged.reset();
    if (HasWindow())
        m_seen = Stamp();
    return true;
}

LoadResult CExamPage::ReadStateFile()
{
    const QString path = PathOf(QString::fromLatin1(m_szStateFile));
    LoadResult result = LoadWorkingFile(path, [this](ArchiveReader& ar) { ReadFields(ar); });
    m_bImpossibleValues = result != LoadResult::Missing && !ValueRules::HoldsPossibleValues(*this);
    if (m_bImpossibleValues) {
        // Values this page can never hold: the file is damaged (or is another
        // file), and drawing, printing or saving its values would pass the
        // damage on. A document holding them is refused; here the page shows none of them.
        ResetState();
        result = LoadResult::Damaged;
    }
    m_damaged.reset();
    if (result == LoadResult::Damaged) {
        DamagedFile damaged;
        // Nothing to keep of what is no file at all (a FIFO, a folder).
        if (NativeFile::ReadWhole(path, damaged.bytes) != NativeFile::ReadResult::Read)
            damaged.bytes.clear();
        ArchiveWriter ar;
        WriteFields(ar);
        damaged.fieldsRead = ar.Bytes();
        m_damaged = std::move(damaged);
    }
    return result;
}

void CExamPage::ReloadStateFile()
{
    const LoadResult result = LoadState();
    if (result != LoadResult::Damaged)
        return;
    const QString path = PathOf(QString::fromLatin1(m_szStateFile));
    ReportDamage(m_bImpossibleValues ? ValueRules::ImpossibleValuesText(path) : DamagedFileText(path));
}

bool CExamPage::ReloadIfChanged()
{
    const FileStamp now = Stamp();
    if (m_seen && *m_seen == now)
        return false;
    ReloadStateFile();
    m_seen = now;
    return true;
}

bool CExamPage::SaveStateIfChanged()
{
    ArchiveWriter ar;
    WriteFields(ar);
    if (m_damaged && m_damaged->fieldsRead == ar.Bytes())
        return true;
    if (m_seen && m_seen->exists && m_seen->bytes == ar.Bytes() && Stamp() == *m_seen)
        return true;
    return SaveState();
}

CExamPage::FileStamp CExamPage::Stamp() const
{
    QFile file(PathOf(QString::fromLatin1(m_szStateFile)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return {true, file.readAll()};
}
