// The main frame's resources as data: menu, toolbar, accelerators, status-bar panes and command strings.
#pragma once

#include "document/documentstring.h"

#include <QString>
#include <span>

enum class MenuKind {
    Popup, // opens a submenu; its entries follow up to the matching End
    End,
    Item,
    Separator,
    RecentFiles // the recent-file list, "Recent File" while it is empty
};

struct MenuEntry {
    MenuKind kind;
    const char* text; // mnemonic '&'; the shortcut shown after a tab
    int id;
};

struct Accelerator {
    const char* keys; // as QKeySequence reads them
    int id;
};

std::span<const MenuEntry> MainMenu();
// Command ids in order; 0 is a separator.
std::span<const int> ToolbarButtons();
std::span<const Accelerator> Accelerators();
// After the message pane: the lock indicators, in order.
std::span<const int> StatusIndicators();

// The string resource of an id ("" when there is none), in the interface's
// language. Command strings hold the status-bar prompt, then after a line
// break the tooltip.
QString LoadString(int id);
// The document type's name as the file dialogs show it, in the interface's language.
QString ShownDocumentTypeName();
QString PromptOf(int id);
QString ToolTipOf(int id);
