/*
 * Answers the register's read requests, each under a ticket that goes back with the answer. A
 * method opens the connection if need be, runs its query through RegisterSearch or AuditHistory
 * and posts a client signal that carries copies of the results and the fault. When the worker is
 * closing or the register cannot be opened, the query is skipped and an answer with empty results
 * still goes out.
 */
#include "registerui/registerworker.h"

#include "register/audithistory.h"
#include "register/registerconnection.h"
#include "register/registersearch.h"
#include "registerui/registerclient.h"

void CRegisterWorker::SearchPatients(int ticket, const QString& typed)
{
    // An overtaken search ends here with no answer posted: with m_nLatestSearch at 7, ticket 6 is
    // dropped and ticket 7 runs.
    if (ticket < m_nLatestSearch)
        return;
    RegisterFault fault;
    std::vector<PatientRow> rows;
    if (!m_bClosing && EnsureOpen(fault, false))
        rows = RegisterSearch(*m_connection).Patients(typed, CRegisterClient::kMostPatients, fault);
    Post([client = m_pClient, ticket, rows = std::move(rows), fault] {
        emit client->PatientsFound(ticket, rows, fault);
    });
}

void CRegisterWorker::ListExaminations(int ticket, const QString& patientId)
{
    RegisterFault fault;
    std::vector<ExamRow> rows;
    if (!m_bClosing && EnsureOpen(fault, false))
        rows = RegisterSearch(*m_connection).Examinations(patientId, fault);
    Post([client = m_pClient, ticket, rows = std::move(rows), fault] {
        emit client->ExaminationsFound(ticket, rows, fault);
    });
}

void CRegisterWorker::Fetch(int ticket, const QString& examId)
{
    RegisterFault fault;
    ExamRow row;
    QByteArray bytes;
    QByteArray report;
    if (!m_bClosing && EnsureOpen(fault, false)) {
        RegisterSearch search(*m_connection);
        if (std::optional<ExamRow> found = search.Examination(examId, fault)) {
            row = *found;
            bytes = search.Document(examId, fault).value_or(QByteArray());
            // A fault from reading the document must reach the client as it is, so the report is
            // not queried after one.
            if (!fault)
                report = search.Report(examId, fault);
        } else if (!fault) {
            // No row and no fault means that the query worked but found nothing; without this
            // fault the client would get an empty document as a success.
            fault = {RegisterFault::Kind::Failed, tr("the examination is no longer in the register")};
        }
    }
    Post([client = m_pClient, ticket, row, bytes, report, fault] {
        emit client->DocumentFetched(ticket, row, bytes, report, fault);
    });
}

void CRegisterWorker::History(int ticket, const QString& examId)
{
    RegisterFault fault;
    std::vector<HistoryEntry> entries;
    if (!m_bClosing && EnsureOpen(fault, false))
        entries = AuditHistory::Read(*m_connection, examId, fault);
    Post([client = m_pClient, ticket, entries = std::move(entries), fault] {
        emit client->HistoryFound(ticket, entries, fault);
    });
}

void CRegisterWorker::LastBackups(int ticket)
{
    RegisterFault fault;
    BackupTimes times;
    if (!m_bClosing && EnsureOpen(fault, false))
        times = AuditHistory::LastBackups(*m_connection, fault);
    Post([client = m_pClient, ticket, times, fault] { emit client->BackupsFound(ticket, times, fault); });
}
