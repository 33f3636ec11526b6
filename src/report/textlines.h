// How the printed forms break texts into lines: the otoscopic comments by character count, the report text by width.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DeviceContext;

namespace TextLines {

// The otoscopic comments: at most 9 lines.
inline constexpr int kCommentLines = 9;
// A comment line holds at most 31 characters.
inline constexpr int kCommentLineLength = 31;

// The lines of a comment as the evaluation form prints them, 165 twips
// apart: white space trimmed at both ends, a line broken at a carriage return
// (the character after it, a CR LF pair's line feed, is skipped) or after 31
// characters without regard to words, at most 9 lines; the rest is not printed.
QStringList CommentLines(const QString& strText);

// The width of a text in the units the wrap width is given in.
using TextWidth = std::function<int(const QString& text)>;

// The next line of the report text from position nPos, which it advances.
// Blanks at the start are skipped; a carriage return (with a line feed right
// after it) or a line feed ends the line and is consumed. A line that
// reaches the width inside a word ends at the last blank before it and the
// word starts the next line; a word alone longer than the width is broken
// where it stops fitting.
QString GetReportLine(const QString& strText, int& nPos, int nWidth, const TextWidth& width);
// The same, measured in the device context's selected font.
QString GetReportLine(const QString& strText, int& nPos, int nWidth, const DeviceContext& dc);

}
