// File > Import Folder into Register...: the progress of a folder's import, which can be cancelled, and what became of its files.
#pragma once

#include "registerui/folderimport.h"

#include <QProgressDialog>
#include <QStringList>

class CRegisterClient;

// Not modal: the import runs on a thread of its own with its own connection,
// and the user goes on working meanwhile. At the end a message says how
// many were registered, already there and refused, and why each refused file was.
class CImportProgress : public QProgressDialog {
    Q_OBJECT
public:
    CImportProgress(CRegisterClient& client, const QString& strFolder, QWidget* pParent);

    // What the closing message says.
    static QString Summary(const ImportSummary& summary, const QStringList& refusals, const QString& strFault);

    // Refused files the message names one by one; the rest are counted.
    static constexpr int kListedRefusals = 20;

private:
    void OnFinished(const ImportSummary& summary);

    CRegisterClient& m_client;
    QStringList m_refusals;
};
