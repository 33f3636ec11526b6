// File > Export: the examination the pages show, as a FHIR R4 bundle or as CSV, into a file the user names.
#pragma once

#include "exchange/examexport.h"

class CMainFrame;

namespace FileExport {

// What is typed on the shown page counts. Asks for the file (proposing the
// document's name with the format's extension beside the document), writes
// it whole, and says in the status bar where it went; a failure is a message.
void Run(CMainFrame& frame, ExportFormat format);

}
