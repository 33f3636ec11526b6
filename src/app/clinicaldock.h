// View > Clinical Summary: the standard figures computed from the plotted thresholds, in a panel beside the pages.
#pragma once

#include <QDockWidget>
#include <QString>

class QLabel;
class QSettings;
class QTableWidget;
class QTextBrowser;

// Reads the pure-tone page's state file when it is shown and whenever the
// examination changes (an acquisition, New, Open); it never writes a file.
class CClinicalDock : public QDockWidget {
    Q_OBJECT
public:
    // The working directory holds the state file; the settings hold the
    // clinic's averages and limits.
    CClinicalDock(const QString& strWorkDir, QSettings& settings, QWidget* pParent = nullptr);

    // Reads the figures again, when the panel is shown.
    void Refresh();

    // Null until the panel first shows: a start that never shows it builds none of it.
    QTableWidget* Figures() const { return m_pTable; }
    QTextBrowser* Notes() const { return m_pNotes; }

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void Fill();
    // The heading, the table and the notes, made when the panel first shows.
    void BuildBody();

    QString m_strWorkDir;
    QSettings& m_settings;
    QLabel* m_pHeading = nullptr;
    QTableWidget* m_pTable = nullptr;
    QTextBrowser* m_pNotes = nullptr;
};
