// The case history page: the patient's personal data and history, kept in "/casehistory.tmp".
#pragma once

#include "pages/exampage.h"

#include <cstdint>

// The window reads the file when it is created, and again at a paint of its
// own when someone else has written the file since (a New, an Open); it
// writes what it shows when the view asks (a moment after typing stops,
// before a command that reads the files, when the tab is left).
class CCaseHistory : public CExamPage {
public:
    static constexpr char kStateFile[] = "/casehistory.tmp";
    // The first of "Sudden" and "Smooth", a pair bound to no member.
    static constexpr int kSuddenId = 1051;
    static constexpr int kSexId = 1076;

    // The entries of the Sex list.
    static constexpr const char* kSexEntries[] = {"Female", "Male"};
    // The Sex list's entry that the text begins (in any case) when it begins
    // exactly one; otherwise the text as it stands. "Fem" is "Female".
    static QString SexEntryOf(const QString& strTyped);

    // Every text empty, no radio button chosen, "Miscarriage" not ticked.
    explicit CCaseHistory(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // Every text empty except the audiologist, two blanks; the three radio
    // groups -1 (none chosen); miscarriage 0.
    void ResetState() override;

    // The 29 fields in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    void OnPaint(DeviceContext& dc) override;

    QString m_strName;
    QString m_strAge;
    QString m_strJob;
    QString m_strReport;
    std::int32_t m_nBestEar; // 0 left, 1 right, 2 the same, 3 unknown, -1 none
    std::int32_t m_nProblem; // 0 … 5 as the "Problem of hearing " buttons, -1 none
    QString m_strPainStartDate;
    QString m_strReferredBy;
    QString m_strTel;
    QString m_strAddress;
    QString m_strMainProblem;
    std::int32_t m_nVariation; // 0 in time, 1 in position, -1 none
    QString m_strIllness;
    QString m_strFamilyProblem;
    QString m_strBirthWeight;
    QString m_strDelivery;
    QString m_strAudiologist;
    QString m_strNewbornProblem;
    QString m_strFamilyCause;
    QString m_strFamilyName;
    QString m_strFamilyRelation;
    std::int32_t m_nMiscarriage; // 1 ticked, 0 not
    QString m_strComments;
    QString m_strPregnancyLength;
    QString m_strPregnancyIllness;
    QString m_strNumber;
    QString m_strDate;
    QString m_strFamily;
    QString m_strSex;

    // Writes what the window shows when it differs from the file, unless a
    // document opened or begun anew since has replaced the file (the window
    // then shows the new one).
    bool SaveFromWindow() override;

protected:
    // Shows the file; Sex, when left, becomes the entry it begins.
    void OnInitDialog() override;
    // The same, and neither "Sudden" nor "Smooth" chosen.
    void OnFilesReplaced() override;

private:
    // Reads the file and shows it.
    void ShowFile();
    // The data exchange with the window's controls (nothing without a window).
    void MembersToControls();
    void ControlsToMembers();

    // Sex was typed into since the file was shown.
    bool m_bSexTyped = false;
};
