// The otoscopy page: each ear's condition, comments, picture and marks, kept in "/otoscopy_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "pages/otomarks.h"
#include "pages/otopictures.h"

#include <cstdint>
#include <vector>

class COtoscopy : public CExamPage {
public:
    static constexpr char kStateFile[] = "/otoscopy_test.tmp";
    static constexpr int kMarks = OtoMarks::kCount;
    static constexpr std::int32_t kClearedRight = OtoMarks::kClearedRight;

    // Control ids of template 135.
    enum : int {
        kCleanRightId = 1007,
        kCleanLeftId = 1008,
        kPathologyRightId = 1019,
        kPathologyLeftId = 1020,
        kCommentsRightId = 1029,
        kCommentsLeftId = 1030,
        kDescriptionRightId = 1031,
        kDescriptionLeftId = 1032,
    };

    // Conditions "None", comments and descriptions " ", the normal pictures,
    // no marks.
    explicit COtoscopy(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // Conditions "None"; comments and descriptions " "; the normal pictures;
    // mark indexes 0; the right of every mark -100.
    void ResetState() override;
    // The conditions and comments as the window shows them, unless a
    // document opened or begun anew since has replaced the file.
    bool SaveFromWindow() override;

    // The 40 fields in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // The normal pictures, the condition pictures of the ears that have one,
    // the marks and the dots of a stroke being drawn; with a window, the
    // descriptions and every control follow the members.
    void OnPaint(DeviceContext& dc) override;

    // The ear's description becomes the paragraph of its condition (empty
    // when the condition is not one of the list); the controls follow.
    void SetDescription(Ear ear);
    // Both normal pictures, then, when bShowCondition, the picture of the
    // stored path at the ear's place. Only a picture name is taken from the
    // path, and it is looked up in the working directory: a missing or
    // unreadable picture draws nothing.
    void DrawPictures(DeviceContext& dc, const QString& strPicture, Ear ear, bool bShowCondition) const;

    // The normal tympanic membrane's picture of each ear, a full path.
    QString NormalPictureRight() const;
    QString NormalPictureLeft() const;

    QString m_strPathologyRight;
    QString m_strPathologyLeft;
    QString m_strDescriptionRight; // never stored
    QString m_strDescriptionLeft;  // never stored
    QString m_strCommentsRight;
    QString m_strCommentsLeft;
    // Full paths as stored. A file may come from another machine: only the
    // file name is ever used, inside the working directory.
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
    // Reads the file and shows it; a stroke being drawn is forgotten.
    void OnFilesReplaced() override;
    void OnLButtonDown(QPoint pt) override;
    void OnMouseMove(QPoint pt) override;
    void OnLButtonUp(QPoint pt) override;

private:
    struct Dot {
        QPoint pt;
        Ear ear;
    };

    void ConnectControls();
    void OnCloseUp(Ear ear, int nItem);
    void OnClean(Ear ear);
    // A comment changed: the members follow (no save).
    void OnControlChange();
    // A condition is being typed: the members follow (no save), the page repaints.
    void OnConditionEdit();
    void ContinueStroke(Ear ear, QPoint pt);

    // The condition's picture becomes the stored picture of the ear; any
    // other text keeps the picture the ear had.
    void FollowCondition(Ear ear);
    void ReadControls();
    void RefreshControls();

    QString& PathologyOf(Ear ear) { return ear == Ear::Right ? m_strPathologyRight : m_strPathologyLeft; }
    QString& StoredPictureOf(Ear ear) { return ear == Ear::Right ? m_strPictureRight : m_strPictureLeft; }
    std::int32_t& MarkIndexOf(Ear ear) { return ear == Ear::Right ? m_nMarkRight : m_nMarkLeft; }
    OtoMarks::Marks MarksOf(Ear ear) { return ear == Ear::Right ? OtoMarks::Marks(m_rcMarkRight) : m_rcMarkLeft; }
    bool& StrokeOf(Ear ear) { return ear == Ear::Right ? m_bStrokeRight : m_bStrokeLeft; }

    std::vector<Dot> m_dots;    // the stroke being drawn, until the button is released
    bool m_bRefreshing = false; // the controls are being set from the members
};
