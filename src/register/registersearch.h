// Reading the register: patients found by what is typed, a patient's examinations, a registered document.
#pragma once

#include "register/registerfault.h"
#include "register/registerrecord.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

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
    // The report registered with the examination; null when it was registered without one.
    QByteArray Report(const QString& examId, RegisterFault& fault);

    // How a search is made: the patients read in order until enough match;
    // only the first m_nFirstRows of them (a whole list found there is the
    // answer); the patients holding the trigrams, through the index, sorted and cut.
    enum class Plan { InOrder, FirstRows, ThroughIndex };

    // A test's seams: false reads the patients in order whatever is typed, as
    // the search did before the trigram index, to compare with; and the
    // bounds below, small, to take every plan on a small register.
    bool m_bThroughIndex = true;
    // From this many patients holding the trigrams on, the first rows in order are tried first.
    int m_nDenseMatches = 3000;
    int m_nFirstRows = 20000;

private:
    bool Dense(const QString& trigrams, RegisterFault& fault);
    std::vector<PatientRow> Read(Plan plan, const QString& trigrams, const QStringList& patterns, int limit,
                                 RegisterFault& fault);

    std::vector<ExamRow> ReadExams(const QString& where, const QVariantList& values, RegisterFault& fault);

    RegisterConnection& m_connection;
};
