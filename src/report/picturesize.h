// The factor that scales the pictures on the printed forms, kept in "/picturesize.tmp".
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class QDialog;
class QWidget;
struct DialogTemplate;

// The Picture Size dialog (template 136). Load and Save work without a
// window: the printed forms construct an object, Load it and read the factor.
class CPictureSize {
    Q_DECLARE_TR_FUNCTIONS(CPictureSize)

public:
    static constexpr char kFile[] = "/picturesize.tmp";
    static constexpr float kDefault = 0.75f;
    // The largest factor either way: beyond it, and for NaN and the
    // infinities, a value is no picture size (a picture a thousand times its
    // size is already far larger than any paper).
    static constexpr float kLimit = 1000.0f;
    static constexpr int kTemplateId = 136;
    static constexpr int IDC_PICTURE_SIZE = 1075;

    explicit CPictureSize(QWidget* pParent = nullptr, const QString& strWorkDir = CurrentDirectory());

    // One 4-byte float; 0.75 when the file is missing or too short, or when
    // it holds no factor (m_bStoredNotANumber then tells).
    LoadResult Load();
    // Writes the factor; false when the file cannot be written (no message here).
    bool Save() const { return !Write(); }
    // The same, with the fault when the file cannot be written.
    std::optional<WriteFault> Write() const;

    // Shows the dialog with the factor as the file holds it. OK takes any
    // number from -1000 to 1000 (zero and negative ones too) and writes it; a
    // text that is not such a number is refused with "Please enter a number." and the dialog stays
    // open, as it does when the file cannot be written. Cancel and the close
    // box write nothing. Returns 1 (OK) or 2 (Cancel).
    int DoModal();

    static const DialogTemplate& Template();
    // The factor as the edit field shows it: up to 6 significant digits.
    static QString FormatFactor(float fFactor);
    // The edit field's text as a factor; none when it is not a number within ±1000.
    static std::optional<float> ParseFactor(const QString& strText);
    // Whether a value is a factor: a number within ±1000.
    static bool IsFactor(double value);

    float m_fPictureSize = kDefault;
    // The last Load found a value that is no factor in the file.
    bool m_bStoredNotANumber = false;
    QString m_strWorkDir;

protected:
    void OnInitDialog(QDialog& dialog);
    bool OnOK(QDialog& dialog);

    QWidget* m_pParent;
};
