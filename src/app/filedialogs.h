// The file dialogs a document, a folder or a register backup is named with.
#pragma once

#include "app/kel.h"

#include <QString>

class QWidget;

namespace FileDialogs {

// Asks the user for the name kind needs, proposing strProposal; empty when the dialog is cancelled.
QString AskFileName(QWidget* pParent, CKelApp::FileDialog kind, const QString& strProposal);

}
