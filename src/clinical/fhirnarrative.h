// The human-readable narrative every FHIR resource of the export carries beside its data.
#pragma once

#include "clinical/jsonwriter.h"

#include <QStringList>

namespace FhirNarrative {

// A generated narrative: {"status": "generated", "div": "<div xmlns=...><p>line</p>...</div>"},
// each line a paragraph, its text escaped for XHTML.
JsonValue Generated(const QStringList& lines);

}
