// The examination a printed form shows, in memory: the eight pages' values, as the pages' drawing has them.
#pragma once

#include <QString>

#include <memory>
#include <span>
#include <vector>

class CABLB2;
class CCaseHistory;
class CExamPage;
class COtoscopy;
class CPrimaryTest;
class CPTA2;
class CSISI3;
class CSpeech3;
class CToneDecay1;

// The forms read the pages from here, not from a folder: a working folder is
// one source (FromFolder), an examination read from a document another. The
// clinic's settings, logo and pictures stay files of the working folder.
class PrintedExamination {
public:
    // The pages as the folder's state files hold them (a missing file gives a page's empty values).
    static PrintedExamination FromFolder(const QString& strDir);
    // The eight pages of an examination, one of each kind, owned by the caller for as long as this lives.
    explicit PrintedExamination(std::span<const std::unique_ptr<CExamPage>> pages);

    PrintedExamination(PrintedExamination&&) noexcept;
    PrintedExamination& operator=(PrintedExamination&&) noexcept;
    ~PrintedExamination();

    const CCaseHistory& History() const { return *m_pHistory; }
    const COtoscopy& Otoscopy() const { return *m_pOtoscopy; }
    const CPrimaryTest& Forks() const { return *m_pForks; }
    const CPTA2& Pta() const { return *m_pPta; }
    const CSpeech3& Speech() const { return *m_pSpeech; }
    const CToneDecay1& ToneDecay() const { return *m_pToneDecay; }
    const CSISI3& Sisi() const { return *m_pSisi; }
    const CABLB2& Ablb() const { return *m_pAblb; }

private:
    PrintedExamination() = default;
    void Find(std::span<const std::unique_ptr<CExamPage>> pages);

    std::vector<std::unique_ptr<CExamPage>> m_owned; // the pages read from a folder
    const CCaseHistory* m_pHistory = nullptr;
    const COtoscopy* m_pOtoscopy = nullptr;
    const CPrimaryTest* m_pForks = nullptr;
    const CPTA2* m_pPta = nullptr;
    const CSpeech3* m_pSpeech = nullptr;
    const CToneDecay1* m_pToneDecay = nullptr;
    const CSISI3* m_pSisi = nullptr;
    const CABLB2* m_pAblb = nullptr;
};
