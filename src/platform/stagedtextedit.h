// A multi-line edit that shows a long text's first screen before it lays out the whole text.
#pragma once

#include <QPlainTextEdit>

#include <optional>

// The edit lays out a paragraph whole, and a 65,534-character comment costs
// tens of milliseconds. A long text set while the edit shows first goes in as
// its beginning, enough to fill the visible lines (the lines shown are the
// same: lines are broken from the paragraph's start). Once that screen is
// painted, or before any input reaches the edit, the whole text replaces it.
// Whoever reads the text meanwhile (FullText) gets the whole text.
class CStagedTextEdit : public QPlainTextEdit {
public:
    explicit CStagedTextEdit(QWidget* parent = nullptr);

    // Sets the text as setPlainText does, in two steps when it is long.
    void SetTextStaged(const QString& text);
    // The text the edit holds, the part not yet put in included.
    QString FullText() const;
    // Whether the whole text still waits.
    bool IsStaged() const { return m_pending.has_value(); }
    // Puts the whole text in now.
    void Complete();

protected:
    bool event(QEvent* pEvent) override;
    bool viewportEvent(QEvent* pEvent) override;

private:
    // Characters enough to fill the visible lines and two more.
    qsizetype FirstScreenChars() const;

    std::optional<QString> m_pending;
    // How much of it the edit holds.
    qsizetype m_shownChars = 0;
    bool m_bCompletionDue = false;
};
