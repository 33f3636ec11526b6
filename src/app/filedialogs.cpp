/*
 * Asks the user for a file or folder name in a modal dialog and returns the first one selected, or
 * an empty string when the dialog is cancelled. AskFileName hands folders and register backups to
 * their own helpers and sets up the document's Save As and Open dialogs itself.
 */
#include "app/filedialogs.h"

#include "app/frametables.h"
#include "document/documentstring.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QFileDialog>
#include <QFileInfo>

namespace {

QString FileFilters()
{
    // The extension carries its dot, so ".kel" gives the pattern "*.kel"; the default suffix of
    // the document dialog drops that dot with mid(1).
    return CKelApp::tr("%1 (*%2);;All Files (*)").arg(ShownDocumentTypeName(), DocumentString(DocField::FilterExt));
}

QString AskFolder(QWidget* pParent, const QString& strProposal)
{
    QFileDialog dialog(pParent, CKelApp::tr("Choose a Folder"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(strProposal);
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString AskBackupName(QWidget* pParent, const QString& strProposal)
{
    QFileDialog dialog(pParent, CKelApp::tr("Back Up the Register"));
    dialog.setNameFilter(CKelApp::tr("Register backups (*.kelbackup)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("kelbackup"));
    // The proposal is split in two: "/data/r.kelbackup" opens the dialog in /data with r.kelbackup
    // filled in as the name.
    dialog.setDirectory(QFileInfo(strProposal).absolutePath());
    dialog.selectFile(QFileInfo(strProposal).fileName());
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}

namespace FileDialogs {

QString AskFileName(QWidget* pParent, CKelApp::FileDialog kind, const QString& strProposal)
{
    if (kind == CKelApp::FileDialog::Folder)
        return AskFolder(pParent, strProposal);
    if (kind == CKelApp::FileDialog::Backup)
        return AskBackupName(pParent, strProposal);
    // With folders and backups gone, every kind other than Save is treated as Open, which accepts
    // existing files only.
    const bool save = kind == CKelApp::FileDialog::Save;
    QFileDialog dialog(pParent, save ? CKelApp::tr("Save As") : CKelApp::tr("Open"));
    dialog.setNameFilter(FileFilters());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // A name typed without an extension becomes a ".kel" document.
    dialog.setDefaultSuffix(DocumentString(DocField::FilterExt).mid(1));
    const QFileInfo proposal(strProposal);
    // A folder is opened itself, while a file's proposal opens the folder that holds it. Only
    // saving fills in the name as well.
    dialog.setDirectory(proposal.isDir() ? strProposal : proposal.absolutePath());
    if (save)
        dialog.selectFile(proposal.fileName());
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}
