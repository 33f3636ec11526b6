// Two examinations of one patient on one page: both pure-tone audiograms on one grid per ear, and the threshold shifts.
#pragma once

#include "register/registerrecord.h"

#include <QSize>

#include <memory>

class CPTA2;
class DeviceContext;

namespace HistoryDrawing {

// One examination: what the register says of it, and its pure-tone page.
struct Examination {
    ExamRow row;
    std::shared_ptr<const CPTA2> pureTone;
};

// The drawing's width and height in twips, from its top-left corner at (0, 0).
QSize Extent();

// Draws in twips from (0, 0) downward (the mapping mode is set here): the
// patient and the two examinations, the right ear's grid on the left and the
// left ear's on the right, the earlier examination dotted and the later
// solid, in the ear's colour with the page's symbols; under each grid the
// thresholds of both and their shift, later minus earlier, shifts of 10 dB or
// more marked.
void Draw(DeviceContext& dc, const Examination& earlier, const Examination& later);

}
