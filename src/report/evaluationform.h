// The hearing evaluation form (print forms 1 and 2): audiograms, averages, speech results, tuning forks, otoscopy.
#pragma once

#include "pages/otopictures.h"
#include "report/formparts.h"

class COtoscopy;
class CSpeech3;
struct MarkRect;

class CEvaluationForm : public CFormParts {
public:
    using CFormParts::CFormParts;

    // The full-page form: header, otoscopy block, audiograms, averages,
    // Weber, speech levels, discrimination, roll-over, the speech audiogram,
    // the comments label and the footer.
    void PrintHearingEvaluationLarge();
    // The half-page form: header, audiograms, averages, the speech summary,
    // the comments label and the footer.
    void PrintHearingEvaluationSmall();

    // Both ears' frames, conditions, comments, pictures and marks; (x, y) is
    // 500 twips right of the block's origin.
    void PrintOtoscopy(int x, int y);

private:
    void PrintWeber();
    // The box under a roll-over table whose top-left corner is (gx, gy).
    void PrintLegend(int gx, int gy);
    // Conditions, comments and the two captions.
    void PrintOtoscopyTexts(QPoint origin, const COtoscopy& otoscopy);
    void PrintAverages(const TableLayout& layout, const QString& strAve2, const QString& strAve3, ColorRef colour);
    // The rows' cells separated by '|'; "[n]" is speech result n in the ear's colour.
    void PrintSpeechTable(const TableLayout& layout, ColorRef earColour, const char* const* rows,
                          const CSpeech3& speech);
    // The marks whose right is above 0, as closed outlines. A mark is a place
    // on the ear's picture: it goes through the same scale as the picture,
    // whose corner on paper is at corner.
    void PrintMarks(const MarkRect* marks, Ear ear, QPoint corner, const PrintedPicture& picture, const PenSpec& pen);
};
