/*
 * Carries out new, open and save around the derived class's hooks, and remembers the file as last
 * read or written. Each operation lets its hook or the file replacement succeed first, and only
 * then updates path, bytes, stamp and hash, calling SetUnmodified after them. ChangedOnDisk later
 * compares the file with that stamp and hash to notice a change made elsewhere.
 */
#include "document/sdidocument.h"

#include "archive/codepage.h"
#include "archive/workingfile.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/temporaryfile.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

namespace {

QString Shown(const QString& strPath)
{
    return QDir::toNativeSeparators(SdiDocument::ReadableName(strPath));
}

}

QString SdiDocument::ReadableName(const QString& strPath)
{
    // Neighbouring escaped bytes are gathered and decoded together, when an ordinary character or
    // the end is reached: "a", two escaped bytes and "b" give "a", one decoding of both bytes,
    // then "b".
    QString readable;
    QByteArray escaped;
    auto flush = [&] {
        readable += CodePage::Decode(escaped);
        escaped.clear();
    };
    for (const QChar c : strPath) {
        if (const int byte = FileName::EscapedByte(c); byte >= 0) {
            escaped += char(byte);
            continue;
        }
        flush();
        readable += c;
    }
    flush();
    return readable;
}

bool SdiDocument::NewDocument()
{
    if (!OnNewDocument())
        return false;
    // The path is cleared before SetUnmodified, because an override may store GetPathName with its
    // snapshot.
    SetPathName(QString());
    m_fileBytes.clear();
    m_fileStamp.reset();
    m_fileSha.clear();
    SetUnmodified();
    return true;
}

bool SdiDocument::OpenDocument(const QString& strPath, QWidget* pOwner)
{
    QByteArray bytes;
    QString why;
    switch (NativeFile::ReadWhole(strPath, bytes, &why)) {
    case NativeFile::ReadResult::Read: break;
    case NativeFile::ReadResult::CannotOpen:
    case NativeFile::ReadResult::NotRegularFile:
        ShowMessageBox(tr("Cannot open the document \"%1\": %2.").arg(Shown(strPath), why), Mb::Ok | Mb::IconWarning,
                       pOwner);
        return false;
    case NativeFile::ReadResult::ReadError:
    case NativeFile::ReadResult::TooLarge:
        ShowMessageBox(tr("Cannot read the document \"%1\": %2.").arg(Shown(strPath), why), Mb::Ok | Mb::IconWarning,
                       pOwner);
        return false;
    }
    QString failure;
    // No member has been touched yet, so a refusal leaves the previous document's path, title and
    // hash in place.
    if (!ReadDocument(strPath, bytes, failure)) {
        const QString reason = failure.isEmpty() ? tr("it is damaged or it is not a Kel document") : failure;
        ShowMessageBox(tr("The document \"%1\" cannot be opened: %2. Nothing was changed.").arg(Shown(strPath), reason),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    SetPathName(strPath);
    m_fileBytes = bytes;
    m_fileStamp = NativeFile::StampOf(strPath);
    m_fileSha = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    SetUnmodified();
    return true;
}

void SdiDocument::KnowFileAsItIs()
{
    QByteArray bytes;
    // The stamp is taken before the contents: if the file changes in between, the older stamp no
    // longer matches and ChangedOnDisk goes on to compare hashes. A file that cannot be read
    // leaves the hash empty, which makes ChangedOnDisk answer false.
    m_fileStamp = NativeFile::StampOf(m_strPathName);
    m_fileSha = !m_strPathName.isEmpty() && NativeFile::ReadWhole(m_strPathName, bytes) == NativeFile::ReadResult::Read
        ? QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)
        : QByteArray();
}

bool SdiDocument::ChangedOnDisk(const QString& strPath) const
{
    if (m_strPathName.isEmpty() || m_fileSha.isEmpty()
        || QDir::cleanPath(QFileInfo(strPath).absoluteFilePath()) != m_strPathName)
        return false;
    const std::optional<NativeFile::FileStamp> now = NativeFile::StampOf(strPath);
    if (!now)
        return false;
    // Times have a coarse tick: a stamp taken just after a change proves nothing.
    if (m_fileStamp && *now == *m_fileStamp && !now->IsRecent())
        return false;
    QByteArray bytes;
    // The contents decide: a file rewritten with the same bytes is not changed, and one that
    // cannot be read is not reported as changed.
    return NativeFile::ReadWhole(strPath, bytes) == NativeFile::ReadResult::Read
        && QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) != m_fileSha;
}

bool SdiDocument::SaveDocument(const QString& strPath, QWidget* pOwner)
{
    const std::optional<Files> files = WriteDocument(strPath, pOwner);
    // No message here: an empty result means the user was asked and declined.
    if (!files || files->empty())
        return false;
    QString why;
    // The result is the index of the file that failed, or negative on success. Index 0 is the
    // document itself, as WriteDocument lists it first; a higher one is a companion, which the
    // message also names.
    const int failed = NativeFile::ReplaceAll(*files, &why);
    if (failed >= 0) {
        const QString text = failed == 0
            ? tr("The document \"%1\" could not be saved: %2.").arg(Shown(strPath), why)
            : tr("The document \"%1\" could not be saved: \"%2\", which goes with it, cannot be "
                 "written (%3).")
                  .arg(Shown(strPath), Shown(files->at(size_t(failed)).first), why);
        ShowMessageBox(text, Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    SetPathName(strPath);
    m_fileBytes = files->front().second;
    m_fileStamp = NativeFile::StampOf(strPath);
    m_fileSha = QCryptographicHash::hash(m_fileBytes, QCryptographicHash::Sha256);
    SetUnmodified();
    // What an earlier run's save of these files, killed halfway, left beside
    // them: looked for once a run, as this run's own saves leave nothing.
    for (const auto& [path, bytes] : *files) {
        const QFileInfo saved(path);
        // Paths are remembered per file, so a second save to the same path skips the search of its
        // folder.
        if (!m_cleaned.contains(saved.absoluteFilePath())) {
            TemporaryFile::RemoveLeftovers(saved.absolutePath(), {saved.fileName()});
            m_cleaned.insert(saved.absoluteFilePath());
        }
    }
    return true;
}

void SdiDocument::SetPathName(const QString& strPath)
{
    if (strPath.isEmpty()) {
        // The title is stored untranslated; ShownTitle translates it when there is no path.
        m_strPathName.clear();
        m_strTitle = QString::fromLatin1(kDefaultDocumentTitle);
        return;
    }
    const QFileInfo info(strPath);
    // ChangedOnDisk compares against this absolute, cleaned form, in which "/a/../b/x.kel" becomes
    // "/b/x.kel".
    m_strPathName = QDir::cleanPath(info.absoluteFilePath());
    m_strTitle = ReadableName(info.fileName());
}
