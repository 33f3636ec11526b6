// One patient's examination held in memory for an export: read from the working directory's state files or from a document file, never written back.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

class CCaseHistory;
class CExamPage;
class COtoscopy;
class CPTA2;

class ExamRecord {
    Q_DECLARE_TR_FUNCTIONS(ExamRecord)
public:
    ExamRecord(ExamRecord&&) noexcept;
    ExamRecord& operator=(ExamRecord&&) noexcept;
    ~ExamRecord();

    // What the pages show: the working directory's eight state files, read
    // as a print reads them.
    static ExamRecord FromWorkDir(const QString& strWorkDir);
    // A document file. Nothing, with the reason in strWhy, when it cannot be
    // read or is no whole Kel document (damaged, or another kind of file).
    static std::optional<ExamRecord> FromDocument(const QString& strPath, QString& strWhy);

    const CCaseHistory& History() const;
    const COtoscopy& Otoscopy() const;
    const CPTA2& Pta() const;
    // The SHA-256 of the document as a save writes it; for a document Kel
    // saved, the SHA-256 of its file.
    QByteArray Sha256() const;
    // The folder whose state files hold this examination; empty for one read from a document.
    const QString& StateDir() const { return m_strStateDir; }
    // The eight pages, in the document's block order.
    std::span<const std::unique_ptr<CExamPage>> Pages() const { return m_pages; }

private:
    ExamRecord(std::vector<std::unique_ptr<CExamPage>> pages, QString strStateDir);
    template <class Page>
    const Page& PageOf() const;

    std::vector<std::unique_ptr<CExamPage>> m_pages;
    QString m_strStateDir;
};
