/*
 * Carries out the hospital commands of the main window: sending the open examination, showing the
 * outbox and the worklist, changing the link's settings, and starting an examination from an
 * order. The work goes through the application's CHospitalLink; here the steps are put in order
 * and failures are shown to the user. An order reaches the new examination through the case
 * history in the working folder, which Fill() completes and the view then reads again.
 */
#include "app/hospitalmenu.h"

#include "register/registerstamp.h"

#include "app/hospitallink.h"
#include "app/hospitallinkdlg.h"
#include "app/kel.h"
#include "app/kelview.h"
#include "app/mainfrm.h"
#include "app/outboxdlg.h"
#include "app/worklistdlg.h"
#include "pages/asehistory.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"

#include <QCoreApplication>
#include <QDate>

namespace {

// HL7's sex codes (table 0001) and the case history's words for them.
struct SexWord {
    const char* code;
    const char* text;
};
constexpr SexWord kSexes[] = {{"F", "Female"}, {"M", "Male"}};

QString AgeOn(const QString& birth, const QDate& day)
{
    // Only the first eight digits count, so a birth date followed by a time is read as well.
    const QDate born = QDate::fromString(birth.left(8), QStringLiteral("yyyyMMdd"));
    if (!born.isValid() || born > day)
        return QString();
    int years = day.year() - born.year();
    // Counting days from the first of the month copes with 29 February: for a birth on 20000229,
    // the 2023 birthday falls on 1 March, so 28 February 2023 still gives 22 and the next day 23.
    if (QDate(day.year(), born.month(), 1).addDays(born.day() - 1) > day)
        --years;
    return QString::number(years);
}

void Fill(CCaseHistory& h, const Hl7::WorklistOrder& o)
{
    const Hl7::PatientFacts& p = o.order.patient;
    h.m_strName = p.name;
    h.m_strFamily = p.family;
    h.m_strNumber = p.number;
    // A code other than F or M matches no row and leaves the field as it was.
    for (const SexWord& word : kSexes) {
        if (p.sex == QLatin1String(word.code))
            h.m_strSex = QLatin1String(word.text);
    }
    if (h.m_strDate.trimmed().isEmpty())
        h.m_strDate = QDate::currentDate().toString(Qt::ISODate);
    h.m_strAge = AgeOn(p.birthDate, QDate::currentDate());
    h.m_strReferredBy = o.order.ReferrerName();
}

}

void HospitalMenu::Send(CMainFrame& frame)
{
    CKelView& view = *frame.GetActiveView();
    // The examination is read from the working folder, so what is typed on the shown page has to
    // be written there first.
    if (!view.SaveShownPage())
        return;
    QString why;
    if (!frame.App().Hospital().SendExamination(frame.App().Document().GetTitle(), why,
                                                RegisterStamp::Sha256(frame.App().Document().FileBytes()))) {
        ShowMessageBox(
            QCoreApplication::translate("HospitalMenu", "The examination was not sent to the hospital: %1.").arg(why),
            Mb::Ok | Mb::IconWarning, &frame);
        return;
    }
    view.SetMessageText(QCoreApplication::translate("HospitalMenu", "Sending the examination to the hospital…"));
}

void HospitalMenu::ShowOutbox(CMainFrame& frame)
{
    COutboxDlg dialog(&frame, frame.App().Hospital());
    RunModalDialog(dialog);
}

void HospitalMenu::ShowWorklist(CMainFrame& frame)
{
    CWorklistDlg dialog(&frame, frame.App().Hospital(),
                        [&frame](const Hl7::WorklistOrder& order) { return StartExamination(frame, order); });
    RunModalDialog(dialog);
}

void HospitalMenu::ChooseSettings(CMainFrame& frame)
{
    CHospitalLink& link = frame.App().Hospital();
    const bool environment =
        !qEnvironmentVariable("KEL_HL7").isEmpty() || !qEnvironmentVariable("KEL_HL7_LISTEN").isEmpty();
    CHospitalLinkDlg dialog(&frame, link.Settings(), environment);
    // Anything but OK leaves the settings and the running listener alone.
    if (RunModalDialog(dialog) != Mb::IdOk)
        return;
    link.SetSettings(dialog.Result());
    if (!link.StartProblem().isEmpty())
        ShowMessageBox(link.StartProblem(), Mb::Ok | Mb::IconWarning, &frame);
}

bool HospitalMenu::StartExamination(CMainFrame& frame, const Hl7::WorklistOrder& order)
{
    CKelApp& app = frame.App();
    // Comes first, because the case history below is loaded from and saved to the new
    // examination's folder.
    if (!app.NewExamination())
        return false;
    CCaseHistory history(nullptr, app.WorkDir());
    history.LoadState();
    Fill(history, order);
    QString why;
    if (!history.SaveState()) {
        ShowMessageBox(
            QCoreApplication::translate("HospitalMenu", "The case history of the order could not be written."),
            Mb::Ok | Mb::IconWarning, &frame);
        return false;
    }
    // The order is marked as started only after its case history is written. A failure here is
    // shown, but the examination stays open and counts as started.
    if (!app.Hospital().Worklist().Start(order.Key(), history.m_strDate, why))
        ShowMessageBox(why, Mb::Ok | Mb::IconWarning, &frame);
    // The case history was changed behind the view's back, so the view has to load it anew.
    frame.GetActiveView()->OnInitialUpdate();
    return true;
}
