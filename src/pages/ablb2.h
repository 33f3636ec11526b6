// The ABLB page: loudness balance of up to three frequencies against a reference ear, kept in "/ablb_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "platform/gdi.h"

#include <cstdint>

// Row r of a block is one tested frequency; step i its level matched to the
// reference level 5 × i dB. kEmptyMarker (1000) is not measured.
class CABLB2 : public CExamPage {
public:
    static constexpr char kStateFile[] = "/ablb_test.tmp";
    static constexpr int kRows = 3;
    static constexpr int kSteps = 24;
    // First index of m_strFreq.
    static constexpr int kMeasured = 0;
    static constexpr int kCopy = 1;

    // Reads the state file (LoadState) at once.
    explicit CABLB2(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // A missing file gives the empty values; a damaged one keeps what it
    // holds. Either way the frequency texts are rebuilt.
    LoadResult LoadState() override;
    // Reference ear right, frequency indexes 0, levels 1000. The frequency
    // texts stay until the next LoadState().
    void ResetState() override;

    // The 151 integers in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // Reloads the state file, then draws the reference ear's title, a
    // ladder per row and the balance plot: on the left half from the
    // measured block for a right reference ear; on the right half from the
    // copy block, which first receives the measured levels (in memory only),
    // for a left one. The ladders are titled with the measured frequencies.
    void OnPaint(DeviceContext& dc) override;

    // One row as a ladder graph: the reference level 5 x i dB on the left
    // line joined to the matched level on the right line, for each measured
    // step i; 0 dB at the top, 115 dB at the bottom, the label as title.
    static void DrawLadder(const std::int32_t levels[kSteps], int x, int y, int colWidth, int rowHeight,
                           DeviceContext& dc, const QString& label, ColorRef colour);
    // The three rows as curves of matched level against reference level
    // (0 … 110 dB both ways, steps 0 … 22), green, red and blue in row order.
    static void DrawBalancePlot(const std::int32_t levels[kRows][kSteps], int x, int y, int cellW, int cellH,
                                DeviceContext& dc);

    std::int32_t m_nRefEar; // 0 right, any other value left
    // The measured block, as the instrument sends it.
    std::int32_t m_nFreq[kRows];
    std::int32_t m_nLevel[kRows][kSteps];
    // The copy block: stored and loaded; the levels receive a copy of the
    // measured ones when the left ear is the reference.
    std::int32_t m_nCopyFreq[kRows];
    std::int32_t m_nCopyLevel[kRows][kSteps];
    // The frequency of each row in Hz as text, [kMeasured or kCopy][row].
    QString m_strFreq[2][kRows];

protected:
    bool PaintsOnWhite() const override { return true; }

private:
    void BuildFrequencyTexts();
};
