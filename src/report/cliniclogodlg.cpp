/*
 * Shows the clinic's logo and lets the user choose another or remove it, with nothing written
 * before OK. Choosing and removing change just the picture held in m_image, the state text and
 * m_bChanged; OnOK then stores or removes the file according to these. Show is the one place that
 * sets the picture, so m_image, the preview and the Remove button stay in step. Cancel closes the
 * dialog and leaves the file as it was.
 */
#include "report/cliniclogodlg.h"

#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/modaldialog.h"
#include "report/cliniclogo.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QStandardPaths>

namespace {

using Id = CClinicLogoDlg;

// In tab order: Choose, Remove, OK and Cancel.
constexpr DialogControl kControls[] = {
    {Ctl::Static, -1,
     QT_TRANSLATE_NOOP("CClinicLogoDlg",
                       "The logo printed at the top left of every form. Kel keeps it in the working folder as "
                       "\"arm.bmp\"."),
     7, 7, 226, 16},
    {Ctl::Picture, Id::IDC_PICTURE, "", 7, 27, 160, 84, 0, nullptr, QT_TRANSLATE_NOOP("CClinicLogoDlg", "Logo")},
    {Ctl::Static, Id::IDC_STATE, "", 7, 114, 160, 16, 0, nullptr, QT_TRANSLATE_NOOP("CClinicLogoDlg", "Logo file")},
    {Ctl::Button, Id::IDC_CHOOSE, QT_TRANSLATE_NOOP("CClinicLogoDlg", "&Choose..."), 176, 27, 57, 14},
    {Ctl::Button, Id::IDC_REMOVE, QT_TRANSLATE_NOOP("CClinicLogoDlg", "&Remove"), 176, 45, 57, 14},
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CClinicLogoDlg", "OK"), 120, 134, 50, 14},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CClinicLogoDlg", "Cancel"), 183, 134, 50, 14},
};
constexpr DialogTemplate kTemplate{CClinicLogoDlg::kTemplateId,
                                   QT_TRANSLATE_NOOP("CClinicLogoDlg", "Clinic Logo"),
                                   "MS Sans Serif",
                                   8,
                                   240,
                                   155,
                                   kControls,
                                   "CClinicLogoDlg"};

// What the dialog says.
const char kFileDialogCaption[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "Choose the Clinic Logo");
const char kPictureFilter[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "Pictures (%1);;All files (*)");
const char kNoLogoShown[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "(no logo)");
const char kNoLogo[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "No logo: the forms print without one.");
const char kCurrentLogo[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "arm.bmp, %1");
const char kChosenLogo[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "%1, %2 (kept as arm.bmp on OK)");
const char kRemovedLogo[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "No logo (arm.bmp is removed on OK).");
const char kCannotUse[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "Kel cannot use \"%1\" as the logo: %2.");
const char kPictureSize[] = QT_TRANSLATE_NOOP("CClinicLogoDlg", "%1 x %2 pixels");

QString Text(const char* text)
{
    return CClinicLogoDlg::tr(text);
}

// Gives the size of the picture itself, not of the scaled preview.
QString SizeText(const QImage& image)
{
    return Text(kPictureSize).arg(QString::number(image.width()), QString::number(image.height()));
}

// Every format Qt reads, for the file dialog.
QString PictureFilter()
{
    QStringList patterns;
    // Turns each format name into a pattern, such as "*.png *.jpg" for png and jpg; the joined
    // list replaces %1 in the filter text.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return Text(kPictureFilter).arg(patterns.join(u' '));
}

void Connect(CClinicLogoDlg* dialog, int id, void (CClinicLogoDlg::*handler)())
{
    // The id must belong to a button of the template, since the cast gives null for another kind
    // of control. The dialog is the receiver, so the connection ends with it.
    QObject::connect(qobject_cast<QAbstractButton*>(FindControl(dialog, id)), &QAbstractButton::clicked, dialog,
                     handler);
}

}

