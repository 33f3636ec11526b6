// The Report tab's page: a placeholder until the report text page arrives.
#pragma once

#include "pages/page.h"

// Shows on template 192 that the report text is not available in this
// version. It reads and writes no file: "/report.tmp" stays as it is.
class CReport : public CPage {
public:
    explicit CReport(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    LoadResult LoadState() override;
    bool SaveState() override;
    void ResetState() override;

    const DialogTemplate& Template() const override;
};
