// Option > Clinic Logo...: the logo printed on every form, chosen from any picture, shown, and removed.
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

// Shows the working folder's logo. "Choose..." takes a picture in any
// format Qt reads and shows it; "Remove" shows that there will be none. OK
// stores what is shown as the folder's "arm.bmp" (or removes the file);
// Cancel changes nothing.
class CClinicLogoDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTemplateId = 33011;
    enum : int { IDC_PICTURE = 1001, IDC_STATE = 1002, IDC_CHOOSE = 1003, IDC_REMOVE = 1004 };

    CClinicLogoDlg(QWidget* pParent, const QString& strWorkDir);

    // Runs the dialog; Mb::IdOk after OK (the logo stored, removed or left as it was), else Mb::IdCancel.
    int DoModal();

    // What the dialog shows and OK stores: the picture, or null for no logo.
    const QImage& Shown() const { return m_image; }
    // Takes the picture file as "Choose..." does; false (after telling the user) when it cannot be used.
    bool Choose(const QString& strPath);

private:
    void OnChoose();
    void OnRemove();
    void OnOK();
    void Show(const QImage& image, const QString& strState);

    QString m_strWorkDir;
    QImage m_image;
    bool m_bChanged = false;
};