CClinicLogoDlg::CClinicLogoDlg(QWidget* pParent, const QString& strWorkDir)
    : QDialog(pParent)
    , m_strWorkDir(strWorkDir)
{
    // Creates the controls, so it must run before the FindControl calls below, whose results are
    // used without a null check.
    BuildDialog(this, kTemplate);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    auto* picture = qobject_cast<QLabel*>(FindControl(this, IDC_PICTURE));
    // The frame is set before the first Show, which scales the picture to the space left inside
    // the frame.
    picture->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    picture->setAlignment(Qt::AlignCenter);
    picture->setAutoFillBackground(true);
    picture->setBackgroundRole(QPalette::Base);
    // Read under the same limits as the printed forms use, so a file that they would refuse
    // appears here as no logo.
    const QImage current = ClinicLogo::Current(strWorkDir);
    Show(current, current.isNull() ? Text(kNoLogo) : Text(kCurrentLogo).arg(SizeText(current)));
    Connect(this, IDC_CHOOSE, &CClinicLogoDlg::OnChoose);
    Connect(this, IDC_REMOVE, &CClinicLogoDlg::OnRemove);
    Connect(this, 1, &CClinicLogoDlg::OnOK);
    Connect(this, 2, &CClinicLogoDlg::reject);
}

int CClinicLogoDlg::DoModal()
{
    return RunModalDialog(*this);
}

void CClinicLogoDlg::Show(const QImage& image, const QString& strState)
{
    // The picture is kept at full size; the scaling below serves the preview alone and does not
    // reach the stored file.
    m_image = image;
    auto* picture = qobject_cast<QLabel*>(FindControl(this, IDC_PICTURE));
    if (image.isNull()) {
        picture->setPixmap(QPixmap());
        picture->setText(Text(kNoLogoShown));
    } else {
        const QSize room = picture->contentsRect().size();
        // Larger pictures are shrunk in proportion and smaller ones stay as they are. In a space
        // of 320 x 168 pixels, a picture of 1600 x 800 is shown at 320 x 160.
        const QImage shown = image.width() > room.width() || image.height() > room.height()
            ? image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
        picture->setPixmap(QPixmap::fromImage(shown));
    }
    SetDlgItemText(this, IDC_STATE, strState);
    // With no picture there is nothing to remove, so the button stays disabled until one is
    // chosen.
    FindControl(this, IDC_REMOVE)->setEnabled(!image.isNull());
}

bool CClinicLogoDlg::Choose(const QString& strPath)
{
    QImage image;
    QString error;
    // A refused file changes nothing: the earlier picture, its state text and m_bChanged stay as
    // they were, and false is returned after the message.
    if (!ClinicLogo::ReadPicture(strPath, image, error)) {
        ShowMessageBox(Text(kCannotUse).arg(QFileInfo(strPath).fileName(), error), Mb::Ok | Mb::IconWarning, this);
        return false;
    }
    Show(image, Text(kChosenLogo).arg(QFileInfo(strPath).fileName(), SizeText(image)));
    // Set after the picture is accepted, so that OK writes it.
    m_bChanged = true;
    return true;
}

void CClinicLogoDlg::OnChoose()
{
    QFileDialog dialog(this, Text(kFileDialogCaption));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(PictureFilter());
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    // The list is checked for emptiness as well, because constFirst must not be called on an empty
    // list.
    if (RunModalDialog(dialog) == Mb::IdOk && !dialog.selectedFiles().isEmpty())
        Choose(dialog.selectedFiles().constFirst());
}

void CClinicLogoDlg::OnRemove()
{
    // The null image is what OnOK later takes as the order to remove; the file itself is still
    // there until then, and choosing another picture cancels the removal.
    Show(QImage(), Text(kRemovedLogo));
    m_bChanged = true;
}

void CClinicLogoDlg::OnOK()
{
    // Without a change OK leaves the file alone. This matters when the current file could not be
    // read: m_image is null then, and without this test OK would delete it.
    if (m_bChanged) {
        QString error;
        // A null picture with m_bChanged set can come only from OnRemove, since Choose accepts no
        // null image.
        const bool done = m_image.isNull() ? ClinicLogo::Remove(m_strWorkDir, error)
                                           : ClinicLogo::Store(m_strWorkDir, m_image, error);
        if (!done) {
            // The dialog stays: the user may free the folder and press OK again.
            ShowMessageBox(error, Mb::Ok | Mb::IconWarning, this);
            // m_image and m_bChanged are kept, so pressing OK again repeats the same operation.
            return;
        }
    }
    accept();
}
