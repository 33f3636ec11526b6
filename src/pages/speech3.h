// The speech audiometry page: four performance-intensity curves and 52 result texts, kept in "/speech_test.tmp".
#pragma once

#include "pages/exampage.h"
#include "platform/gdi.h"

#include <cstdint>

// A curve is [2][25]: row 0 scores in percent, row 1 glyph codes; column k
// is the presentation level 5 × k dB HL. kEmptyMarker (1000) is no score.
class CSpeech3 : public CExamPage {
public:
    static constexpr char kStateFile[] = "/speech_test.tmp";
    static constexpr int kLevels = 25;
    // Entries 0 … 51 are the instrument's results and the state file's; the
    // patient document carries all 62.
    static constexpr int kResults = 62;
    static constexpr int kStoredResults = 52;

    // The curves start empty (1000), the texts empty.
    explicit CSpeech3(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // A missing file changes nothing; one that ends early keeps what it
    // holds; one with curve values no page can hold empties the texts too.
    LoadResult LoadState() override;
    // Every curve integer 1000; the texts stay as they are.
    void ResetState() override;

    // The state file's fields: the curves, then texts 0 … 51.
    void WriteFields(ArchiveWriter& ar) const override;
    void ReadFields(ArchiveReader& ar) override;
    // The page's block of the patient document carries all 62 texts: after
    // the state file's fields, texts 52 … 61.
    void WriteDocumentExtras(ArchiveWriter& ar) const override;
    void ReadDocumentExtras(ArchiveReader& ar) override;

    const DialogTemplate& Template() const override;
    // Reloads the state file, then draws the titles, the ten result tables,
    // the legend and the speech audiogram.
    void OnPaint(DeviceContext& dc) override;

    // The speech audiogram from the curves, the grid's top-left corner given
    // (in the caller's mapping mode, twips): score against 0 … 100 dB HL,
    // the right ear's two curves in red, then the left ear's in blue. Levels
    // above 100 dB (columns 21 … 24) are not drawn. The page draws it at
    // (4800, -3000); printing at its own corner.
    void DrawSpeechGraph(DeviceContext& dc, int x, int y) const;

    std::int32_t m_nRightCurve1[2][kLevels];
    std::int32_t m_nRightCurve2[2][kLevels];
    std::int32_t m_nLeftCurve1[2][kLevels];
    std::int32_t m_nLeftCurve2[2][kLevels];
    QString m_strResult[kResults];

    FontSpec m_fontTable{QStringLiteral("Arial"), -200, 700};

protected:
    bool PaintsOnWhite() const override { return true; }
};
