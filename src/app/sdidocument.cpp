#include "app/sdidocument.h"

#include "archive/workingfile.h"
#include "platform/messagebox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString Shown(const QString& strPath)
{
    return QDir::toNativeSeparators(strPath);
}

}

bool SdiDocument::NewDocument()
{
    if (!OnNewDocument())
        return false;
    m_strPathName.clear();
    m_strTitle = QString::fromLatin1(kDefaultDocumentTitle);
    return true;
}

bool SdiDocument::OpenDocument(const QString& strPath, QWidget* pOwner)
{
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessageBox(QStringLiteral("Cannot open the document \"%1\": %2.").arg(Shown(strPath), file.errorString()),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        ShowMessageBox(QStringLiteral("Cannot read the document \"%1\": %2.").arg(Shown(strPath), file.errorString()),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    if (!ReadDocument(bytes)) {
        ShowMessageBox(QStringLiteral("The document \"%1\" cannot be opened: it ends before the whole examination "
                                      "is read, so it is damaged or it is not a Kel document. Nothing was changed.")
                           .arg(Shown(strPath)),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    SetPathName(strPath);
    return true;
}

bool SdiDocument::SaveDocument(const QString& strPath, QWidget* pOwner)
{
    if (!ReplaceFile(strPath, WriteDocument())) {
        ShowMessageBox(QStringLiteral("The document \"%1\" could not be saved.").arg(Shown(strPath)),
                       Mb::Ok | Mb::IconWarning, pOwner);
        return false;
    }
    SetPathName(strPath);
    return true;
}

void SdiDocument::SetPathName(const QString& strPath)
{
    const QFileInfo info(strPath);
    m_strPathName = QDir::cleanPath(info.absoluteFilePath());
    m_strTitle = info.fileName();
}
