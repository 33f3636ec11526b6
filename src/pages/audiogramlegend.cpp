/*
 * Turns one static table of symbols and meanings into a drawn legend, plain text lines and the
 * meaning of a single code. Measuring and drawing run through the same layout routine and differ
 * only in a flag, so the size reported fits what is drawn. That routine first finds column widths
 * common to both ears, then walks the rows downward, which here means decreasing y. Two negative
 * codes stand for marks that have no glyph code of their own.
 */
#include "pages/audiogramlegend.h"

#include "pages/drawing.h"
#include "pages/earstyle.h"
#include "pages/glyphtable.h"
#include "platform/devicecontext.h"

#include <QCoreApplication>
#include <QPoint>

#include <algorithm>
#include <vector>

namespace {

// One symbol of the legend and what it means.
struct Entry {
    int code;         // a glyph code of the table, or kThirdSeries / kNoResponse
    const char* text; // its meaning
};

// Both special codes are negative, so they cannot collide with the glyph codes, which count from
// 0.
constexpr int kThirdSeries = -1;
constexpr int kNoResponse = -2;

struct Row {
    const char* title; // empty: the marks both ears share
    ColorRef colour;
    std::vector<Entry> entries;
};

// Codes as the instrument sends them; the meanings are the symbols' in the
// clinical summary's table (air/bone, masked or not, per ear).
const std::vector<Row>& Rows()
{
    // Built on first use and then kept. Texts are stored untranslated and looked up at each call.
    // In the ear rows an entry's position is its column, so 0 stands over 6, 3 over 8, 1 over 2
    // and 4 over 5; an entry added to one ear needs its counterpart at the same position.
    static const std::vector<Row> rows = {
        {QT_TRANSLATE_NOOP("AudiogramLegend", "Right ear:"),
         EarStyle::kRightColour,
         {{0, QT_TRANSLATE_NOOP("AudiogramLegend", "air")},
          {3, QT_TRANSLATE_NOOP("AudiogramLegend", "air, masked")},
          {1, QT_TRANSLATE_NOOP("AudiogramLegend", "bone")},
          {4, QT_TRANSLATE_NOOP("AudiogramLegend", "bone, masked")}}},
        {QT_TRANSLATE_NOOP("AudiogramLegend", "Left ear:"),
         EarStyle::kLeftColour,
         {{6, QT_TRANSLATE_NOOP("AudiogramLegend", "air")},
          {8, QT_TRANSLATE_NOOP("AudiogramLegend", "air, masked")},
          {2, QT_TRANSLATE_NOOP("AudiogramLegend", "bone")},
          {5, QT_TRANSLATE_NOOP("AudiogramLegend", "bone, masked")}}},
        {"",
         Colours::Black,
         {{kNoResponse, QT_TRANSLATE_NOOP("AudiogramLegend", "no response at the level drawn")},
          {kThirdSeries, QT_TRANSLATE_NOOP("AudiogramLegend", "third series of the audiometer, levels only")}}},
    };
    return rows;
}

// Twips.
constexpr int kRowHeight = 280;
constexpr int kSymbolSlot = 260; // the symbol's room before its text
constexpr int kEntryGap = 300;   // between one entry's text and the next symbol
constexpr int kTitleGap = 150;
// The drawing code puts the arrow's text 150 below the point it is given, so it starts 250 - 150 =
// 100 above the row's top.
constexpr int kArrowRaise = 250; // the no-response arrow's point above its row

FontSpec LegendFont()
{
    return FontSpec{QStringLiteral("Arial"), -160, 400};
}

QString Text(const char* text, AudiogramLegend::Language language)
{
    return language == AudiogramLegend::Language::Interface ? QCoreApplication::translate("AudiogramLegend", text)
                                                            : QString::fromLatin1(text);
}

Glyph SymbolOf(int code)
{
    if (code == kThirdSeries)
        return GlyphTable::ThirdSeriesMark();
    if (code == kNoResponse) {
        Glyph arrow;
        // The glyph's text stays empty, so the arrow is drawn with no symbol beside it.
        arrow.noResponse = true; // the arrow alone
        return arrow;
    }
    // A code missing from the table yields an empty glyph, and the entry keeps its place and text.
    return GlyphTable::Lookup(code).value_or(Glyph{});
}

QString SymbolCharacter(int code)
{
    // The Unicode counterparts of the faces' characters, for text.
    static const QString kCharacters[] = {QStringLiteral("O"), QStringLiteral("<"), QStringLiteral(">"),
                                          QStringLiteral("Δ"), QStringLiteral("["), QStringLiteral("]"),
                                          QStringLiteral("×"), QStringLiteral("◊"), QStringLiteral("□")};
    if (code == kThirdSeries)
        return GlyphTable::ThirdSeriesMark().text;
    if (code == kNoResponse)
        return QStringLiteral("↓");
    // The index is the glyph code itself: 3 gives Δ and 8 gives □. A code outside the array gives
    // an empty string.
    return code >= 0 && code < int(std::size(kCharacters)) ? kCharacters[code] : QString();
}

// Lays the legend out from (x, y); draws it when asked. The ears' rows share
// their columns, so that a symbol of the right ear stands over its left-ear
// counterpart.
QSize Layout(DeviceContext& dc, int x, int y, AudiogramLegend::Language language, bool draw)
{
    // Extents are taken in the selected font, so this is needed even when nothing is drawn.
    dc.SelectFont(LegendFont());
    int titleWidth = 0;
    std::vector<int> columnWidth;
    for (const Row& row : Rows()) {
        if (row.title[0] == '\0')
            continue;
        titleWidth = std::max(titleWidth, dc.GetTextExtent(Text(row.title, language)).width());
        for (size_t i = 0; i < row.entries.size(); ++i) {
            // Grows to the longest ear row. Added widths start at 0, so the first measurement
            // always replaces them.
            columnWidth.resize(std::max(columnWidth.size(), i + 1));
            columnWidth[i] =
                std::max(columnWidth[i],
                         kSymbolSlot + dc.GetTextExtent(Text(row.entries[i].text, language)).width() + kEntryGap);
        }
    }
    const int entriesX = x + titleWidth + kTitleGap;
    int width = 0;
    int rowTop = y;
    for (const Row& row : Rows()) {
        const bool shared = row.title[0] == '\0';
        // The shared row has no title and does not follow the ears' columns, so it starts at the
        // left edge.
        int cx = shared ? x : entriesX;
        if (draw && !shared) {
            dc.SelectFont(LegendFont());
            dc.SetTextColor(row.colour);
            dc.TextOut(x, rowTop, Text(row.title, language));
        }
        for (size_t i = 0; i < row.entries.size(); ++i) {
            const QString text = Text(row.entries[i].text, language);
            if (draw) {
                // The arrow alone hangs below where its symbol would be, as on the grid.
                const int pointY = row.entries[i].code == kNoResponse ? rowTop + kArrowRaise : rowTop - kRowHeight / 2;
                // The point lies 260 / 3 = 86 into the slot and, for an ordinary symbol, 140 below
                // the row's top, half the row height of 280.
                CDrawing::DrawSymbol(dc, QPoint(cx + kSymbolSlot / 3, pointY), SymbolOf(row.entries[i].code),
                                     row.colour);
                // DrawSymbol leaves a symbol font selected. Without this the text would be drawn,
                // and its width measured below, in that font, and the result would differ from
                // Measure.
                dc.SelectFont(LegendFont());
                dc.SetTextColor(row.colour);
                dc.TextOut(cx + kSymbolSlot, rowTop, text);
            }
            const int entryWidth = kSymbolSlot + dc.GetTextExtent(text).width() + kEntryGap;
            // Ear rows advance by the widest entry of the column to stay aligned; the shared row
            // advances by its own entry.
            cx += shared ? entryWidth : columnWidth[i];
        }
        // cx already includes the gap after the last entry, which is not part of the legend.
        width = std::max(width, cx - kEntryGap - x);
        rowTop -= kRowHeight;
    }
    // rowTop has dropped by 280 for each row, so three rows give a height of 840.
    return QSize(width, y - rowTop);
}

}

