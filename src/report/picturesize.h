// The factor that scales the pictures on the printed forms, kept in "/picturesize.tmp".
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QString>

#include <optional>

class QDialog;
class QWidget;
struct DialogTemplate;

// The Picture Size dialog (template 136). Load and Save work without a
// window: the printed forms construct an object, Load it and read the factor.
class CPictureSize {
public:
    static constexpr char kFile[] = "/picturesize.tmp";
    static constexpr float kDefault = 0.75f;
    static constexpr int kTemplateId = 136;
    static constexpr int IDC_PICTURE_SIZE = 1075;

    explicit CPictureSize(QWidget* pParent = nullptr, const QString& strWorkDir = CurrentDirectory());

    // One 4-byte float; 0.75 when the file is missing or too short.
    LoadResult Load();
    // Writes the factor; false when the file cannot be written (no message here).
    bool Save() const;

    // Shows the dialog with the factor as the file holds it. OK takes any
    // number (zero and negative ones too) and writes it; a text that is not
    // a number is refused with "Please enter a number." and the dialog stays
    // open, as it does when the file cannot be written. Cancel and the close
    // box write nothing. Returns 1 (OK) or 2 (Cancel).
    int DoModal();

    static const DialogTemplate& Template();
    // The factor as the edit field shows it: up to 6 significant digits.
    static QString FormatFactor(float fFactor);
    // The edit field's text as a factor; none when it is not a number.
    static std::optional<float> ParseFactor(const QString& strText);

    float m_fPictureSize = kDefault;
    QString m_strWorkDir;

protected:
    void OnInitDialog(QDialog& dialog);
    bool OnOK(QDialog& dialog);

    QWidget* m_pParent;
};
