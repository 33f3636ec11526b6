#include "report/textlines.h"

#include "platform/devicecontext.h"

namespace {

constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';
constexpr QChar kBlank = u' ';

// The line starting at nStart: up to the first carriage return within 31
// characters, else 31 characters (or the rest of the text). Sets bCut when
// the line ended for its length rather than at a carriage return.
QString CommentLineAt(const QString& text, qsizetype nStart, bool& bCut)
{
    const QString window = text.mid(nStart, TextLines::kCommentLineLength);
    const qsizetype cr = window.indexOf(kCr);
    bCut = cr < 0;
    return bCut ? window : window.left(cr);
}

}

namespace TextLines {

QStringList CommentLines(const QString& strText)
{
    const QString text = strText.trimmed();
    const qsizetype n = text.size();
    QStringList lines;
    bool bCut = false;
    QString line = CommentLineAt(text, 0, bCut);
    lines << line;
    qsizetype start = 0;
    while (lines.size() < kCommentLines) {
        // After a cut line the next begins right after it; after a carriage
        // return, past the return and the line feed that follows it.
        start += bCut ? kCommentLineLength : line.size() + 2;
        if (start >= n)
            break;
        line = CommentLineAt(text, start, bCut);
        lines << line;
        if (start + line.size() >= n)
            break;
    }
    return lines;
}

QString GetReportLine(const QString& strText, int& nPos, int nWidth, const TextWidth& width)
{
    const int n = int(strText.size());
    while (nPos < n && strText[nPos] == kBlank)
        ++nPos;
    QString line;
    bool bFull = false;
    while (nPos < n) {
        const QChar c = strText[nPos];
        if (c == kCr) {
            ++nPos;
            if (nPos < n && strText[nPos] == kLf)
                ++nPos;
            break;
        }
        if (c == kLf) {
            ++nPos;
            break;
        }
        line += c;
        ++nPos;
        if (width(line) >= nWidth) {
            bFull = true;
            break;
        }
    }
    if (bFull && !line.endsWith(kBlank)) {
        const qsizetype blank = line.lastIndexOf(kBlank);
        if (blank >= 0) {
            // The word that did not fit begins the next line, whole.
            nPos -= int(line.size() - blank - 1);
            line.truncate(blank);
        } else if (line.size() > 1) {
            // One word wider than the line: it goes on with the character that did not fit.
            line.chop(1);
            --nPos;
        }
    }
    return line;
}

QString GetReportLine(const QString& strText, int& nPos, int nWidth, const DeviceContext& dc)
{
    return GetReportLine(strText, nPos, nWidth, [&dc](const QString& text) { return dc.GetTextExtent(text).width(); });
}

}
