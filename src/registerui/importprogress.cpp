/*
 * Starts a folder's import from the constructor and follows it through the client's signals until
 * it finishes. Progress moves the bar, and refusals gather in m_refusals, which is read when the
 * closing message is made. OnFinished turns the counts, the refusals and the fault into that
 * message through Summary, shows it and closes the dialog, which deletes it.
 */
#include "registerui/importprogress.h"

#include "document/sdidocument.h"
#include "platform/messagebox.h"
#include "platform/showndate.h"
#include "registerui/registerclient.h"

#include <QDir>

namespace {

constexpr char kCaption[] = QT_TRANSLATE_NOOP("CImportProgress", "Import Folder into Register");

QString Shown(const QString& path)
{
    return QDir::toNativeSeparators(SdiDocument::ReadableName(path));
}

}

CImportProgress::CImportProgress(CRegisterClient& client, const QString& strFolder, QWidget* pParent)
    : QProgressDialog(pParent)
    , m_client(client)
{
    setWindowTitle(tr(kCaption));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::NonModal);
    setLabelText(tr("Looking for examinations in \"%1\"...").arg(Shown(strFolder)));
    setCancelButtonText(tr("Cancel"));
    setAutoClose(false);
    setAutoReset(false);
    setMinimumDuration(0);
    // A range of 0 to 0 makes the bar show that it is busy, without a percentage; the first
    // ImportProgress replaces it with 0 to total.
    setRange(0, 0);
    setAccessibleName(tr(kCaption));
    connect(this, &QProgressDialog::canceled, &client, &CRegisterClient::CancelImport);
    connect(&client, &CRegisterClient::ImportProgress, this, [this](int done, int total, const QString& file) {
        setRange(0, total);
        setValue(done);
        setLabelText(tr("%1 of %2: %3").arg(ShownDate::Number(done), ShownDate::Number(total), Shown(file)));
    });
    connect(&client, &CRegisterClient::ImportRefused, this, [this](const QString& file, const QString& why) {
        m_refusals << QStringLiteral("%1: %2").arg(Shown(file), why);
    });
    connect(&client, &CRegisterClient::ImportFinished, this, &CImportProgress::OnFinished);
    // Started after the connections are made, so that no progress, refusal or end of this import
    // goes by unheard.
    client.StartImport({strFolder});
    show();
}

QString CImportProgress::Summary(const ImportSummary& summary, const QStringList& refusals, const QString& strFault)
{
    QStringList parts;
    if (!strFault.isEmpty())
        parts << strFault;
    if (summary.bCancelled)
        parts << tr("The import was cancelled; what was registered stays in the register.");
    parts << tr("Registered: %1. Already in the register: %2. Refused: %3.")
                 .arg(ShownDate::Number(summary.registered), ShownDate::Number(summary.alreadyThere),
                      ShownDate::Number(summary.refused));
    if (!refusals.isEmpty()) {
        // With 23 refusals, 20 are listed and a last line counts 3 more; with exactly 20 there is
        // no such line.
        QStringList listed = refusals.mid(0, kListedRefusals);
        if (refusals.size() > kListedRefusals)
            listed << tr("... and %1 more.").arg(ShownDate::Number(refusals.size() - kListedRefusals));
        parts << tr("Not registered:\n%1").arg(listed.join(u'\n'));
    }
    return parts.join(QStringLiteral("\n\n"));
}

void CImportProgress::OnFinished(const ImportSummary& summary)
{
    hide();
    const QString fault = summary.fault ? summary.fault.Message(m_client.Config()) : QString();
    // A fault or a single refused file makes this a warning; documents already in the register do
    // not.
    ShowMessageBox(Summary(summary, m_refusals, fault),
                   Mb::Ok | (summary.fault || summary.refused ? Mb::IconWarning : Mb::IconInformation), parentWidget());
    close();
}
