// The pure-tone audiometry page: thresholds, masking noise and averages of both ears, kept in "/pta_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "pages/graphlayout.h"
#include "platform/gdi.h"

#include <cstdint>
#include <optional>

// Every per-frequency array is indexed 0 … 11 by 125, 250, 500, 750, 1000,
// 1500, 2000, 3000, 4000, 6000, 8000 Hz and one index the instrument sends but
// nobody shows. Levels are dB HL; kEmptyMarker (1000) is no value.
class CPTA2 : public CExamPage {
public:
    static constexpr char kStateFile[] = "/pta_test.tmp";
    static constexpr int kFrequencies = 12;

    explicit CPTA2(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // Every integer 1000, every average "1000".
    void ResetState() override;

    // The state file's fields in its order; also the page's block of the
    // patient document.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // Reloads the state file, then draws the titles, both audiograms, the
    // frequency tables with their row captions and the averages tables.
    void OnPaint(DeviceContext& dc) override;

    // Both audiograms from the members, each grid's top-left corner given
    // (twips; the mapping mode is set here): the pale background letter, the
    // grid with its labels, then the first series (solid), the second
    // (dotted) and the third (the discomfort levels, marked "U") in the ear's colour.
    // The page draws them at (550, -900) and (8500, -900); printing at its own corners.
    void DrawAudiograms(DeviceContext& dc, int xRight, int yRight, int xLeft, int yLeft) const;

    // One ear's audiogram grid with its labels, its top-left corner at (x, y) in twips.
    static GraphLayout AudiogramGrid(int x, int y);
    // One ear's three series on a grid, in the ear's colour and with their
    // symbols: the lines as the page draws them, or all in lineStyle (two
    // examinations drawn on one grid).
    void PlotEar(DeviceContext& dc, const GraphLayout& grid, bool bRightEar,
                 std::optional<int> lineStyle = std::nullopt) const;

    // The audiograms for a screen reader, one line per ear and series: "Right
    // ear: 10 dB at 250 Hz (air), 15 dB at 500 Hz (air, masked), ...". The
    // page's window carries the first lines as its name's end and all of
    // them as its description.
    QStringList AccessibleSummary() const;

    // An average as its cell shows it: empty for the instrument's "1000"
    // (no average), any other text with " dB"; the page and the printed forms alike.
    static QString AverageText(const QString& average);

    // Row 0 levels, row 1 glyph codes.
    std::int32_t m_nRightAC[2][kFrequencies];
    std::int32_t m_nLeftAC[2][kFrequencies];
    std::int32_t m_nRightSeries2[2][kFrequencies];
    std::int32_t m_nLeftSeries2[2][kFrequencies];
    // Levels only.
    std::int32_t m_nRightSeries3[kFrequencies];
    std::int32_t m_nLeftSeries3[kFrequencies];
    std::int32_t m_nRightNoise[kFrequencies];
    std::int32_t m_nLeftNoise[kFrequencies];
    // The instrument's averages as it sends them; "1000" when absent.
    QString m_strRightAve2;
    QString m_strRightAve3;
    QString m_strLeftAve2;
    QString m_strLeftAve3;

    FontSpec m_fontTable{QStringLiteral("Arial"), -200, 700};
    FontSpec m_fontLetter{QStringLiteral("Arial"), -1200, 600};

protected:
    bool PaintsOnWhite() const override { return true; }
};
