// The clinic settings every printed form shows: audiologist, clinic name and telephone, kept in "/audiologyst.tmp".
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QString>

class QDialog;
class QWidget;
struct DialogTemplate;

// The Clinic dialog (template 133). Load and Save work without a window: the
// printed forms construct an object, Load it and read the members.
class CAudiologist {
public:
    static constexpr char kFile[] = "/audiologyst.tmp";
    static constexpr int kTemplateId = 133;
    static constexpr int IDC_AUDIOLOGIST = 1032;
    static constexpr int IDC_TEL = 1033;
    static constexpr int IDC_CLINIC = 1034;

    // The three texts empty; the working directory captured.
    explicit CAudiologist(QWidget* pParent = nullptr, const QString& strWorkDir = CurrentDirectory());

    // The three strings in file order: audiologist, clinic, telephone. A
    // missing file gives "Dr.", "Kel Audiology" and "021"; a damaged one keeps
    // what it holds and the defaults for the rest.
    LoadResult Load();
    // Writes the three strings; false when the file cannot be written (no message here).
    bool Save() const { return !Write(); }
    // The same, with the fault when the file cannot be written.
    std::optional<WriteFault> Write() const;

    // Shows the dialog with the settings as the file holds them. OK writes
    // the fields to the file and closes; when the file cannot be written the
    // user is told and the dialog stays open, so that nothing typed is lost.
    // Cancel and the close box write nothing. Returns 1 (OK) or 2 (Cancel).
    int DoModal();

    static const DialogTemplate& Template();

    QString m_strAudiologist;
    QString m_strWorkDir;
    QString m_strClinic;
    QString m_strTel;

protected:
    void OnInitDialog(QDialog& dialog);
    bool OnOK(QDialog& dialog);

    QWidget* m_pParent;
};
