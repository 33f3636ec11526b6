// A save the register has not taken yet, as it is kept among the pending work until it is registered.
#pragma once

#include "register/registerrecord.h"

#include <QByteArray>
#include <QString>

#include <optional>

struct PendingRegistration {
    QString path;     // the document's file
    QByteArray bytes; // what was saved into it
    bool bNewExamination = false;
    std::optional<ExamVersion> known; // the examination it is the next version of
    QString openedSha;                // what the document was opened as, when its examination was not known yet
    QByteArray report;                // the report file beside the document

    QByteArray Payload() const;
    // Nothing for bytes that are not a payload of this kind.
    static std::optional<PendingRegistration> FromPayload(const QByteArray& payload);
};
