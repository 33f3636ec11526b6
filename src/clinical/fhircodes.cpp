/*
 * Finds a threshold's LOINC code by exact frequency, then by the ear's position.
 */
#include "clinical/fhircodes.h"

const char* FhirCodes::ThresholdLoinc(int hz, Clinical::Ear ear)
{
    for (const ThresholdCode& code : kThresholdCodes) {
        if (code.hz == hz)
            return code.loinc[size_t(ear)];
    }
    return nullptr;
}
