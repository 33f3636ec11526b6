// View > Language: the interface's language, kept in the settings and applied at the next start.
#pragma once

class CMainFrame;

namespace LanguageMenu {

// Keeps the language of the command (English or فارسی) for the next start
// and, when it is not the one the windows speak now, says so.
void Choose(CMainFrame& frame, int id);
// Whether the command's language is the one kept for the next start.
bool Chosen(const CMainFrame& frame, int id);

}
