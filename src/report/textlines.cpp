#include "report/textlines.h"

#include "platform/devicecontext.h"

namespace {

constexpr QChar kCr = u'\r';
constexpr QChar kLf = u'\n';
constexpr QChar kBlank = u' ';

bool IsBreak(QChar c)
{
    return c == kCr || c == kLf;
}

// The line starting at nStart: up to the first carriage return within 31
// characters, else 31 characters (or the rest of the text), ended at the
// last blank before a word that would be broken ("tympa nogram"); advance
// is how far the next line starts from nStart.
struct CommentLine {
    QString text;
    qsizetype advance = 0;
};

CommentLine CommentLineAt(const QString& text, qsizetype nStart)
{
    const qsizetype length = TextLines::kCommentLineLength;
    const QString window = text.mid(nStart, length);
    const qsizetype cr = window.indexOf(kCr);
    if (cr >= 0)
        return {window.left(cr), cr + 2}; // past the return and its line feed
    const qsizetype next = nStart + length;
    const bool inWord = next < text.size() && text[next] != kBlank && !IsBreak(text[next]) && !window.endsWith(kBlank);
    const qsizetype blank = inWord ? window.lastIndexOf(kBlank) : -1;
    if (blank > 0)
        return {window.left(blank), blank + 1};
    return {window, length};
}

// Where a report line stops: the first prefix of the text from nStart, up
// to the next line break, whose width reaches the line's (full), or the
// whole of it (not full).
struct LineRun {
    int length = 0;
    bool full = false;
};

// Adding one character after another and measuring each time costs the
// square of the line's length: a line that never fills (thousands of
// zero-width characters) took minutes. The prefixes double in length until
// one is full, then halve the distance to the first full one, so each line
// costs a few times its length times the logarithm of it. Widths grow with
// the prefix, so this finds the prefix that measuring each one would find.
LineRun FirstFullPrefix(const QString& text, int nStart, int nWidth, const TextLines::TextWidth& width)
{
    const int n = int(text.size());
    int scanned = nStart; // the characters before it are no line break
    // The run's length up to nWanted characters, stopped by a line break or the end.
    const auto available = [&](int nWanted) {
        while (scanned < n && scanned - nStart < nWanted && !IsBreak(text[scanned]))
            ++scanned;
        return scanned - nStart;
    };
    const auto fills = [&](int nLength) { return width(text.mid(nStart, nLength)) >= nWidth; };
    int fits = 0; // a prefix known not to be full (0: none)
    for (int length = 1;; length *= 2) {
        const int have = available(length);
        if (have == 0)
            return {0, false};
        if (fills(have)) {
            int full = have;
            while (full - fits > 1) {
                const int middle = fits + (full - fits) / 2;
                (fills(middle) ? full : fits) = middle;
            }
            return {full, true};
        }
        if (have < length)
            return {have, false};
        fits = have;
    }
}

}

namespace TextLines {

QStringList CommentLines(const QString& strText)
{
    const QString text = strText.trimmed();
    const qsizetype n = text.size();
    QStringList lines;
    CommentLine line = CommentLineAt(text, 0);
    lines << line.text;
    qsizetype start = 0;
    while (lines.size() < kCommentLines) {
        start += line.advance;
        if (start >= n)
            break;
        line = CommentLineAt(text, start);
        lines << line.text;
        if (start + line.text.size() >= n)
            break;
    }
    return lines;
}

QString GetReportLine(const QString& strText, int& nPos, int nWidth, const TextWidth& width)
{
    const int n = int(strText.size());
    while (nPos < n && strText[nPos] == kBlank)
        ++nPos;
    const LineRun run = FirstFullPrefix(strText, nPos, nWidth, width);
    QString line = strText.mid(nPos, run.length);
    nPos += run.length;
    if (!run.full) {
        // The line ends at a line break, which it consumes, or with the text.
        if (nPos < n && strText[nPos] == kCr) {
            ++nPos;
            if (nPos < n && strText[nPos] == kLf)
                ++nPos;
        } else if (nPos < n && strText[nPos] == kLf) {
            ++nPos;
        }
        return line;
    }
    if (!line.endsWith(kBlank)) {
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
