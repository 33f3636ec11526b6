// The factor that scales the pictures on the printed forms, kept in "/picturesize.tmp".
#pragma once

#include "archive/workingfile.h"
#include "platform/workdir.h"

#include <QString>

class QWidget;

// Load and Save work without a window: the printed forms construct an
// object, Load it and read the factor.
class CPictureSize {
public:
    static constexpr char kFile[] = "/picturesize.tmp";
    static constexpr float kDefault = 0.75f;

    explicit CPictureSize(QWidget* pParent = nullptr, const QString& strWorkDir = CurrentDirectory());

    // One 4-byte float; 0.75 when the file is missing or too short.
    LoadResult Load();
    // Writes the factor; false when the file cannot be written (no message here).
    bool Save() const;

    float m_fPictureSize = kDefault;
    QString m_strWorkDir;

protected:
    QWidget* m_pParent;
};
