/*
 * Creates, opens and saves the document as whole files and reports failures in message boxes. Each
 * operation first runs the step that can fail and only then changes path, title and kept bytes, so
 * an early return leaves those as they were. The contents themselves pass through the derived
 * class's hooks.
 */
#include "app/sdidocument.h"

#include "archive/codepage.h"
#include "archive/workingfile.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "platform/temporaryfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString Shown(const QString& strPath)
{
    return QDir::toNativeSeparators(SdiDocument::ReadableName(strPath));
}

}

// Gathers neighbouring escaped bytes and decodes them as one run when an ordinary character or the
// end comes; without the last flush, escaped bytes ending a name would be lost. The result is for
// display, not for opening a file.
QString SdiDocument::ReadableName(const QString& strPath)
{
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
    m_strPathName.clear();
    m_fileBytes.clear();
    m_strTitle = QString::fromLatin1(kDefaultDocumentTitle);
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
        ShowMessageBox(QStringLiteral("Cannot open the document \"%1\": %2.").arg(Shown(strPath), why),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    case NativeFile::ReadResult::ReadError:
        ShowMessageBox(QStringLiteral("Cannot read the document \"%1\": %2.").arg(Shown(strPath), why),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    QString failure;
    if (!ReadDocument(bytes, failure)) {
        // The derived class's own reason is preferred; the general one stands in when it gives
        // none.
        const QString reason = failure.isEmpty()
            ? QStringLiteral("it is damaged or it is not a Kel document")
            : failure;
        ShowMessageBox(QStringLiteral("The document \"%1\" cannot be opened: %2. Nothing was changed.")
                           .arg(Shown(strPath), reason),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    SetPathName(strPath);
    m_fileBytes = bytes;
    SetUnmodified();
    return true;
}

bool SdiDocument::SaveDocument(const QString& strPath, QWidget* pOwner)
{
    // No value ends the save before the file is touched, and no message is shown here.
    const std::optional<QByteArray> bytes = WriteDocument(pOwner);
    if (!bytes)
        return false;
    QString why;
    if (!NativeFile::Replace(strPath, *bytes, &why)) {
        ShowMessageBox(QStringLiteral("The document \"%1\" could not be saved: %2.").arg(Shown(strPath), why),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    // Reached only after the replacement succeeded, so a failed save under a new name keeps the
    // old path and title.
    SetPathName(strPath);
    m_fileBytes = *bytes;
    SetUnmodified();
    // What an earlier save of this document, killed halfway, left beside it.
    const QFileInfo saved(strPath);
    TemporaryFile::RemoveLeftovers(saved.absolutePath(), {saved.fileName()});
    return true;
}

// The path is made absolute and cleaned but keeps its escaped characters; only the title is
// decoded. "/a/b/../c.kel" gives the path "/a/c.kel" and the title "c.kel".
void SdiDocument::SetPathName(const QString& strPath)
{
    const QFileInfo info(strPath);
    m_strPathName = QDir::cleanPath(info.absoluteFilePath());
    m_strTitle = ReadableName(info.fileName());
}
