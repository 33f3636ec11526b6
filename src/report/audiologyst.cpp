/*
 * Keeps the clinic's three texts in a small working file and lets the user edit them in a modal
 * dialog. DoModal hands two callbacks to SettingsDialog: one loads the file and fills the edits,
 * the other reads the edits back and writes the file. Load and Write pass the same three members
 * in the same order, which is the file's layout, so a change to one needs the same change in the
 * other.
 */
#include "report/audiologyst.h"

#include "archive/archive.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "report/settingsdialog.h"

#include <QDialog>

namespace {

// These stand in for whatever the file does not supply; Load puts them in place before it reads.
const char kDefaultAudiologist[] = "Dr.";
const char kDefaultClinic[] = "Kel Audiology";
const char kDefaultTel[] = "021";

constexpr unsigned kEditStyle = CtlStyle::AutoHScroll | CtlStyle::Border;

// In tab order: the three edits, then OK and Cancel.
constexpr DialogControl kControls[] = {
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CAudiologist", "Clinic Name: "), 7, 18, 42, 8},
    {Ctl::Edit, CAudiologist::IDC_CLINIC, "", 73, 15, 128, 15, kEditStyle, nullptr,
     QT_TRANSLATE_NOOP("CAudiologist", "Clinic Name")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CAudiologist", "Telephone Num: "), 7, 39, 56, 8},
    {Ctl::Edit, CAudiologist::IDC_TEL, "", 73, 36, 128, 15, kEditStyle, nullptr,
     QT_TRANSLATE_NOOP("CAudiologist", "Telephone Num")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CAudiologist", "Audiolgist Name :"), 7, 58, 56, 8},
    {Ctl::Edit, CAudiologist::IDC_AUDIOLOGIST, "", 73, 55, 128, 15, kEditStyle, nullptr,
     QT_TRANSLATE_NOOP("CAudiologist", "Audiolgist Name")},
    {Ctl::DefButton, SettingsDialog::kIdOk, QT_TRANSLATE_NOOP("CAudiologist", "OK"), 120, 88, 50, 14},
    {Ctl::Button, SettingsDialog::kIdCancel, QT_TRANSLATE_NOOP("CAudiologist", "Cancel"), 28, 88, 50, 14},
};
constexpr DialogTemplate kTemplate{CAudiologist::kTemplateId,
                                   QT_TRANSLATE_NOOP("CAudiologist", "Clinic"),
                                   "MS Sans Serif",
                                   8,
                                   217,
                                   126,
                                   kControls,
                                   "CAudiologist"};

}

// The file is not read here: the three texts stay empty until Load runs.
CAudiologist::CAudiologist(QWidget* pParent, const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
    , m_pParent(pParent)
{
}

const DialogTemplate& CAudiologist::Template()
{
    return kTemplate;
}

LoadResult CAudiologist::Load()
{
    // The defaults must come before the read: the reader overwrites the members field by field, so
    // a file that ends early leaves the remaining defaults standing.
    m_strAudiologist = QString::fromLatin1(kDefaultAudiologist);
    m_strClinic = QString::fromLatin1(kDefaultClinic);
    m_strTel = QString::fromLatin1(kDefaultTel);
    return LoadWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)), [this](ArchiveReader& ar) {
        ar.Field(m_strAudiologist);
        ar.Field(m_strClinic);
        ar.Field(m_strTel);
    });
}

std::optional<WriteFault> CAudiologist::Write() const
{
    return WriteWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)), [this](ArchiveWriter& ar) {
        ar.Field(m_strAudiologist);
        ar.Field(m_strClinic);
        ar.Field(m_strTel);
    });
}

int CAudiologist::DoModal()
{
    // The callbacks capture this and work on the members, so after OK the object holds the saved
    // texts without another Load.
    return SettingsDialog::Run(
        m_pParent, kTemplate, IDC_CLINIC, [this](QDialog& dialog) { OnInitDialog(dialog); },
        [this](QDialog& dialog) { return OnOK(dialog); });
}

void CAudiologist::OnInitDialog(QDialog& dialog)
{
    // The result is not needed, since the members hold usable texts even when the file is missing.
    // Reading again also replaces whatever the members held before the dialog opened.
    Load();
    SetDlgItemText(&dialog, IDC_AUDIOLOGIST, m_strAudiologist);
    SetDlgItemText(&dialog, IDC_CLINIC, m_strClinic);
    SetDlgItemText(&dialog, IDC_TEL, m_strTel);
}

bool CAudiologist::OnOK(QDialog& dialog)
{
    m_strAudiologist = GetDlgItemText(&dialog, IDC_AUDIOLOGIST);
    m_strClinic = GetDlgItemText(&dialog, IDC_CLINIC);
    m_strTel = GetDlgItemText(&dialog, IDC_TEL);
    // The members already hold the typed texts at this point, so after a failed write they differ
    // from the file until the next Load or a successful OK.
    const std::optional<WriteFault> fault = Write();
    if (!fault)
        return true;
    // Closing now would lose what was typed; the user may free the drive and press OK again.
    ShowMessageBox(WriteFaultText(WriteFailure::DriveC, *fault), Mb::Ok, &dialog);
    return false;
}
