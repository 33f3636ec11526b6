// File > Print Clinical Report...: the clinical report of the examination shown, in a preview that prints it or writes it as PDF.
#pragma once

class CMainFrame;

namespace ClinicalReportPreview {

// The shown page first writes what is typed; the preview then lays the
// report out from the working folder's files at each render, and its Print
// button asks for the printer (or a PDF file) as a print does.
void Show(CMainFrame& frame);

}
