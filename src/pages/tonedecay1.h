// The tone decay page: Carhart, 20 dB SL and STAT results of both ears, kept in "/tonedecay_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "pages/tablelayout.h"
#include "platform/gdi.h"

#include <cstdint>

// Each table is indexed [ear: 0 right, 1 left][row 0 … 2][field]; field 0 of
// every row is the frequency index, the last field the noise level.
// kEmptyMarker (1000) is no value.
class CToneDecay1 : public CExamPage {
public:
    static constexpr char kStateFile[] = "/tonedecay_test.tmp";
    static constexpr int kRows = 3;
    static constexpr int kCarhartFields = 8; // frequency, 5 … 30 dB SL, noise
    static constexpr int kDecay20Fields = 7; // frequency, 20 … 40 dB SL, noise
    static constexpr int kStatFields = 3;    // frequency, result code, noise

    explicit CToneDecay1(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // All 108 integers 1000.
    void ResetState() override;

    // The 108 integers in file order; also the page's block of the patient
    // document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // Reloads the state file, then draws the titles and each ear's Carhart,
    // 20 dB SL and STAT tables.
    void OnPaint(DeviceContext& dc) override;

    // One ear's tables from the members; ear 'r' is the right ear, any other
    // character the left. Each is a table of four rows (headings, then the
    // three tested frequencies) with a noise column beside it. Values and
    // noise levels of 1000 stay blank; an undefined frequency index shows
    // 500, 1000 or 1500 by row.
    //
    // The Carhart table (5 … 30 dB SL): the layout gives the corner, the
    // frequency column's width (nFirstColWidth), the level columns' width and
    // the row height; rows and columns are set here. Printing calls it too.
    void DrawCarhartTable(DeviceContext& dc, TableLayout layout, const FontSpec& font, char ear) const;
    // The 20 dB SL table (20 … 40 dB SL) at a fixed size, in m_fontTable.
    void DrawDecay20Table(DeviceContext& dc, int x, int y, char ear) const;
    // The STAT table (frequency and result word) at a fixed size. Printing calls it too.
    void DrawStatTable(DeviceContext& dc, int x, int y, char ear, const FontSpec& font) const;

    std::int32_t m_nCarhart[2][kRows][kCarhartFields];
    std::int32_t m_nDecay20[2][kRows][kDecay20Fields];
    // Result codes are characters: 'p', 'n', 'q', 'f'.
    std::int32_t m_nStat[2][kRows][kStatFields];

    FontSpec m_fontTable{QStringLiteral("Arial"), -200, 700};

protected:
    bool PaintsOnWhite() const override { return true; }
};
