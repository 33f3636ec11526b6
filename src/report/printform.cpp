/*
 * Maps a form's number to its name, its size on paper and the code that draws it. One table holds
 * these facts, and the public functions look a form up there, so a value without a row draws
 * nothing and has an empty size and name. Drawing builds a short-lived form object around the
 * device context and the examination, then calls the one print method named in the row.
 */
#include "report/printform.h"

#include "report/audiologyst.h"
#include "report/evaluationform.h"
#include "report/formparts.h"
#include "report/picturesize.h"
#include "report/printedexamination.h"
#include "report/reportform.h"
#include "report/siteoflesionform.h"

#include <QCoreApplication>

namespace {

// What the six forms' layouts reach on paper, measured on the printed forms:
// the Large forms end with the footer's telephone line 1600 twips and two
// footer lines below y = -14500 (11.4 inches down), the Small ones below
// -6650; the widest (the balance plot's last label on the site-of-lesion
// form, the footer's instrument line) end 8.15 inches from the left edge.
constexpr int kFormWidth = 11740;
// FormPrinter shrinks a page by these extents, so a layout that grows past them could be cut at
// the paper's edge. In inches, 16430 / 1440 is about 11.4 and 8600 / 1440 about 6.
constexpr int kLargeHeight = 16430;
constexpr int kSmallHeight = 8600;

struct FormEntry {
    PrintForm form;
    const char* name;
    void (*render)(DeviceContext& dc, const QString& workDir, const PrintedExamination& exam, const QRect& rcDraw);
    int height;
};

// The print method is a template argument, so each instance is a plain function whose address fits
// the table. These methods take no page rectangle, hence the unnamed parameter.
template <class Form, void (Form::*Print)()>
void RenderForm(DeviceContext& dc, const QString& workDir, const PrintedExamination& exam, const QRect&)
{
    Form form(dc, workDir, exam);
    (form.*Print)();
}

// Separate from RenderForm because the report methods need the page rectangle.
template <void (CReportForm::*Print)(const QRect&)>
void RenderReport(DeviceContext& dc, const QString& workDir, const PrintedExamination& exam, const QRect& rcDraw)
{
    CReportForm form(dc, workDir, exam);
    (form.*Print)(rcDraw);
}

// Rows are found by their form value, not by position, so their order is free. The translation
// context must stay the one ShownName looks up.
constexpr FormEntry kForms[] = {
    {PrintForm::EvaluationLarge, QT_TRANSLATE_NOOP("PrintForms", "Hearing Evaluation, Large"),
     RenderForm<CEvaluationForm, &CEvaluationForm::PrintHearingEvaluationLarge>, kLargeHeight},
    {PrintForm::EvaluationSmall, QT_TRANSLATE_NOOP("PrintForms", "Hearing Evaluation, Small"),
     RenderForm<CEvaluationForm, &CEvaluationForm::PrintHearingEvaluationSmall>, kSmallHeight},
    {PrintForm::LesionLarge, QT_TRANSLATE_NOOP("PrintForms", "Site of Lesion, Large"),
     RenderForm<CSiteOfLesionForm, &CSiteOfLesionForm::PrintSiteOfLesionLarge>, kLargeHeight},
    {PrintForm::LesionSmall, QT_TRANSLATE_NOOP("PrintForms", "Site of Lesion, Small"),
     RenderForm<CSiteOfLesionForm, &CSiteOfLesionForm::PrintSiteOfLesionSmall>, kSmallHeight},
    {PrintForm::ReportLarge, QT_TRANSLATE_NOOP("PrintForms", "Report, Large"),
     RenderReport<&CReportForm::PrintReportLarge>, kLargeHeight},
    {PrintForm::ReportSmall, QT_TRANSLATE_NOOP("PrintForms", "Report, Small"),
     RenderReport<&CReportForm::PrintReportSmall>, kSmallHeight},
};

constexpr const char* kClinicFiles[] = {CAudiologist::kFile, CPictureSize::kFile, CFormParts::kLogoFile};

const FormEntry* EntryOf(PrintForm form)
{
    for (const FormEntry& entry : kForms) {
        if (entry.form == form)
            return &entry;
    }
    return nullptr;
}

}

namespace PrintForms {

void Render(PrintForm form, DeviceContext& dc, const QString& strWorkDir, const PrintedExamination& exam,
            const QRect& rcDraw)
{
    if (const FormEntry* entry = EntryOf(form))
        entry->render(dc, strWorkDir, exam, rcDraw);
}

void Render(PrintForm form, DeviceContext& dc, const QString& strWorkDir, const QRect& rcDraw)
{
    // The test comes first so that no state files are read for a form that cannot be drawn. The
    // temporary examination lives until the inner Render returns.
    if (EntryOf(form))
        Render(form, dc, strWorkDir, PrintedExamination::FromFolder(strWorkDir), rcDraw);
}

QSize Extent(PrintForm form)
{
    const FormEntry* entry = EntryOf(form);
    return entry ? QSize(kFormWidth, entry->height) : QSize();
}

std::span<const char* const> ClinicFiles()
{
    // The array has static storage, so the span stays valid after the call.
    return kClinicFiles;
}

QString Name(PrintForm form)
{
    const FormEntry* entry = EntryOf(form);
    // The table's text as written, independent of the interface language; ShownName gives the
    // translated one.
    return entry ? QString::fromLatin1(entry->name) : QString();
}

QString ShownName(PrintForm form)
{
    const FormEntry* entry = EntryOf(form);
    return entry ? QCoreApplication::translate("PrintForms", entry->name) : QString();
}

}
