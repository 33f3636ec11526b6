// The eight examination pages in the order of their blocks in a patient document, and the examination they hold together.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <span>
#include <vector>

class CExamPage;

struct DocumentPage {
    const char* name; // as the user knows the page: its tab's text (translated in context "DocumentPages")
    std::unique_ptr<CExamPage> (*make)(const QString& strDir);
};

// Case history, otoscopy, tuning-fork tests, pure-tone audiometry, speech,
// tone decay, SISI, ABLB: each makes a window-less page of its kind.
std::span<const DocumentPage> DocumentPages();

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
