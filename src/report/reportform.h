// The report form (print forms 5 and 6): the report page's free text under the form header, each paragraph in its own direction, continued on further pages.
#pragma once

#include "report/formparts.h"

#include <QRect>

// A report longer than a page goes on over further pages, each with the
// header, "Report (continued):" and the footer; on a device without pages (a
// picture) the form says under its last line how many lines it left out.
class CReportForm : public CFormParts {
public:
    // The lines end this far from the right edge of the printable area.
    static constexpr int kLineMargin = 500;

    using CFormParts::CFormParts;

    // rcDraw is the printable area in device pixels from (0, 0). The two
    // variants differ only in where the footer goes.
    void PrintReportLarge(const QRect& rcDraw);
    void PrintReportSmall(const QRect& rcDraw);

    // The width a report line is wrapped at: the printable width in device
    // pixels taken as twips (about 3.3 inches at 600 dots per inch), but never
    // wider than the printable area (nPrintableTwips) less the margins at both
    // ends, so that on a finer printer the lines stay on the page.
    static int WrapWidth(const QRect& rcDraw, int nPrintableTwips);
    // What the form says, under the last line it prints, when the report has
    // more lines than its page holds and the device has no next page.
    static QString LeftOutText(int nLines);

private:
    void PrintReport(const QRect& rcDraw, int nFooterY);
    // The lines from nPos that fit above the footer; nPos moves past them.
    void PrintLines(const QRect& rcDraw, int nFooterY, int nWidth, int& nPos);
};
