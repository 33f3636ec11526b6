// The eight examination pages in the order of their blocks in a patient document, and the examination they hold together.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>

class CExamPage;

struct DocumentPage {
    const char* name; // as the user knows the page: its tab's text
    std::unique_ptr<CExamPage> (*make)(const QString& strDir);
};

// Case history, otoscopy, tuning-fork tests, pure-tone audiometry, speech,
// tone decay, SISI, ABLB: each makes a window-less page of its kind.
std::span<const DocumentPage> DocumentPages();

// What the eight state files hold, as the pages read them: a missing file
// counts as the page's empty values, so that a file written anew with the
// same values is no change.
QByteArray HeldExamination(const QString& strDir);
