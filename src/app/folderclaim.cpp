#include "app/folderclaim.h"

#include "app/commandline.h"
#include "app/kel.h"
#include "app/mainfrm.h"
#include "document/documentpages.h"
#include "document/workbaseline.h"
#include "pages/exampage.h"
#include "platform/messagebox.h"
#include "platform/say.h"
#include "platform/workdir.h"
#include "report/report.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

namespace {

// How long one try of the hand-over waits, and the pause between tries.
constexpr int kTryMs = 2000;
constexpr int kRetryPauseMs = 200;

bool IsPrint(const CCommandLineInfo& cmdInfo)
{
    using Shell = CCommandLineInfo::Shell;
    return cmdInfo.m_nShellCommand == Shell::FilePrint || cmdInfo.m_nShellCommand == Shell::FilePrintTo;
}

// The receiving process may have another current directory, so a relative name is resolved here.
// An empty name stays empty and still means that no document was given.
QString Absolute(const QString& strName)
{
    return strName.isEmpty() ? strName : QFileInfo(strName).absoluteFilePath();
}

// The files a run writes and the running Kel owns: never seen by a print beside it.
QStringList OwnedFiles()
{
    QStringList names;
    for (const DocumentPage& page : DocumentPages())
        names << QString::fromLatin1(page.stateFile).mid(1);
    names << QString::fromLatin1(CReport::kFile).mid(1) << QString::fromLatin1(WorkBaseline::kFile).mid(1)
          << QString::fromLatin1(CFolderClaim::kName) + QStringLiteral(".lock");
    return names;
}

}

CFolderClaim::CFolderClaim(const QString& strWorkDir, const QStringList& args)
    : m_strWorkDir(strWorkDir)
    , m_args(args)
    , m_instance(strWorkDir, QString::fromLatin1(kName))
{
}

// Defaulted here because the header only forward-declares QTemporaryDir, which the unique_ptr has
// to delete.
CFolderClaim::~CFolderClaim() = default;

std::optional<int> CFolderClaim::Settle()
{
    const CCommandLineInfo cmdInfo = CCommandLineInfo::Parse(m_args);
    // Automation and registration switches end at once, touching no file.
    if (cmdInfo.EndsAtOnce())
        return std::nullopt;
    QElapsedTimer waited;
    waited.start();
    QString why;
    for (;;) {
        switch (m_instance.TryClaim()) {
        case SingleInstance::Claim::Owner: m_bOwner = true; return std::nullopt;
        case SingleInstance::Claim::NoLock:
            // A folder that may not be written: no Kel can change its files.
            Say(stderr,
                QStringLiteral("the working folder cannot be locked (%1); another Kel started in it would not "
                               "be noticed")
                    .arg(m_instance.LockError()));
            return std::nullopt;
        case SingleInstance::Claim::InUse: break;
        }
        if (IsPrint(cmdInfo))
            return PreparePrintFolder(cmdInfo) ? std::nullopt : std::optional<int>(1);
        if (m_instance.HandOver(Absolute(cmdInfo.m_strFileName), kTryMs, &why))
            return 0;
        // The running Kel may be starting, busy, or ending (then the lock is free at the next try).
        if (waited.elapsed() >= kHandOverWaitMs)
            break;
        QThread::msleep(kRetryPauseMs);
    }
    ShowMessageBox(QCoreApplication::translate("CFolderClaim",
                                               "Kel is already working in the folder \"%1\" (%2), but it does not "
                                               "answer: %3. Close that Kel, or end that process, and start Kel again.")
                       .arg(QDir::toNativeSeparators(m_strWorkDir), m_instance.HolderText(), why),
                   Mb::Ok | Mb::IconWarning);
    return 1;
}

bool CFolderClaim::PreparePrintFolder(const CCommandLineInfo& cmdInfo)
{
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/kel-print-XXXXXX"));
    const QStringList owned = OwnedFiles();
    bool ready = folder->isValid();
    // The settings, the logo and the pictures as they are; the document's
    // examination goes into working files of the print's own.
    const QStringList names = QDir(m_strWorkDir).entryList(QDir::Files);
    for (int i = 0; ready && i < names.size(); ++i) {
        if (!owned.contains(names[i]))
            ready = QFile::link(m_strWorkDir + u'/' + names[i], folder->filePath(names[i]));
    }
    // The names as the user gave them, from the folder they were given in.
    QStringList args{cmdInfo.m_nShellCommand == CCommandLineInfo::Shell::FilePrintTo ? QStringLiteral("/pt")
                                                                                     : QStringLiteral("/p")};
    if (!cmdInfo.m_strFileName.isEmpty())
        args << Absolute(cmdInfo.m_strFileName);
    if (!cmdInfo.m_strPrinterName.isEmpty()) {
        const bool pdf = cmdInfo.m_strPrinterName.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
        args << (pdf ? Absolute(cmdInfo.m_strPrinterName) : cmdInfo.m_strPrinterName);
    }
    if (!ready || !QDir::setCurrent(folder->path())) {
        ShowMessageBox(QCoreApplication::translate("CFolderClaim",
                                                   "Kel is working in the folder \"%1\" (%2), and a folder of the "
                                                   "print's own cannot be made in \"%3\": nothing was printed.")
                           .arg(QDir::toNativeSeparators(m_strWorkDir), m_instance.HolderText(),
                                QDir::toNativeSeparators(QDir::tempPath())),
                       Mb::Ok | Mb::IconWarning);
        return false;
    }
    Say(stderr, QStringLiteral("Kel is working in this folder; the document is printed without touching its files"));
    m_strWorkDir = CurrentDirectory();
    m_args = args;
    m_pPrintFolder = std::move(folder);
    return true;
}

void CFolderClaim::Serve(CKelApp& app)
{
    if (!m_bOwner || !app.GetMainWnd())
        return;
    QString why;
    if (!m_instance.Listen(&why)) {
        Say(stderr, QStringLiteral("documents opened while this Kel runs cannot reach it (%1)").arg(why));
        return;
    }
    QObject::connect(&m_instance, &SingleInstance::Requested, app.GetMainWnd(),
                     [&app](const QString& strPath) { app.OpenHandedDocument(strPath); });
}
