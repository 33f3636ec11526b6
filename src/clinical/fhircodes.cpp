/*
 * Finds the code of one threshold: LOINC's by searching kThresholdCodes for the frequency, Kel's
 * by joining conduction, ear and frequency into text.
 */
#include "clinical/fhircodes.h"

const char* FhirCodes::ThresholdLoinc(int hz, Clinical::Ear ear)
{
    for (const ThresholdCode& code : kThresholdCodes) {
        if (code.hz == hz)
            return code.loinc[size_t(ear)];
    }
    // Null sends the caller to Kel's code.
    return nullptr;
}

QString FhirCodes::KelThresholdCode(Clinical::Conduction conduction, int hz, Clinical::Ear ear)
{
    return QStringLiteral("%1-conduction-threshold-%2-%3")
        .arg(conduction == Clinical::Conduction::Air ? QLatin1String("air") : QLatin1String("bone"),
             ear == Clinical::Ear::Right ? QLatin1String("right") : QLatin1String("left"))
        .arg(hz);
}
