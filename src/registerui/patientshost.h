// What the patients' window asks of the program around it: opening a document, a file name, the settings.
#pragma once

#include <QString>

class QSettings;

// Implemented by the application that owns the window.
class CPatientsHost {
public:
    virtual ~CPatientsHost() = default;

    // Opens the document and shows it; false (after telling the user) when it cannot be opened.
    virtual bool OpenDocumentFile(const QString& strPath) = 0;
    // The name to restore a document under, the user asked with strProposal proposed; empty when cancelled.
    virtual QString PromptSaveName(const QString& strProposal) = 0;
    // The folder of the last document opened or saved.
    virtual const QString& DocumentFolder() const = 0;
    virtual QSettings& Settings() = 0;
};
