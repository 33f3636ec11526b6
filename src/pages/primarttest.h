// The tuning-fork tests page: Rinne, Bing, Schwabach, ABC and Weber results and comments, kept in "/primary_test.tmp".
#pragma once

#include "pages/exampage.h"

#include <span>

enum class ForkTest { Rinne, Bing, Schwabach, Abc, Weber };
enum class ForkEar { Right, Left, Both };

// One result cell of the form: a test, an ear, a fork frequency (0 … 4 for
// 128, 256, 512, 1024, 2048 Hz), its push button and its result text.
struct ForkCell {
    ForkTest test;
    ForkEar ear;
    int nFreq;
    int nButtonId;
    int nResultId;
};

// The window has no drawing of its own: each result cell's button opens its
// result dialog, and every change (a result, a keystroke in a comment) is
// written to the file at once; every paint shows what the file holds.
class CPrimaryTest : public CExamPage {
public:
    static constexpr char kStateFile[] = "/primary_test.tmp";
    static constexpr int kForks = 5;
    static constexpr int kCommentRightId = 1227;
    static constexpr int kCommentLeftId = 1228;

    // All 47 texts empty.
    explicit CPrimaryTest(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // All 47 texts empty.
    void ResetState() override;

    // The 47 texts in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    void OnPaint(DeviceContext& dc) override;

    // The 45 result cells of the form.
    static std::span<const ForkCell> Cells();
    // The text exchanged with a control: a comment edit (1227, 1228) or a
    // result cell's text; null for any other id.
    QString* TextOf(int nControlId);
    const QString* TextOf(int nControlId) const;
    QString& CellText(const ForkCell& cell);
    const QString& CellText(const ForkCell& cell) const;

    QString m_strCommentRight;
    QString m_strCommentLeft;
    // Indexed by fork frequency, 0 = 128 Hz … 4 = 2048 Hz.
    QString m_strRinneRight[kForks];
    QString m_strBingRight[kForks];
    QString m_strSchwabachRight[kForks];
    QString m_strAbcRight[kForks];
    QString m_strRinneLeft[kForks];
    QString m_strBingLeft[kForks];
    QString m_strSchwabachLeft[kForks];
    QString m_strAbcLeft[kForks];
    QString m_strWeber[kForks];

    // Writes the 47 texts. A file that cannot be written is reported once,
    // and again only after a write has succeeded in between.
    bool SaveState() override;
    // Every change is in the file already, unless writing it failed: then the
    // form is written again, and a failure said again.
    bool SaveFromWindow() override;

protected:
    // Reads the file, shows it, and wires the 45 buttons and the two comments.
    void OnInitDialog() override;
    // Reads the file and shows it.
    void OnFilesReplaced() override;

private:
    // A cell's button: its result dialog, the chosen word into the cell (OK),
    // then the whole form into the file (OK or Cancel).
    void OnResultButton(const ForkCell& cell);
    // Every change of a comment goes to the file at once.
    void OnCommentChanged();
    // The data exchange with the window's controls (nothing without a window).
    void MembersToControls();
    void ControlsToMembers();

    bool m_bExchanging = false;
    bool m_bWriteFailureShown = false;
};
