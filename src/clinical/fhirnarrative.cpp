#include "clinical/fhirnarrative.h"

namespace {

constexpr char kXhtml[] = "http://www.w3.org/1999/xhtml";

}

JsonValue FhirNarrative::Generated(const QStringList& lines)
{
    QString div = QStringLiteral("<div xmlns=\"%1\">").arg(QLatin1String(kXhtml));
    for (QString line : lines) {
        // XHTML holds no control characters: a tab or stray control typed in a name becomes a space.
        for (QChar& c : line) {
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                c = u' ';
        }
        div += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    }
    div += QStringLiteral("</div>");
    return JsonValue::Object().Add("status", "generated").Add("div", div);
}
