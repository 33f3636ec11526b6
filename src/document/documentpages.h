// The one table of the eight examination pages, in the order of their blocks in a patient document, and the examination they hold together.
#pragma once

#include "archive/workingfile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>
#include <vector>

class CExamPage;

struct DocumentPage {
    const char* name;      // as the user knows the page (translated in context "DocumentPages")
    const char* tab;       // its tab's text, with the tab's mnemonic (translated in context "CKelView")
    const char* stateFile; // its working file, "/pta_test.tmp"
    std::unique_ptr<CExamPage> (*make)(const QString& strDir);
};

// Case history, otoscopy, tuning-fork tests, pure-tone audiometry, speech,
// tone decay, SISI, ABLB: each makes a window-less page of its kind. The
// view's tabs, the document's blocks, the working-file lists and the loaders
// all follow this table.
std::span<const DocumentPage> DocumentPages();

// The eight pages as the working folder's state files hold them, each read
// (a missing file gives the page's empty values); results, when given,
// receives how each read went.
std::vector<std::unique_ptr<CExamPage>> WorkDirPages(const QString& strDir, std::vector<LoadResult>* results = nullptr);

// What the eight state files hold, as the pages read them: a missing file
// counts as the page's empty values, so that a file written anew with the
// same values is no change.
QByteArray HeldExamination(const QString& strDir);

// The eight pages a document's bytes hold, made in strDir but not written
// there, each block read and checked; none when the bytes end early or give a
// page a value it can never hold (a damaged or foreign file). pHeldBytes:
// how many of the bytes the eight blocks take (what follows is no page's).
std::vector<std::unique_ptr<CExamPage>> ReadDocumentPages(const QByteArray& bytes, const QString& strDir,
                                                          qsizetype* pHeldBytes = nullptr);
// The document's bytes for the eight pages, as a save writes them.
QByteArray DocumentBytes(std::span<const std::unique_ptr<CExamPage>> pages);
