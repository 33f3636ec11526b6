// What the register reads from a ".kel" document without opening it: whether it is whole, the patient's identity, the pure-tone page and its figures.
#pragma once

#include "clinical/clinicalsettings.h"
#include "register/registerrecord.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>

class CPTA2;

namespace ExamDocument {

// A document's bytes read page by page, as an open reads them, without
// touching any state file.
struct Reading {
    bool bWhole = false;
    QString strFailure; // why it is not an examination, when it is not
    PatientIdentity identity;
    std::shared_ptr<const CPTA2> pureTone;
    qsizetype nHeldBytes = 0; // how many of the bytes the eight pages take
};
Reading Read(const QByteArray& bytes);

// The figures the lists show, computed from the pure-tone page.
ExamSummary SummaryOf(const CPTA2& pureTone, const Clinical::ClinicalSettings& clinical);

// The most a document the register takes may hold: far more than the eight
// pages of any examination, far less than a file that only ends in one.
inline constexpr qint64 kMostDocumentBytes = 16 * 1024 * 1024;
// Why a larger one is refused.
QString TooLargeText();

// The SHA-256 by which the register knows a document's bytes: of the eight
// pages it holds, not of bytes that may follow them (which no open reads,
// and which the register does not keep).
QString RegisterSha(const QByteArray& bytes);

// The record the register keeps of a document's bytes saved at path (on
// this PC, by this user, now), with its figures computed under the clinic's
// settings; nothing when the bytes are not a whole document or are more
// than kMostDocumentBytes (strFailure says why). createdAt: when the examination came into being, when that is known
// to be earlier than now (an old file's last change).
std::optional<ExamEntry> Record(const QByteArray& bytes, const QString& path, const QDateTime& createdAt,
                                const Clinical::ClinicalSettings& clinical, QString* strFailure = nullptr);

}
