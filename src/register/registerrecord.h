// What the patients' register keeps and gives back, as plain values: a patient's identity, an examination, a search's rows.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

// The patient as the case history names them, texts as typed.
struct PatientIdentity {
    QString name;
    QString family;
    QString number;
    QString sex;
    QString age;
    QString date; // the examination's date as typed on the case history
    QString audiologist;
    QString referral;

    bool operator==(const PatientIdentity&) const = default;
};

// The figures computed from the pure-tone thresholds, as the lists show
// them: the 500/1000/2000/4000 Hz air-conduction average and the WHO grade of
// each ear, the grade of both ears, the type of loss of each ear. A figure is
// a text because it may be a bound ("≥ 95"); empty where there is none.
struct ExamSummary {
    QString averageRight;
    QString averageLeft;
    QString gradeRight;
    QString gradeLeft;
    QString gradeBetter;
    QString lossRight;
    QString lossLeft;

    bool operator==(const ExamSummary&) const = default;
};

// One examination as it is registered: the whole document with where, when
// and by whom it was saved.
struct ExamEntry {
    PatientIdentity identity;
    ExamSummary summary;
    QString path;        // the document's file as the user reads its name
    QByteArray pathName; // the same name as the file system's bytes
    QString host;        // the PC's name
    QByteArray document; // the whole ".kel" file
    QByteArray report;   // the report file beside it (".kelreport"); null when there is none
    QString sha256;      // of document, lower-case hexadecimal
    QString savedBy;     // user@host
    QDateTime savedAt;   // UTC
    // When the examination came into being: the save that first registers
    // it, or the file's last change for a file registered after the fact.
    QDateTime createdAt;
};

// An examination in the register and the version this PC knows of it.
struct ExamVersion {
    QString id;
    int version = 0;

    bool operator==(const ExamVersion&) const = default;
};

// Who changed an examination last, for the question a conflicting save asks.
struct ExamChange {
    ExamVersion current;
    QString savedBy;
    QString host;
    QString path;
    QDateTime savedAt;
};

// A patient among the search results.
struct PatientRow {
    QString id;
    QString name;
    QString family;
    QString number;
    QString lastDate;        // the typed date of the most recent examination
    QDateTime lastCreatedAt; // when that examination came into being
    int examinations = 0;
};

// An examination of a patient, as the lists show it.
struct ExamRow {
    QString id;
    QString patientId;
    PatientIdentity identity;
    QString path;
    QByteArray pathName;
    QString host;
    QString sha256;
    QString savedBy;
    QDateTime savedAt;
    QDateTime createdAt;
    int version = 0;
    ExamSummary summary;
};
