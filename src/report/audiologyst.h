// The clinic settings every printed form shows: audiologist, clinic name and telephone, kept in "/audiologyst.tmp".
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QString>

class QWidget;

// Load and Save work without a window: the printed forms construct an
// object, Load it and read the members.
class CAudiologist {
public:
    static constexpr char kFile[] = "/audiologyst.tmp";

    // The three texts empty; the working directory captured.
    explicit CAudiologist(QWidget* pParent = nullptr, const QString& strWorkDir = CurrentDirectory());

    // The three strings in file order: audiologist, clinic, telephone. A
    // missing file gives "Dr.", "Kel Audiology" and "021"; a damaged one keeps
    // what it holds and the defaults for the rest.
    LoadResult Load();
    // Writes the three strings; false when the file cannot be written (no message here).
    bool Save() const;

    QString m_strAudiologist;
    QString m_strWorkDir;
    QString m_strClinic;
    QString m_strTel;

protected:
    QWidget* m_pParent;
};
