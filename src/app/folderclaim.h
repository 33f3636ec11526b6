// One Kel per working folder: the claim at start, the hand-over to the Kel running there, a print's own folder.
#pragma once

#include "platform/singleinstance.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CKelApp;
class QTemporaryDir;
struct CCommandLineInfo;

// Two Kels on one working folder would share its state files: what one
// shows, the other would save into its own patient's document. A start
// therefore claims the folder before it reads or writes anything there. When
// a Kel runs there already, a start with a document (a double-click on a
// ".kel" file) hands the document to it, which comes to the front and opens
// it as File > Open does, and ends; a print from the command line ("/p",
// "/pt") prints from a private folder that sees the settings and pictures of
// the working folder but none of its working files.
class CFolderClaim {
public:
    // The lock "kel.lock" in the working folder, and the socket's name.
    static constexpr char kName[] = "kel";
    // How long a later start waits for the running Kel to take its document
    // (it may be starting, or busy reading the instrument).
    static constexpr int kHandOverWaitMs = 15000;

    CFolderClaim(const QString& strWorkDir, const QStringList& args);
    ~CFolderClaim();

    CFolderClaim(const CFolderClaim&) = delete;
    CFolderClaim& operator=(const CFolderClaim&) = delete;

    // Settles who works in the folder. Nothing when this start goes on: it
    // owns the folder, or prints from a private one (WorkDir and Arguments
    // then say where and what). An exit code when it is done: its document
    // went to the Kel running there (0), or that Kel did not answer or the
    // print's folder could not be made (1; the user was told).
    std::optional<int> Settle();

    // The folder this start works in, and its arguments for CKelApp::InitInstance.
    const QString& WorkDir() const { return m_strWorkDir; }
    const QStringList& Arguments() const { return m_args; }

    // The owner, once its window shows: the documents of later starts open in it.
    void Serve(CKelApp& app);

private:
    bool PreparePrintFolder(const CCommandLineInfo& cmdInfo);

    QString m_strWorkDir;
    QStringList m_args;
    SingleInstance m_instance;
    bool m_bOwner = false;
    std::unique_ptr<QTemporaryDir> m_pPrintFolder;
};
