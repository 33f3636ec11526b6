// The application: start-up from the command line, the settings root, the recent files, and the document commands.
#pragma once

#include "document/keldoc.h"
#include "platform/recentfilelist.h"
#include "registerui/patientshost.h"

#include <QCoreApplication>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class CMainFrame;
class CRegisterClient;
struct PrintedPage;
class CHospitalLink;
class LinkHandle;

// One document, one main window and one view, made at start and reused by
// every New and Open. The working directory, the settings and the link to the
// instrument are given, so that a test runs the whole application in a
// directory of its own, on a link of its own.
class CKelApp : public CPatientsHost {
    Q_DECLARE_TR_FUNCTIONS(CKelApp)

public:
    static constexpr int kRecentFiles = 6;
    // The settings root: the key the application's settings live under.
    static constexpr char kSettingsRoot[] = "Local AppWizard-Generated Applications";

    // Backup: where Option > Register... writes a backup of the register.
    enum class FileDialog { Open, Save, Folder, Backup };
    // Asks the user for a document's name, proposing one; empty when cancelled.
    using FilePrompt = std::function<QString(FileDialog kind, const QString& strProposal)>;

    // strDataFolder: the user's data folder of Kel, where the work not done
    // yet is kept between runs (saves the register has not taken); empty:
    // nothing is kept past the run.
    CKelApp(std::unique_ptr<QSettings> settings, const QString& strWorkDir, LinkHandle& link,
            const QString& strDataFolder = QString());
    ~CKelApp() override;

    CKelApp(const CKelApp&) = delete;
    CKelApp& operator=(const CKelApp&) = delete;

    // The user's own settings, under the settings root and the title "Kel".
    static std::unique_ptr<QSettings> DefaultSettings();

    // Starts as the command line asks. An exit code when the program ends
    // without running its event loop (a print switch, an automation switch,
    // a document that cannot be opened); nothing when the main window shows.
    std::optional<int> InitInstance(const QStringList& args);

    void OnFileNew();
    // File > New: false when the user kept the examination (Cancel) or it could not be begun.
    bool NewExamination();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnOpenRecentFile(int nIndex);
    void OnFilePrintSetup();
    void OnAppAbout();
    // Opens the document and shows it; false (after telling the user) when it
    // cannot be opened. The document already open stays as it is.
    bool OpenDocumentFile(const QString& strPath) override;
    // A document handed over by a later start in this folder (empty: none):
    // the window comes to the front and opens it as File > Open does, with
    // "Save changes?" first, once no dialog, menu or reading is under way.
    void OpenHandedDocument(const QString& strPath);
    // Before the examination is thrown away (New, Open, Exit): when it changed
    // since the last new, open or save, asks "Save changes to ...?" and saves
    // on Yes. False when the user cancels, the save does not happen, or the
    // shown page cannot write what is typed in it.
    bool SaveModified();

    CMainFrame* GetMainWnd() const { return m_pMainWnd.get(); }
    CKelDoc& Document() { return m_doc; }
    LinkHandle& Link() { return m_link; }
    RecentFileList& RecentFiles() { return m_recentFiles; }
    const QString& WorkDir() const { return m_strWorkDir; }
    QSettings& Settings() override { return *m_settings; }
    // Replaces the file dialogs (tests answer them themselves).
    void SetFilePrompt(FilePrompt prompt) { m_prompt = std::move(prompt); }
    // A file dialog (or the prompt that replaces it); empty when cancelled.
    QString PromptFileName(FileDialog kind, const QString& strProposal);
    // The folder of the last document opened or saved.
    const QString& DocumentFolder() const override { return m_strDocDir; }
    QString PromptSaveName(const QString& strProposal) override
    {
        return PromptFileName(FileDialog::Save, strProposal);
    }
    // The patients' register, from the start of the main window on.
    CRegisterClient& Register() { return *m_register; }
    // The hospital link, from the start of the main window on.
    CHospitalLink& Hospital() { return *m_hospital; }

private:
    // A page printed or saved as a PDF, for the register's audit trail.
    void RecordPrinted(const PrintedPage& page, const QString& strPdf);
    // How a start with a document went: opened; not opened because the
    // user kept the unsaved work of the last run; not opened at all.
    enum class StartOpen { Opened, Declined, Failed };
    // Opens the document named at start. Unsaved work the working folder
    // still holds is offered for saving first ("Save changes?"), or, with
    // nobody to answer, kept in a recovery copy and the user told so.
    StartOpen OpenAtStart(const QString& strPath);
    // The unattended case: the recovery copy, and a message either way.
    bool KeepUnsavedWork(const QString& strOpening);
    // The examination the working folder holds, with the document it came from, on screen.
    void ShowResumedWork();
    // The document as "Save changes to ...?" names it.
    QString DocumentName() const;
    void CreateMainWindow();
    void OnDocumentChanged();
    // Save and Save As: the shown page first, then the document with its report.
    bool DoSave(const QString& strPath);
    // The one place each success goes through, once the files are written:
    // a document opened (File > Open, a recent file, a drop, a start with a
    // name, a hand-over from a second start), a document saved (Save, Save As,
    // the Yes of "Save changes?").
    void OnDocumentOpened();
    // bSameExamination: saved over the file that was open, so the register's next version of it.
    void OnDocumentSaved(bool bSameExamination);
    // The document just opened or saved goes to the top of the recent files and becomes the dialogs' folder.
    void RememberDocument();
    QString ProposedName() const;
    void StartRegister();
    void StartHospitalLink();
    std::optional<int> PrintAndEnd(const QString& strPrinter);

    std::unique_ptr<QSettings> m_settings;
    LinkHandle& m_link;
    RecentFileList m_recentFiles;
    QString m_strWorkDir;
    QString m_strDataFolder;
    // Where the file dialogs start: the folder of the last document opened or saved.
    QString m_strDocDir;
    CKelDoc m_doc;
    // Ends after the main window (whose windows use it), letting the
    // registration in hand finish.
    std::unique_ptr<CRegisterClient> m_register;
    std::unique_ptr<CHospitalLink> m_hospital;
    std::unique_ptr<CMainFrame> m_pMainWnd;
    FilePrompt m_prompt;
};
