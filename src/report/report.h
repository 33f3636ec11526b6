// The Report tab's page: the free report text, kept in "/report.tmp" and not part of the patient document.
#pragma once

#include "pages/page.h"

// Load and m_strReport also work without a window: the report forms
// construct a page, Load it and print the text.
// (Until the report's edit field arrives, the page's window says so.)
class CReport : public CPage {
public:
    static constexpr char kFile[] = "/report.tmp";

    explicit CReport(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // One string; a missing file gives the empty text.
    LoadResult Load();
    // Writes the text as one string; "Fail writing on drive C:" when it cannot.
    bool Save();

    // The page operations of the host map to Load and Save.
    LoadResult LoadState() override { return Load(); }
    bool SaveState() override { return Save(); }
    void ResetState() override { m_strReport.clear(); }

    const DialogTemplate& Template() const override;

    // Lines separated by carriage return and line feed, as the edit field gives them.
    QString m_strReport;
};
