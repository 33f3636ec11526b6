// The SISI page: classic and non-classic results of both ears, kept in "/sisi_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "pages/tablelayout.h"
#include "platform/gdi.h"

#include <cstdint>

// One ear's results of one method, rows 0 … 2. The integers' empty marker is
// kEmptyMarker (1000), a result code's CSISI3::kEmptyResult (0xE8).
struct SisiRecord {
    std::int32_t nFreq[3];  // frequency index
    std::int32_t nScore[3]; // percent
    std::int32_t nNoise[3];
    std::uint8_t nResult[3]; // 'p', 'n', 'q' or 'f'
};

class CSISI3 : public CExamPage {
public:
    static constexpr char kStateFile[] = "/sisi_test.tmp";
    static constexpr std::uint8_t kEmptyResult = 0xE8;
    // Indexes of m_record.
    static constexpr int kClassic = 0;
    static constexpr int kNonClassic = 1;
    static constexpr int kRight = 0;
    static constexpr int kLeft = 1;

    explicit CSISI3(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // Every integer 1000, every result code 0xE8.
    void ResetState() override;

    // Classic then non-classic, right ear then left, each record's fields in
    // order; also the page's block of the patient document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // Reloads the state file, then draws the titles and the four tables:
    // classic above, non-classic below, right ear on the left half.
    void OnPaint(DeviceContext& dc) override;

    // One ear's results of one method from the members: a table of four
    // rows (headings "Freq.", "Score(%)", "Result", then the three
    // frequencies) and, 100 twips to its right, the noise column. The
    // layout gives the corner, the frequency column's width (nFirstColWidth),
    // the other columns' width and the row height; rows and columns are set
    // here. method 'c' is the classic block, any other the non-classic;
    // ear 'r' is the right ear, any other the left. Printing calls it too.
    void DrawSisiTable(DeviceContext& dc, TableLayout layout, const FontSpec& font, char method, char ear) const;

    // [method: kClassic, kNonClassic][ear: kRight, kLeft]
    SisiRecord m_record[2][2];

    FontSpec m_fontTable{QStringLiteral("Arial"), -200, 700};

protected:
    bool PaintsOnWhite() const override { return true; }
};
