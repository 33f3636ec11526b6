// The fixture of the printed forms' tests: a fresh working directory, a recording device context, texts by place.
#pragma once

#include "pagedrawing.h"
#include "report/printform.h"
#include "workdirfixture.h"

#include <QImage>

#include <ostream>
#include <vector>

class PrintedFormTest : public WorkDirTest {
protected:
    // The printable area of a 600-dpi A4 page with Kel's PDF margins, in device pixels.
    static constexpr QRect kA4At600{0, 0, 4913, 6945};

    void Render(PrintForm form, const QRect& rcDraw = kA4At600);

    // Every text drawn with its top-left corner at (x, y), in drawing order.
    std::vector<DrawnItem> TextsAt(int x, int y) const;
    // The one text drawn at (x, y); a failure and an empty item when there is not exactly one.
    DrawnItem TextAt(int x, int y) const;
    // The line height of a font on the recording device, in twips.
    int LineHeight(const FontSpec& font) const;
    // The lowest top of any text on the page.
    int LowestTextTop() const;

    // A picture file in the working directory, 96 dots per inch.
    void WritePicture(const QString& name, QSize size = {165, 165}) const;

    RecordingDC dc{kTestDpi};
};
