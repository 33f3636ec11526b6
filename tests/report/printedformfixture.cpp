/*
 * Draws forms into the shared recorder dc and answers questions about the texts recorded there.
 * Render does not clear dc, so a test that renders repeatedly calls dc.Clear() in between.
 */
#include "printedformfixture.h"

#include <QImage>

#include <algorithm>
#include <climits>

void PrintedFormTest::Render(PrintForm form, const QRect& rcDraw)
{
    PrintForms::Render(form, dc, Dir(), rcDraw);
}

std::vector<DrawnItem> PrintedFormTest::TextsAt(int x, int y) const
{
    std::vector<DrawnItem> found;
    for (const DrawnItem& text : dc.Texts()) {
        if (text.from == QPoint(x, y))
            found.push_back(text);
    }
    return found;
}

DrawnItem PrintedFormTest::TextAt(int x, int y) const
{
    const std::vector<DrawnItem> found = TextsAt(x, y);
    // An ASSERT cannot stand in a function that returns a value, so the test records the failure
    // and goes on.
    EXPECT_EQ(found.size(), 1u) << "texts at (" << x << ", " << y << ")";
    return found.size() == 1 ? found.front() : DrawnItem{};
}

int PrintedFormTest::LineHeight(const FontSpec& font) const
{
    RecordingDC measure(kTestDpi);
    measure.SetMapMode(MapMode::Twips);
    measure.SelectFont(font);
    return measure.GetLineHeight();
}

int PrintedFormTest::LowestTextTop() const
{
    // Heights run negative down the page, so the smallest y is the lowest; without any text
    // INT_MAX comes back.
    int lowest = INT_MAX;
    for (const DrawnItem& text : dc.Texts())
        lowest = std::min(lowest, text.from.y());
    return lowest;
}

void PrintedFormTest::WritePicture(const QString& name, QSize size) const
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    const int dotsPerMetre = int(96 / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    ASSERT_TRUE(image.save(PathOf(name), "BMP"));
}
