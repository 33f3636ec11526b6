// Kel's own help window: the user guide in a text browser with its contents, a search and its pictures, so that no web browser is needed.
#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;

// Shows one guide page (the HTML the build makes, its pictures inside): the
// contents list on the side goes to each heading, the search field finds
// the next place a text is written (Enter, or F3 again), links inside the
// guide move within it and links outside go to the desktop. "Open in
// browser" is there only where the desktop has a program for web pages.
class CHelpWindow : public QDialog {
    Q_OBJECT
public:
    CHelpWindow(const QString& strGuide, QWidget* pParent = nullptr);

    // The one help window of pOwner's window, made the first time and shown
    // again after; it shows the guide at strGuide.
    static CHelpWindow* ShowFor(QWidget* pOwner, const QString& strGuide);

    // The headings of the guide as the contents list shows them, and their anchors.
    QStringList Headings() const;
    QStringList Anchors() const { return m_anchors; }
    // Goes to the heading with this anchor ("printing"); false when the guide has none.
    bool GoTo(const QString& strAnchor);
    // Finds the text after the cursor, from the top again at the end; false when it is nowhere.
    bool Find(const QString& strText);

    QTextBrowser* Browser() const { return m_pBrowser; }

private:
    void FillContents();

    QString m_strGuide;
    QTextBrowser* m_pBrowser;
    QListWidget* m_pContents;
    QLineEdit* m_pSearch;
    QPushButton* m_pBrowserButton;
    QStringList m_anchors;
};
