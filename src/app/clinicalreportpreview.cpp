/*
 * Shows the clinical report in Qt's print preview, which asks for the pages through
 * paintRequested. The shown page is saved first because the report is laid out from the working
 * folder's files. The settings are loaded once, so each render of one preview uses the same
 * averages and limits.
 */
#include "app/clinicalreportpreview.h"

#include "app/kel.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "clinical/clinicalsettings.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "report/clinicalreport.h"

#include <QCoreApplication>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

void ClinicalReportPreview::Show(CMainFrame& frame)
{
    CKelView& view = *frame.GetActiveView();
    view.SaveShownPage();
    const QString workDir = view.m_strWorkDir;
    const Clinical::ClinicalSettings settings = Clinical::ClinicalSettings::Load(frame.App().Settings());
    // The preview keeps a pointer to this printer, so the printer is declared first and destroyed
    // last. The lambda's references to locals hold because the dialog runs modally inside this
    // function.
    QPrinter printer(QPrinter::HighResolution);
    // Without a printer the report goes to a PDF file, on the locale's paper.
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        ClinicalReport::SetUpPdf(printer, QString());
    printer.setDocName(QCoreApplication::translate("ClinicalReport", ClinicalReport::kTitle));
    QPrintPreviewDialog preview(&printer, &frame);
    preview.setWindowTitle(QCoreApplication::translate("ClinicalReport", ClinicalReport::kTitle));
    QString error;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
        if (!ClinicalReport::Print(*target, workDir, settings, error))
            ShowMessageBox(
                QCoreApplication::translate("ClinicalReport", "The clinical report cannot be printed: %1.").arg(error),
                Mb::Ok | Mb::IconError, &preview);
    });
    preview.resize(frame.size() * 0.9);
    RunModalDialog(preview);
}
