#include "pages/frequencytext.h"

#include <iterator>

namespace {

// The frequencies the instrument's indexes 0 … 9 stand for, in Hz.
constexpr int kFrequencyHz[] = {250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000};
// The frequency of a row whose index is undefined: this many Hz per row, counted from 1.
constexpr int kFallbackStepHz = 500;

}

QString FrequencyText(std::int32_t nIndex, int nRow)
{
    constexpr int nCount = int(std::size(kFrequencyHz));
    return QString::number(nIndex >= 0 && nIndex < nCount ? kFrequencyHz[nIndex] : kFallbackStepHz * (nRow + 1));
}
