// The otoscopy page: each ear's condition, comments, picture and marks, kept in "/otoscopy_test.tmp".
#pragma once

#include "pages/exampage.h"

#include <cstdint>

// A mark drawn over a condition picture, in client pixels of the page. A
// fresh mark is {1000, -100, 1000, -100}; a mark whose right is not above 0
// is not drawn.
struct MarkRect {
    std::int32_t top;    // least y
    std::int32_t bottom; // greatest y
    std::int32_t left;   // least x
    std::int32_t right;  // greatest x
};

class COtoscopy : public CExamPage {
public:
    static constexpr char kStateFile[] = "/otoscopy_test.tmp";
    static constexpr int kMarks = 4;
    static constexpr std::int32_t kClearedRight = -100;

    // Conditions "None", comments and descriptions " ", the normal pictures,
    // no marks.
    explicit COtoscopy(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // Conditions "None"; comments and descriptions " "; the normal pictures;
    // mark indexes 0; the right of every mark -100.
    void ResetState() override;

    // The 40 fields in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    void OnPaint(DeviceContext& dc) override;

    // The normal tympanic membrane's picture of each ear, a full path.
    QString NormalPictureRight() const;
    QString NormalPictureLeft() const;

    QString m_strPathologyRight;
    QString m_strPathologyLeft;
    QString m_strDescriptionRight; // never stored
    QString m_strDescriptionLeft;  // never stored
    QString m_strCommentsRight;
    QString m_strCommentsLeft;
    // Full paths as stored. A file may come from another machine: load a
    // picture only by its file name inside the working directory.
    QString m_strPictureRight;
    QString m_strPictureLeft;
    std::int32_t m_nMarkRight; // current mark, -1 (none) … 3
    std::int32_t m_nMarkLeft;
    MarkRect m_rcMarkRight[kMarks];
    MarkRect m_rcMarkLeft[kMarks];
    bool m_bStrokeRight = false;
    bool m_bStrokeLeft = false;

protected:
    void OnInitDialog() override;
};
