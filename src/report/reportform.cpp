#include "report/reportform.h"

#include "platform/devicecontext.h"
#include "report/report.h"
#include "report/textlines.h"

#include <algorithm>

namespace {

constexpr QPoint kReportLabel{500, -2000};
constexpr int kFirstLineDrop = 2300;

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
    const FontSpec reportFont = ReportFont();
    m_dc.SetMapMode(MapMode::Twips);
    PrintFormHeader(kEvaluationTitleForm);
    CReport report(nullptr, m_strWorkDir);
    report.Load();
    Text(kReportLabel.x(), kReportLabel.y(), QStringLiteral("Report:"), m_fonts.m_fontHeading, Colours::Black);

    // Mirrored: x counts from the right edge and each line runs leftward from its start.
    m_dc.SetLayoutRtl(true);
    m_dc.SelectFont(reportFont);
    const int lineHeight = m_dc.GetTextExtent(QStringLiteral("A")).height();
    const int width = WrapWidth(rcDraw, m_dc.ToLogicalX(rcDraw.width()));
    const QString& text = report.m_strReport;
    int pos = 0;
    int y = rcDraw.top();
    for (int n = kMaxLines; pos < text.size() && n >= 1; --n) {
        const QString line = TextLines::GetReportLine(text, pos, width, m_dc);
        Text(rcDraw.left() + kLineMargin, y - kFirstLineDrop, line, reportFont, Colours::Black);
        y -= lineHeight;
    }
    // The rest is not printed, but the reader of the form is told how much is
    // missing. Blanks and line breaks at the end are no lines of the report.
    qsizetype end = text.size();
    while (end > pos && text[end - 1].isSpace())
        --end;
    int leftOut = 0;
    for (; pos < end; ++leftOut)
        TextLines::GetReportLine(text, pos, width, m_dc);
    m_dc.SetLayoutRtl(false);
    if (leftOut > 0)
        Text(kReportLabel.x(), y - kFirstLineDrop, LeftOutText(leftOut), m_fonts.m_fontLabel, Colours::Black);
    PrintFormFooter(nFooterY);
}

QString CReportForm::LeftOutText(int nLines)
{
    return nLines == 1 ? QStringLiteral("1 more line of the report is not printed: the form holds %1.").arg(kMaxLines)
                       : QStringLiteral("%1 more lines of the report are not printed: the form holds %2.")
                             .arg(nLines)
                             .arg(kMaxLines);
}
