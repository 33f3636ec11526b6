#include "clinical/fhirnarrative.h"

namespace {

constexpr char kXhtml[] = "http://www.w3.org/1999/xhtml";

}

JsonValue FhirNarrative::Generated(const QStringList& lines)
{
    QString div = QStringLiteral("<div xmlns=\"%1\">").arg(QLatin1String(kXhtml));
    for (const QString& line : lines)
        div += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    div += QStringLiteral("</div>");
    return JsonValue::Object().Add("status", "generated").Add("div", div);
}
