// The eight examination pages as test cases: how to make one, fill it, and the files its Part fixes.
#pragma once

#include "pages/page.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

struct PageCase {
    const char* name;
    QString file; // the state file's name, beginning with "/"
    std::function<std::unique_ptr<CPage>(QWidget* parent, const QString& dir)> make;
    // Sets every stored member to a value of its own, none of them empty.
    std::function<void(CPage&)> fill;
    // The state file of a filled page, built field by field from the page's
    // published layout (not from the page's own field list).
    std::function<QByteArray(const QString& dir)> filledFile;
    // The state file after ResetState() on a new page object, likewise.
    std::function<QByteArray(const QString& dir)> resetFile;
    QString writeFailure; // the message of a failed write; empty: none
    bool missingResets;   // a missing file resets the page (else it changes nothing)
    bool clinical;        // a form page (its window keeps typed text), not a drawn test page
};

const std::vector<PageCase>& PageCases();

// Integers from, from + 1, … as the archive stores them.
QByteArray IntRun(int from, int count);
// One integer repeated.
QByteArray IntTimes(int value, int count);
QByteArray Str(const QString& text);
