// Reading the register: patients found by what is typed, a patient's examinations, a registered document.
#pragma once

#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

class RegisterConnection;

// Searches fold what is typed as the register folds names (SearchKey): each
// word typed must be part of the family, the name or the number.
class RegisterSearch {
    Q_DECLARE_TR_FUNCTIONS(RegisterSearch)
public:
    explicit RegisterSearch(RegisterConnection& connection);

    // The patients matching, by family, name and number; at most limit of them.
    std::vector<PatientRow> Patients(const QString& typed, int limit, RegisterFault& fault);
    // A patient's examinations, oldest first (ExamOrder: by the day typed on each).
    std::vector<ExamRow> Examinations(const QString& patientId, RegisterFault& fault);
    // The examinations of every patient matching, by patient, oldest first.
    std::vector<ExamRow> MatchingExaminations(const QString& typed, RegisterFault& fault);
    // One examination.
    std::optional<ExamRow> Examination(const QString& examId, RegisterFault& fault);
    // The document registered for the examination, checked against its
    // SHA-256; nothing (fault Damaged) when the bytes do not match it.
    std::optional<QByteArray> Document(const QString& examId, RegisterFault& fault);

private:
    std::vector<ExamRow> ReadExams(const QString& where, const QVariantList& values, RegisterFault& fault);

    RegisterConnection& m_connection;
};
