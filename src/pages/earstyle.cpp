/*
 * Draws both ear titles through one routine, so they share font and height and differ in place,
 * text and colour.
 */
#include "pages/earstyle.h"

#include "platform/devicecontext.h"

FontSpec EarStyle::TitleFont()
{
    return FontSpec{QStringLiteral("Times New Roman"), -600, 700, true};
}

void EarStyle::DrawTitle(DeviceContext& dc, int x, const QString& text, ColorRef colour)
{
    // Font and colour stay selected on return.
    dc.SelectFont(TitleFont());
    dc.SetTextColor(colour);
    dc.TextOut(x, kTitleY, text);
}

void EarStyle::DrawEarTitles(DeviceContext& dc)
{
    DrawTitle(dc, kRightTitleX, QString::fromLatin1(kRightTitle), kRightColour);
    DrawTitle(dc, kLeftTitleX, QString::fromLatin1(kLeftTitle), kLeftColour);
}
