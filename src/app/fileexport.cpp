/*
 * Exports the examination by asking for a target file, rendering the record read back from the
 * working folder, and writing the bytes. The shown page is saved first, because the record comes
 * from the folder's files and not from the widgets. A cancelled dialog ends the run silently, and
 * a failed render or write ends it with a message. Only a finished write reaches the register and
 * the status bar.
 */
#include "app/fileexport.h"

#include "register/registerstamp.h"
#include "registerui/registerclient.h"

#include "app/kel.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "document/examrecord.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

struct FormatTexts {
    const char* caption;
    const char* filter;
};
// AskOutput picks by position: entry 0 is FHIR and entry 1 serves any other format, so the order
// must stay.
const FormatTexts kTexts[] = {
    {QT_TRANSLATE_NOOP("FileExport", "Export FHIR R4"),
     QT_TRANSLATE_NOOP("FileExport", "FHIR R4 bundle (*.json);;All Files (*)")},
    {QT_TRANSLATE_NOOP("FileExport", "Export CSV"), QT_TRANSLATE_NOOP("FileExport", "CSV (*.csv);;All Files (*)")},
};

QString AskOutput(CMainFrame& frame, ExportFormat format, const QString& strProposal)
{
    const FormatTexts& texts = kTexts[format == ExportFormat::Fhir ? 0 : 1];
    QFileDialog dialog(&frame, QCoreApplication::translate("FileExport", texts.caption));
    dialog.setNameFilter(QCoreApplication::translate("FileExport", texts.filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // mid(1) drops the leading dot, which Run needs when it appends the same extension to the
    // proposed name.
    dialog.setDefaultSuffix(ExamExport::Extension(format).mid(1));
    dialog.setDirectory(QFileInfo(strProposal).absolutePath());
    dialog.selectFile(QFileInfo(strProposal).fileName());
    if (RunModalDialog(dialog) != Mb::IdOk || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

}

void FileExport::Run(CMainFrame& frame, ExportFormat format)
{
    CKelView& view = *frame.GetActiveView();
    view.SaveShownPage();
    const CKelDoc& doc = frame.App().Document();
    const QString folder =
        doc.GetPathName().isEmpty() ? view.m_strWorkDir : QFileInfo(doc.GetPathName()).absolutePath();
    // Only the last suffix is cut, so the title "a.b.kel" gives the base name "a.b".
    const QString name = QFileInfo(doc.GetTitle()).completeBaseName();
    const QString path = AskOutput(frame, format, QDir(folder).filePath(name + ExamExport::Extension(format)));
    if (path.isEmpty())
        return;

    ExamExport::Options options;
    options.format = format;
    options.settings = Clinical::ClinicalSettings::Load(frame.App().Settings());
    options.fhir = Clinical::FhirSettings::Load(frame.App().Settings());
    options.workDir = view.m_strWorkDir;
    const ExamRecord record = ExamRecord::FromWorkDir(view.m_strWorkDir);
    QString why;
    const std::optional<QByteArray> bytes = ExamExport::Render(record, doc.GetTitle(), options, why);
    // WriteFile runs only when Render gave bytes, so *bytes is never read from an empty optional.
    if (!bytes || !ExamExport::WriteFile(path, *bytes, why)) {
        ShowMessageBox(QCoreApplication::translate("FileExport", "The examination was not exported: %1.").arg(why),
                       Mb::Ok | Mb::IconWarning, &frame);
        return;
    }
    // The hash is taken from the bytes just written, which ties the register's entry to this
    // output.
    frame.App().Register().Record(
        AuditEvent::Kind::Exported, doc.FileBytes(), QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()),
        QLatin1String(format == ExportFormat::Fhir ? "FHIR" : "CSV"), RegisterStamp::Sha256(*bytes));
    view.SetMessageText(
        QCoreApplication::translate("FileExport", "Exported to %1").arg(QDir::toNativeSeparators(path)));
}
