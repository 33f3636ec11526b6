// The five fonts of a print job and the report text's font; heights are character (em) heights in twips.
#pragma once

#include "platform/gdi.h"

// What every printed form writes with. The face decides the actual face;
// heights are em heights, hence negative in the font requests.
struct PrintFonts {
    // Patient block, table cells, otoscopy texts, the comments label; the test pages' cell font.
    FontSpec m_fontLabel{QStringLiteral("Arial"), -150, 700, false, false};
    // The form footer.
    FontSpec m_fontFooter{QStringLiteral("Arial"), -140, 700, true, false};
    // Form title, clinic name, method captions and "Report:".
    FontSpec m_fontHeading{QStringLiteral("Arial"), -240, 700, true, false};
    // Ear captions of the site-of-lesion forms.
    FontSpec m_fontEar{QStringLiteral("Times New Roman"), -400, 700, false, true};
    // Section titles of the site-of-lesion forms.
    FontSpec m_fontSection{QStringLiteral("Times New Roman"), -300, 700, true, true};
};

// The report forms' font for the report text.
inline FontSpec ReportFont()
{
    return FontSpec{QStringLiteral("Courier New"), -250, 400, false, false};
}
