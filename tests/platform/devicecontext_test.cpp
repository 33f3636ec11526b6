// Drawing in twips: where texts, lines and shapes land on an image, and what the recorder keeps.
#include "platform/painterdc.h"
#include "platform/recordingdc.h"
#include "platform/symbolcharset.h"

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

constexpr ColorRef Yellow = Rgb(255, 255, 0);

QImage WhiteImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.setDotsPerMeterX(3780); // 96 dots per inch: 15 twips a pixel
    image.setDotsPerMeterY(3780);
    // A new QImage has undefined pixels, so the fill is needed before anything is searched for.
    image.fill(Qt::white);
    return image;
}

// Smallest rectangle around the pixels of exactly this colour; blended edge pixels do not count.
// It stays null when there are none.
QRect Bounds(const QImage& image, QRgb colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Dark pixels: glyph strokes, whatever their anti-aliasing.
QRect InkBounds(const QImage& image)
{
    // Black strokes pass the limit of 100, while the yellow cell background has a grey value of
    // 215 and is not taken for ink.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                box |= QRect(x, y, 1, 1);
    return box;
}

TEST(PainterDC, TextCellHasItsTopLeftCornerAtThePointAndRunsDownTheRight)
{
    QImage image = WhiteImage(400, 300);
    {
        QPainter painter(&image);
        PainterDC dc(painter);
        dc.SetMapMode(MapMode::Twips);
        dc.SelectFont({"Arial", -400, 700});
        dc.SetBkColor(Yellow);
        dc.TextOut(1440, -720, "L");
        const QSize extent = dc.GetTextExtent("L");
        // Strokes cover part of the background, so the cell is the union of both.
        const QRect cell = Bounds(image, Yellow).united(InkBounds(image));
        // One inch right, half an inch down: device (96, 48).
        EXPECT_EQ(cell.topLeft(), QPoint(96, 48));
        // The extent is in twips, 15 to a pixel; one pixel is allowed for rounding.
        EXPECT_NEAR(cell.width(), extent.width() / 15, 1);
        EXPECT_NEAR(cell.height(), extent.height() / 15, 1);
    }
    // An upright "L": its vertical stroke is at the left, its foot at the bottom.
    const QRect ink = InkBounds(image);
    // Dark at the top left, light at the top right and dark at the bottom right: a flipped or
    // mirrored "L" fails at least one of the three.
    EXPECT_LT(qGray(image.pixel(ink.left() + 1, ink.top() + 1)), 100);
    EXPECT_GT(qGray(image.pixel(ink.right() - 1, ink.top() + 1)), 200);
    EXPECT_LT(qGray(image.pixel(ink.right() - 1, ink.bottom())), 100);
}

TEST(PainterDC, LogicalYGrowsUpwardInTwips)
{
    QImage image = WhiteImage(200, 200);
    QPainter painter(&image);
    PainterDC dc(painter);
    dc.SetMapMode(MapMode::Twips);
    dc.SelectPen({PenStyle::Solid, 1, Colours::Red});
    dc.MoveTo(150, -300);
    dc.LineTo(1500, -300);
    dc.SelectPen({PenStyle::Solid, 1, Colours::Blue});
    dc.MoveTo(150, -1500);
    dc.LineTo(1500, -1500);
    painter.end();
    // Y -300 is 300 / 15 = 20 pixels from the top and -1500 is 100, so more negative values lie
    // lower on the image.
    EXPECT_EQ(Bounds(image, qRgb(255, 0, 0)).top(), 20);
    EXPECT_EQ(Bounds(image, qRgb(0, 0, 255)).top(), 100);
    EXPECT_EQ(Bounds(image, qRgb(255, 0, 0)).left(), 10);
}

TEST(PainterDC, MirroredLayoutRunsFromTheRightEdge)
{
    QImage image = WhiteImage(200, 100);
    QPainter painter(&image);
    PainterDC dc(painter);
    dc.SetMapMode(MapMode::Twips);
    dc.SetLayoutRtl(true);
    dc.SelectBrush({false, Yellow});
    // No outline, so the filled area alone decides the bounds. Mirrored, x = 0 is the right edge:
    // 300 twips are 20 pixels, which leaves 200 - 20 = 180 as the left side.
    dc.SelectPen({PenStyle::Null});
    dc.Rectangle(0, 0, 300, -300); // 20 x 20 pixels
    painter.end();
    EXPECT_EQ(Bounds(image, qRgb(255, 255, 0)), QRect(180, 0, 20, 20));
}

TEST(PainterDC, TextsReadTheSameOnAPainterOfAWindowThatRunsRightToLeft)
{
    // A page's painter takes its window's direction, right to left when the windows speak Persian;
    // "-10" and ".125" as the audiogram's scales write them would then read "10-" and "125.".
    const auto draw = [](Qt::LayoutDirection direction) {
        // Each call draws on its own image, so the two results can differ only by the direction.
        QImage image = WhiteImage(200, 40);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        PainterDC dc(painter);
        dc.SelectFont({"Arial", -16});
        dc.TextOut(10, 10, "-10 .125");
        painter.end();
        return image;
    };
    const QImage leftToRight = draw(Qt::LeftToRight);
    // Two blank images would be equal as well, so ink is required first.
    EXPECT_FALSE(InkBounds(leftToRight).isEmpty());
    EXPECT_EQ(draw(Qt::RightToLeft), leftToRight);
}

TEST(PainterDC, ThinPensStayVisibleOnAPrinter)
{
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    PainterDC screen(painter, 96);
    // The resolution is passed in, so a printer's 600 dots per inch can be tried without one.
    PainterDC printer(painter, 600);
    EXPECT_EQ(screen.ThinPenPixels(), 1);
    EXPECT_EQ(printer.ThinPenPixels(), 2);
}

TEST(RecordingDC, KeepsWhatWasDrawnWithItsFontAndColour)
{
    RecordingDC dc;
    dc.SetMapMode(MapMode::Twips);
    dc.SelectFont({"Symbol", -250, 700});
    dc.SetTextColor(Colours::Blue);
    dc.TextOut(100, -200, QString(QChar(79)));
    dc.SelectPen({PenStyle::Dot, 1, Colours::Red});
    dc.MoveTo(0, 0);
    dc.LineTo(10, -20);
    ASSERT_EQ(dc.Texts().size(), 1u);
    const DrawnItem text = dc.Texts()[0];
    // Positions are kept in logical units as passed, not converted to pixels.
    EXPECT_EQ(text.from, QPoint(100, -200));
    EXPECT_EQ(text.text, QString(QChar(79)));
    EXPECT_EQ(text.font.face, "Symbol");
    EXPECT_EQ(text.colour, Colours::Blue);
    ASSERT_EQ(dc.Lines().size(), 1u);
    EXPECT_EQ(dc.Lines()[0].pen.style, PenStyle::Dot);
    EXPECT_EQ(dc.Lines()[0].to, QPoint(10, -20));
}

TEST(RecordingDC, MeasuresLikeTheScreen)
{
    QImage image = WhiteImage(10, 10);
    QPainter painter(&image);
    PainterDC screen(painter);
    RecordingDC recorder;
    // The casts give the list one element type; without them the two pointer types could not be
    // deduced as one list.
    for (DeviceContext* dc : {static_cast<DeviceContext*>(&screen), static_cast<DeviceContext*>(&recorder)}) {
        dc->SetMapMode(MapMode::Twips);
        dc->SelectFont({"Arial", -170, 700});
    }
    EXPECT_EQ(screen.GetTextExtent("abcdefgh"), recorder.GetTextExtent("abcdefgh"));
    EXPECT_GT(recorder.GetTextExtent("abcdefgh").width(), 600);
    EXPECT_GE(recorder.GetLineHeight(), recorder.GetTextExtent("x").height());
}

TEST(SymbolCharset, AudiogramCodesMapToTheirSymbols)
{
    const struct {
        unsigned char code;
        char16_t unicode;
    } cases[] = {{79, u'\u039F'}, {60, u'<'},       {62, u'>'},       {68, u'\u0394'},  {91, u'['},
                 {93, u']'},      {180, u'\u00D7'}, {224, u'\u25CA'}, {240, u'\u25A1'}, {175, u'\u2193'}};
    // The code is streamed as int, since an unsigned char would print as a character.
    for (const auto& c : cases)
        EXPECT_EQ(SymbolCharset::ToUnicode(c.code), c.unicode) << int(c.code);
}

TEST(SymbolCharset, EveryAudiogramSymbolDrawsInk)
{
    // The same ten codes as in the mapping test. Ink shows only that something was drawn for the
    // code; the mapping test decides which symbol it is.
    for (unsigned char code : {79, 60, 62, 68, 91, 93, 180, 224, 240, 175}) {
        QImage image = WhiteImage(60, 60);
        QPainter painter(&image);
        PainterDC dc(painter);
        dc.SetMapMode(MapMode::Twips);
        dc.SelectFont({"Symbol", -250, 700});
        dc.TextOut(150, -150, QString(QChar(code)));
        painter.end();
        EXPECT_FALSE(InkBounds(image).isEmpty()) << "code " << int(code);
    }
}

}
