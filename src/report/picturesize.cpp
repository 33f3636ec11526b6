/*
 * Keeps the picture factor in a file of the working directory and lets the user edit it in a small
 * modal dialog. Reading and typing share one range test, so neither a damaged file nor a typed
 * text can bring in NaN, an infinity or a value beyond the limit. The dialog loads the file when
 * it opens and closes on OK after the new factor has been written.
 */
#include "report/picturesize.h"

#include "archive/archive.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "report/settingsdialog.h"

#include <QDialog>
#include <QLineEdit>
#include <QLocale>

#include <cmath>

namespace {

// The standard answer of a number field that holds no number.
const char kNotANumber[] = QT_TRANSLATE_NOOP("CPictureSize", "Please enter a number.");
// Six digits suit the precision of a float: 0.1f is shown as 0.1, not as 0.100000001.
constexpr int kSignificantDigits = 6;

// In tab order: OK, Cancel, then the edit; the focus starts on OK.
constexpr DialogControl kControls[] = {
    {Ctl::DefButton, SettingsDialog::kIdOk, QT_TRANSLATE_NOOP("CPictureSize", "OK"), 157, 90, 50, 14},
    {Ctl::Button, SettingsDialog::kIdCancel, QT_TRANSLATE_NOOP("CPictureSize", "Cancel"), 60, 90, 50, 14},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CPictureSize", "For Adjusting the pictures in Print "), 76, 15, 106, 8},
    {Ctl::Static, -1,
     QT_TRANSLATE_NOOP("CPictureSize", "Size of the otoscopy picture may vary in different printers, So You can tune"),
     18, 34, 235, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CPictureSize", "The picture size with the number is shown below."), 56, 47,
     159, 10},
    {Ctl::Edit, CPictureSize::IDC_PICTURE_SIZE, "", 60, 66, 36, 13, CtlStyle::AutoHScroll | CtlStyle::Border, nullptr,
     QT_TRANSLATE_NOOP("CPictureSize", "Picture size")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("CPictureSize", "Usually it may be between 1 to 4 "), 105, 70, 105, 8},
};
constexpr DialogTemplate kTemplate{CPictureSize::kTemplateId,
                                   QT_TRANSLATE_NOOP("CPictureSize", "Picture Size Selection"),
                                   "MS Sans Serif",
                                   8,
                                   267,
                                   121,
                                   kControls,
                                   "CPictureSize"};

}

CPictureSize::CPictureSize(QWidget* pParent, const QString& strWorkDir)
    : m_strWorkDir(strWorkDir)
    , m_pParent(pParent)
{
}

const DialogTemplate& CPictureSize::Template()
{
    return kTemplate;
}

LoadResult CPictureSize::Load()
{
    // The default goes in first, so that a file that supplies no value leaves 0.75 in place.
    m_fPictureSize = kDefault;
    const LoadResult result = LoadWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)),
                                              [this](ArchiveReader& ar) { ar.Field(m_fPictureSize); });
    // NaN or an infinity would reach the pictures' sizes as no number at all.
    m_bStoredNotANumber = !IsFactor(m_fPictureSize);
    // Only the member is corrected: the file keeps its value and the result still tells how the
    // reading went, so callers look at the flag to learn of this case.
    if (m_bStoredNotANumber)
        m_fPictureSize = kDefault;
    return result;
}

// Stores the member as it is, without a range test; an empty result means success.
std::optional<WriteFault> CPictureSize::Write() const
{
    return WriteWorkingFile(WorkingPath(m_strWorkDir, QString::fromLatin1(kFile)),
                            [this](ArchiveWriter& ar) { ar.Field(m_fPictureSize); });
}

QString CPictureSize::FormatFactor(float fFactor)
{
    return QString::number(double(fFactor), 'g', kSignificantDigits);
}

std::optional<float> CPictureSize::ParseFactor(const QString& strText)
{
    bool ok = false;
    // The C locale makes the point the decimal sign whatever the system's language, matching what
    // FormatFactor puts in the field.
    const double value = QLocale::c().toDouble(strText.trimmed(), &ok);
    // The range is tested on the double, before narrowing: 1000.00001 is refused here, though as a
    // float it would round to 1000.
    if (!ok || !IsFactor(value))
        return std::nullopt;
    return float(value);
}

bool CPictureSize::IsFactor(double value)
{
    // Both bounds are inclusive, so -1000, 0 and 1000 pass.
    return std::isfinite(value) && std::abs(value) <= double(kLimit);
}

int CPictureSize::DoModal()
{
    return SettingsDialog::Run(
        m_pParent, kTemplate, SettingsDialog::kIdOk, [this](QDialog& dialog) { OnInitDialog(dialog); },
        [this](QDialog& dialog) { return OnOK(dialog); });
}

void CPictureSize::OnInitDialog(QDialog& dialog)
{
    // Loading again replaces whatever the member held, and a stored value that is no factor
    // appears as 0.75.
    Load();
    SetDlgItemText(&dialog, IDC_PICTURE_SIZE, FormatFactor(m_fPictureSize));
}

// The return value decides whether the dialog closes: true after a successful write, false to keep
// it open.
bool CPictureSize::OnOK(QDialog& dialog)
{
    const std::optional<float> factor = ParseFactor(GetDlgItemText(&dialog, IDC_PICTURE_SIZE));
    if (!factor) {
        ShowMessageBox(tr(kNotANumber), Mb::Ok | Mb::IconWarning, &dialog);
        // Selecting the refused text lets the next keystroke replace it.
        if (auto* edit = qobject_cast<QLineEdit*>(FindControl(&dialog, IDC_PICTURE_SIZE))) {
            edit->setFocus();
            edit->selectAll();
        }
        return false;
    }
    // Write takes its value from the member, so this comes first.
    m_fPictureSize = *factor;
    const std::optional<WriteFault> fault = Write();
    if (!fault)
        return true;
    // Closing now would lose what was typed; the user may free the drive and press OK again.
    ShowMessageBox(WriteFaultText(WriteFailure::DriveC, *fault), Mb::Ok, &dialog);
    return false;
}
