// The Report tab's page: the free report text, kept in "/report.tmp" and not part of the patient document.
#pragma once

#include "pages/page.h"

#include <optional>

// Load and m_strReport also work without a window: the report forms
// construct a page, Load it and print the text. The window shows the text
// when it is created and writes it when the view asks (a moment after typing
// stops, before a command that reads the files, when the tab is left); Enter
// only starts a new line. The text goes with the patient
// document: a Save writes it beside the document, an Open and a New replace it.
class CReport : public CPage {
public:
    static constexpr char kFile[] = "/report.tmp";
    static constexpr int kTextId = 1036;

    explicit CReport(QWidget* pParent = nullptr, const QString& strDir = CurrentDirectory());

    // One string; a missing file gives the empty text.
    LoadResult Load();
    // Writes the text (the edit field's, when the window exists) as one
    // string; "Fail writing on drive C:" when it cannot. A damaged file the
    // window was shown is kept as its damaged copy first.
    bool Save();

    // The page operations of the host map to Load and Save.
    LoadResult LoadState() override { return Load(); }
    bool SaveState() override { return Save(); }
    void ResetState() override { m_strReport.clear(); }
    // Writes the edit field's text when it is not what the window was shown
    // (a damaged file too stays as it is until the text is changed).
    bool SaveFromWindow() override;

    const DialogTemplate& Template() const override;

    // Lines separated by carriage return and line feed, as the edit field gives them.
    QString m_strReport;

protected:
    void OnInitDialog() override;
    // The report file is read and shown again, as at the window's making.
    void OnFilesReplaced() override { OnInitDialog(); }

private:
    // The text the window was given from the file, when there was one.
    std::optional<QString> m_shownFromFile;
    // The bytes of the damaged file the window was shown.
    std::optional<QByteArray> m_damaged;
};