QSize AudiogramLegend::Measure(DeviceContext& dc, Language language)
{
    // The origin does not influence the size. Nothing is drawn, but the legend font stays selected
    // in dc.
    return Layout(dc, 0, 0, language, false);
}

void AudiogramLegend::Draw(DeviceContext& dc, int x, int y, Language language)
{
    Layout(dc, x, y, language, true);
}

QStringList AudiogramLegend::Lines(Language language)
{
    QStringList lines;
    for (const Row& row : Rows()) {
        QStringList entries;
        for (const Entry& entry : row.entries)
            entries << SymbolCharacter(entry.code) + QLatin1Char(' ') + Text(entry.text, language);
        // The shared row gets neither a title nor a leading blank.
        const QString title = row.title[0] == '\0' ? QString() : Text(row.title, language) + QLatin1Char(' ');
        lines << title + entries.join(QStringLiteral(", "));
    }
    return lines;
}

QString AudiogramLegend::MeaningOf(int code)
{
    const bool noResponse = code >= GlyphTable::kNoResponseOffset && code < GlyphTable::kCodeCount;
    // Code 23 becomes 23 - 20 = 3 and reads "air, masked, no response". Code 27 becomes 7, which
    // no row names, so the result is empty.
    const int symbol = noResponse ? code - GlyphTable::kNoResponseOffset : code;
    for (const Row& row : Rows()) {
        for (const Entry& entry : row.entries) {
            if (entry.code != symbol)
                continue;
            const QString meaning = Text(entry.text, Language::Interface);
            return noResponse ? QCoreApplication::translate("AudiogramLegend", "%1, no response").arg(meaning)
                              : meaning;
        }
    }
    return QString();
}

QString AudiogramLegend::ThirdSeriesMeaning()
{
    // Repeats the wording in Rows, and the two must stay identical for one translation to serve
    // both.
    return Text(QT_TRANSLATE_NOOP("AudiogramLegend", "third series of the audiometer, levels only"),
                Language::Interface);
}
