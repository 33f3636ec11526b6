// A sample examination for the five test pages: both ears, masked and no-response symbols, every result word.
#pragma once

class CABLB2;
class CPTA2;
class CSISI3;
class CSpeech3;
class CToneDecay1;

namespace PageDemo {

// Each sets every value the page shows to a clinically plausible one (some
// left empty on purpose); the caller saves the page.
void Fill(CPTA2& page);
void Fill(CSpeech3& page);
void Fill(CToneDecay1& page);
void Fill(CSISI3& page);
// refEar: 0 the right ear is the reference, 1 the left.
void Fill(CABLB2& page, int refEar);

}
