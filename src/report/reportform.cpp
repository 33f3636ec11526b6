#include "report/reportform.h"

#include "platform/devicecontext.h"
#include "report/report.h"
#include "report/textlines.h"

#include <algorithm>

namespace {

constexpr QPoint kReportLabel{500, -2000};
constexpr int kFirstLineDrop = 2300;
// The note of lines left out, above the footer.
constexpr int kLeftOutRise = 300;

}

int CReportForm::WrapWidth(const QRect& rcDraw, int nPrintableTwips)
{
    return std::max(0, std::min(rcDraw.width(), nPrintableTwips - 2 * kLineMargin));
}

void CReportForm::PrintReportLarge(const QRect& rcDraw)
{
    PrintReport(rcDraw, kLargeFooterY);
}

void CReportForm::PrintReportSmall(const QRect& rcDraw)
{
    PrintReport(rcDraw, kSmallFooterY);
}

void CReportForm::PrintReport(const QRect& rcDraw, int nFooterY)
{
    m_dc.SetMapMode(MapMode::Twips);
    CReport report(nullptr, m_strWorkDir);
    report.Load();
    const QString& text = report.m_strReport;
    m_dc.SelectFont(ReportFont());
    const int width = WrapWidth(rcDraw, m_dc.ToLogicalX(rcDraw.width()));
    // Blanks and line breaks at the end are no lines of the report.
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    int pos = 0;
    for (bool first = true;; first = false) {
        PrintFormHeader(kReportTitleForm);
        Text(kReportLabel.x(), kReportLabel.y(),
             first ? QStringLiteral("Report:") : QStringLiteral("Report (continued):"), m_fonts.m_fontHeading,
             Colours::Black);
        const int before = pos;
        PrintLines(rcDraw, nFooterY, width, pos);
        PrintFormFooter(nFooterY);
        // A page that took no line (no room at all) would be followed by endless empty ones.
        if (pos >= end || pos == before || !m_dc.NewPage())
            break;
    }
    // A device without pages: the reader is told how much is missing.
    int leftOut = 0;
    for (; pos < end; ++leftOut)
        TextLines::GetReportLine(text, pos, width, m_dc);
    if (leftOut > 0)
        Text(kReportLabel.x(), nFooterY + kLeftOutRise, LeftOutText(leftOut), m_fonts.m_fontLabel, Colours::Black);
}

void CReportForm::PrintLines(const QRect& rcDraw, int nFooterY, int nWidth, int& nPos)
{
    CReport report(nullptr, m_strWorkDir);
    report.Load();
    const QString& text = report.m_strReport;
    const FontSpec reportFont = ReportFont();
    m_dc.SelectFont(reportFont);
    const int lineHeight = m_dc.GetTextExtent(QStringLiteral("A")).height();
    int y = rcDraw.top() - kFirstLineDrop;
    while (nPos < text.size() && y - lineHeight > nFooterY + kLeftOutRise + lineHeight) {
        // Each paragraph runs in the direction of its first strong letter: a
        // Persian one from the right edge leftward (mirrored), an English one from the left.
        const qsizetype start = nPos == 0 ? 0 : text.lastIndexOf(u'\n', nPos - 1) + 1;
        const qsizetype stop = text.indexOf(u'\n', nPos);
        const bool rtl = text.mid(start, stop < 0 ? -1 : stop - start).isRightToLeft();
        m_dc.SetLayoutRtl(rtl);
        m_dc.SelectFont(reportFont);
        const QString line = TextLines::GetReportLine(text, nPos, nWidth, m_dc);
        Text(rcDraw.left() + kLineMargin, y, line, reportFont, Colours::Black);
        y -= lineHeight;
    }
    m_dc.SetLayoutRtl(false);
}

QString CReportForm::LeftOutText(int nLines)
{
    return nLines == 1 ? QStringLiteral("1 more line of the report is not printed on this page.")
                       : QStringLiteral("%1 more lines of the report are not printed on this page.").arg(nLines);
}
