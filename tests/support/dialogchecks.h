// What every window built from a template must pass: its keys, its texts, what a screen reader is told.
#pragma once

#include <functional>
#include <memory>

class QDialog;
class QWidget;

// Makes a fresh dialog for one check.
using DialogMaker = std::function<std::unique_ptr<QDialog>()>;

// On a fresh, shown dialog for each check: Enter on each push button presses
// that button; Enter on any other control presses the default button (or
// none); Escape presses Cancel (id 2), or rejects a dialog without one; in
// every radio group Down and Up choose the next and the previous button,
// round the group's ends, and Tab enters the group at the chosen button.
// The handlers run: message boxes and nested dialogs are answered with their
// defaults and Cancel.
void CheckDialogKeys(const DialogMaker& make);

// All three checks on the dialog: its keys, then a fresh one shown for its texts and names.
void CheckDialog(const DialogMaker& make);

// Every static text, radio button and check box of the window shows its
// whole text, and no other control lies over a static text.
void CheckTextsFit(const QWidget* window);

// Every control a user works (edits, combo boxes, buttons) has a name a
// screen reader reads, no two alike; radio buttons are radio buttons; a
// combo box is named by its label with its text as value; a result text is
// named for what it shows, with its text as value.
void CheckAccessible(const QWidget* window);
