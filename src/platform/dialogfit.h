// Texts of a template that do not fit their place in the font at hand: widened into free room, then grown downward.
#pragma once

class QWidget;

namespace DialogFit {

// Gives every static text, radio button and check box of the dialog (its
// direct children) the room its whole text needs. A control too narrow for
// its text first widens to the right, up to its nearest neighbour on the
// same rows, the group box around it or the dialog's edge. A static text
// that still needs more lines grows downward; what lies below it moves down
// as much, a group box around it grows with it, and so does the dialog.
void FitTexts(QWidget* dialog);

// Whether the control shows its whole text in its place: for a static text,
// every line of it; for a radio button or check box, the text on its one line.
// Controls without text fit.
bool TextFits(const QWidget* control);

}
