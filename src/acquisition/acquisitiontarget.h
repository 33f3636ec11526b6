// What a reading of the instrument works on: the pages the window shows, its working folder and its status line.
#pragma once

#include <QString>

class CABLB2;
class CPTA2;
class CSISI3;
class CSpeech3;
class CToneDecay1;

// The pages of the five tests that exist as windows at the start of a step;
// a null one has no window, and the step works on a window-less page of its own.
struct AcquisitionPages {
    CPTA2* pta = nullptr;
    CSpeech3* speech = nullptr;
    CToneDecay1* toneDecay = nullptr;
    CSISI3* sisi = nullptr;
    CABLB2* ablb = nullptr;
};

// Implemented by the view that starts a reading.
class CAcquisitionTarget {
public:
    virtual ~CAcquisitionTarget() = default;

    // The pages the view holds now, each repainted by the step that reads into it.
    virtual AcquisitionPages ShownPages() const = 0;
    // The working folder, where each test's state file is written.
    virtual QString AcquisitionFolder() const = 0;
    // The status line: the test being read.
    virtual void SetMessageText(const QString& strText) = 0;
};
