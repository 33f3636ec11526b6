// The fixture of a page's paint test: a fresh working directory and a recording device context.
#pragma once

#include "pagedrawing.h"
#include "workdirfixture.h"

template <class Page>
class PagePaintTest : public WorkDirTest {
protected:
    // Saves the page and paints a new page object, which reads the file as the window does.
    void PaintSaved(Page& filled)
    {
        ASSERT_TRUE(filled.SaveState());
        Page page(nullptr, Dir());
        page.OnPaint(dc);
    }

    RecordingDC dc{kTestDpi};
};
