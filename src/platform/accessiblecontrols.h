// What a screen reader is told of two kinds of template control that Qt would name by their contents: combo boxes and result texts.
#pragma once

class QComboBox;
class QLabel;

namespace AccessibleControls {

// The combo box keeps its accessible name (its label's text) as its name and
// gives its text as its value; on this system Qt would give the text as both,
// so that a filled box read "Female" where it should read "Sex".
void NameByLabel(QComboBox* combo);

// A static text that shows a value (a tuning-fork result): its accessible
// name says what it is, and its text is its value.
void ShowsValue(QLabel* label);
// Tells a screen reader that such a label's value changed (nothing for other labels).
void ValueChanged(QLabel* label);

}
