// The main window's hospital link commands: File > Send to Hospital, File > Hospital Link, File > Worklist..., Option > Hospital Link...
#pragma once

#include "hl7/worklist.h"

class CMainFrame;

namespace HospitalMenu {

// The examination on screen into the outbox and off to the hospital; the status bar tells how it went.
void Send(CMainFrame& frame);
// The outbox: what waits, failed or went.
void ShowOutbox(CMainFrame& frame);
// The open orders; "Start examination" begins one.
void ShowWorklist(CMainFrame& frame);
void ChooseSettings(CMainFrame& frame);
// File > New, then the case history filled from the order (name, family,
// number, sex, age from the date of birth, referrer); the order is marked
// begun, so the result of this patient carries its numbers. False when the
// user kept the examination open (Cancel at "Save changes?") or the case
// history could not be written (the user is told).
bool StartExamination(CMainFrame& frame, const Hl7::WorklistOrder& order);

}
