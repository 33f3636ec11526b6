#include "app/kel.h"

#include "app/filedialogs.h"
#include "app/hospitallink.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "document/documentstring.h"
#include "pages/asehistory.h"
#include "platform/inputblocker.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"
#include "register/registerstamp.h"
#include "registerui/registerclient.h"
#include "report/formprinter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTimer>

namespace {

// How often a document handed over while a dialog is open looks again whether the program is free.
constexpr int kHandOverRetryMs = 100;

}

void CKelApp::OnDocumentChanged()
{
    m_pMainWnd->OnUpdateFrameTitle();
    m_pMainWnd->GetActiveView()->OnInitialUpdate();
}

void CKelApp::OnFileNew()
{
    NewExamination();
}

bool CKelApp::NewExamination()
{
    if (!SaveModified() || !m_doc.NewDocument())
        return false;
    OnDocumentChanged();
    return true;
}

void CKelApp::OnFileOpen()
{
    const QString path = PromptFileName(FileDialog::Open, m_strDocDir);
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

void CKelApp::OnOpenRecentFile(int nIndex)
{
    const QString path = m_recentFiles.At(nIndex);
    if (!path.isEmpty() && !OpenDocumentFile(path))
        m_recentFiles.Remove(nIndex);
}

bool CKelApp::OpenDocumentFile(const QString& strPath)
{
    // As a single-document program does: opening the open document again
    // leaves it as it is (reading it would throw away what was read since).
    if (!m_doc.GetPathName().isEmpty() && NativeFile::SameFile(strPath, m_doc.GetPathName())) {
        RememberDocument();
        return true;
    }
    if (!SaveModified())
        return false;
    if (!m_doc.OpenDocument(strPath, m_pMainWnd.get()))
        return false;
    OnDocumentOpened();
    return true;
}

void CKelApp::OpenHandedDocument(const QString& strPath)
{
    CMainFrame* frame = m_pMainWnd.get();
    if (!frame)
        return;
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || InputBlocker::AnyActive()) {
        QTimer::singleShot(kHandOverRetryMs, frame, [this, strPath] { OpenHandedDocument(strPath); });
        return;
    }
    // Another start hands a document over: what is typed on the shown page
    // goes to its file first, whatever comes of the hand-over.
    if (frame->GetActiveView()->ShownPageEdited())
        frame->GetActiveView()->SaveShownPage();
    if (frame->isMinimized())
        frame->showNormal();
    frame->raise();
    frame->activateWindow();
    if (strPath.isEmpty())
        return;
    // A start with a document: with nobody there to answer "Save changes?",
    // the unsaved work is kept in a recovery copy before the document replaces it.
    const bool reopening = !m_doc.GetPathName().isEmpty() && NativeFile::SameFile(strPath, m_doc.GetPathName());
    if (!reopening && MessagesUnattended() && frame->GetActiveView()->SaveShownPage() && m_doc.IsModified()
        && !KeepUnsavedWork(strPath))
        return;
    OpenDocumentFile(strPath);
    frame->OnUpdateCommandUi();
    frame->OnUpdateFrameTitle();
}

void CKelApp::OnDocumentOpened()
{
    m_register->DocumentOpened(m_doc.FileBytes(), m_doc.GetPathName());
    RememberDocument();
    OnDocumentChanged();
}

void CKelApp::OnDocumentSaved(bool bSameExamination)
{
    m_register->DocumentSaved(m_doc.FileBytes(), m_doc.GetPathName(), bSameExamination);
    RememberDocument();
    if (m_hospital && m_hospital->Settings().sendAfterSave && m_hospital->Settings().endpoint.IsSet()) {
        QString why;
        if (!m_hospital->SendExamination(m_doc.GetTitle(), why, RegisterStamp::Sha256(m_doc.FileBytes())))
            m_pMainWnd->StatusBar()->showMessage(tr("Not sent to the hospital: %1").arg(why));
    }
    m_pMainWnd->OnUpdateFrameTitle();
}

void CKelApp::RememberDocument()
{
    m_recentFiles.Add(m_doc.GetPathName());
    m_strDocDir = QFileInfo(m_doc.GetPathName()).absolutePath();
}

bool CKelApp::SaveModified()
{
    // What is typed on the shown page counts too. A page that cannot write
    // it keeps it on screen: nothing that would throw it away may go on.
    CKelView* view = m_pMainWnd ? m_pMainWnd->GetActiveView() : nullptr;
    if (view && !view->SaveShownPage())
        return false;
    if (!m_doc.IsModified())
        return true;
    const QString name = DocumentName();
    // Unattended (automation, a bench), No: a file dialog would wait for ever,
    // and the state files keep the examination for the next start.
    switch (ShowMessageBox(tr("Save changes to %1?").arg(name),
                           Mb::YesNoCancel | Mb::IconQuestion | Mb::UnattendedButton2, m_pMainWnd.get())) {
    case Mb::IdYes: return DoSave(m_doc.GetPathName());
    case Mb::IdNo: return true;
    default: return false;
    }
}

void CKelApp::OnFileSave()
{
    DoSave(m_doc.GetPathName());
}

void CKelApp::OnFileSaveAs()
{
    DoSave(QString());
}

bool CKelApp::DoSave(const QString& strPath)
{
    // A document without what is typed on the shown page would not be the
    // one the user sees; the name proposed is the one typed there.
    if (!m_pMainWnd->GetActiveView()->SaveShownPage())
        return false;
    QString path = strPath;
    const QFileInfo existing(path);
    if (path.isEmpty() || (existing.exists() && !existing.isWritable())) {
        path = PromptFileName(FileDialog::Save, strPath.isEmpty() ? ProposedName() : strPath);
        if (path.isEmpty())
            return false;
    }
    // Another PC's save of a shared file is never written over without asking.
    if (m_doc.ChangedOnDisk(path)) {
        switch (ShowMessageBox(tr("\"%1\" was changed by another program or PC since it was opened or saved here. "
                                  "Save this examination under another name (Yes), save over the other change "
                                  "(No), or do not save now (Cancel)?")
                                   .arg(DocumentName()),
                               Mb::YesNoCancel | Mb::IconWarning, m_pMainWnd.get())) {
        case Mb::IdYes:
            path = PromptFileName(FileDialog::Save, ProposedName());
            if (path.isEmpty())
                return false;
            return DoSave(path); // the same file chosen again asks again
        case Mb::IdNo: break;
        default: return false;
        }
    }
    if (!m_doc.SaveDocument(path, m_pMainWnd.get()))
        return false;
    // Saved over the file that was open: the same examination, its next version.
    OnDocumentSaved(!strPath.isEmpty() && path == strPath);
    return true;
}

QString CKelApp::ProposedName() const
{
    // The patient's family and name, as printing names its PDF; without
    // them the title up to the first character a file name cannot hold.
    CCaseHistory history(nullptr, m_strWorkDir);
    history.LoadState();
    QString name = FormPrinter::FileNameOf(
        QStringLiteral("%1 %2").arg(history.m_strFamily.trimmed(), history.m_strName.trimmed()).trimmed());
    if (name.isEmpty())
        name = m_doc.GetTitle().section('/', 0, 0);
    const QString ext = DocumentString(DocField::FilterExt);
    if (!name.endsWith(ext, Qt::CaseInsensitive))
        name += ext;
    return QDir(m_strDocDir).filePath(name);
}

QString CKelApp::PromptFileName(FileDialog kind, const QString& strProposal)
{
    if (m_prompt)
        return m_prompt(kind, strProposal);
    return FileDialogs::AskFileName(m_pMainWnd.get(), kind, strProposal);
}
