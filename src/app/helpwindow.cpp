/*
 * Loads one HTML guide into a dialog and makes it navigable: the constructor reads the page,
 * FillContents() collects its second-level headings, and the signals connected after that turn
 * list rows, searches and shortcuts into moves within the text. ShowFor() looks for a window it
 * can show again before it makes another. The contents list and m_anchors are filled together and
 * must stay in step, since a row number serves as the index of its anchor.
 */
#include "app/helpwindow.h"

#include <QDesktopServices>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The constructor gives the window this name and ShowFor() searches by it, so both must use the
// same constant.
constexpr char kObjectName[] = "KelHelpWindow";

// Where the desktop has a program for web pages (xdg-open on Linux, the shell on Windows).
bool DesktopHasBrowser()
{
#ifdef Q_OS_WIN
    return true;
#else
    return !QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty();
#endif
}

}

CHelpWindow::CHelpWindow(const QString& strGuide, QWidget* pParent)
    : QDialog(pParent)
    , m_strGuide(strGuide)
    , m_pBrowser(new QTextBrowser(this))
    , m_pContents(new QListWidget(this))
    , m_pSearch(new QLineEdit(this))
    , m_pBrowserButton(new QPushButton(tr("Open in &browser"), this))
{
    setObjectName(QLatin1String(kObjectName));
    setWindowTitle(tr("Kel Help"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_pBrowser->setAccessibleName(tr("User guide"));
    m_pBrowser->setOpenExternalLinks(true);
    m_pContents->setAccessibleName(tr("Contents"));
    m_pSearch->setAccessibleName(tr("Search the guide"));
    m_pSearch->setPlaceholderText(tr("Search the guide"));
    m_pSearch->setClearButtonEnabled(true);
    m_pBrowserButton->setAccessibleName(tr("Open the guide in the web browser"));
    m_pBrowserButton->setVisible(DesktopHasBrowser());
    auto* close = new QPushButton(tr("&Close"), this);

    auto* searchLabel = new QLabel(tr("&Search:"), this);
    searchLabel->setBuddy(m_pSearch);
    auto* top = new QHBoxLayout;
    top->addWidget(searchLabel);
    top->addWidget(m_pSearch, 1);
    top->addWidget(m_pBrowserButton);
    top->addWidget(close);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(m_pContents);
    splitter->addWidget(m_pBrowser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);

    QFile file(strGuide);
    if (file.open(QIODevice::ReadOnly))
        m_pBrowser->setHtml(QString::fromUtf8(file.readAll()));
    // The guide's own file becomes the base against which the document resolves relative resource
    // names.
    m_pBrowser->document()->setMetaInformation(QTextDocument::DocumentUrl, QUrl::fromLocalFile(strGuide).toString());
    FillContents();

    // Connected after FillContents(), so filling the list cannot scroll the page. The list reports
    // -1 when no row is current, hence the lower bound.
    connect(m_pContents, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row < m_anchors.size())
            GoTo(m_anchors[row]);
    });
    connect(m_pSearch, &QLineEdit::returnPressed, this, [this] { Find(m_pSearch->text()); });
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this,
            [this] { Find(m_pSearch->text()); });
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        m_pSearch->setFocus();
        m_pSearch->selectAll();
    });
    connect(m_pBrowserButton, &QPushButton::clicked, this,
            [this] { QDesktopServices::openUrl(QUrl::fromLocalFile(m_strGuide)); });
    // Closing only hides the dialog, which is not set to delete itself; ShowFor() can bring it
    // back at the same place in the guide.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    resize(1000, 720);
}

CHelpWindow* CHelpWindow::ShowFor(QWidget* pOwner, const QString& strGuide)
{
    QWidget* window = pOwner ? pOwner->window() : nullptr;
    CHelpWindow* help = window ? window->findChild<CHelpWindow*>(QLatin1String(kObjectName)) : nullptr;
    // The page is loaded only in the constructor, so another guide needs a new window. On the
    // first call help is null and the delete does nothing.
    if (!help || help->m_strGuide != strGuide) {
        delete help;
        help = new CHelpWindow(strGuide, window);
    }
    help->show();
    help->raise();
    help->activateWindow();
    return help;
}

void CHelpWindow::FillContents()
{
    // Every second-level heading, as the guide's own contents list names them.
    m_pContents->clear();
    m_anchors.clear();
    for (QTextBlock block = m_pBrowser->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 2)
            continue;
        // The first anchor found in the heading names it, and the break keeps it to one row. A
        // heading without an anchor gets neither a row nor an entry, which keeps both lists
        // aligned: if "Printing" is the third heading with an anchor, row 2 and m_anchors[2] both
        // belong to it.
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QStringList names = it.fragment().charFormat().anchorNames();
            if (!names.isEmpty()) {
                m_anchors << names.constFirst();
                m_pContents->addItem(block.text().trimmed());
                break;
            }
        }
    }
}

QStringList CHelpWindow::Headings() const
{
    QStringList headings;
    for (int row = 0; row < m_pContents->count(); ++row)
        headings << m_pContents->item(row)->text();
    return headings;
}

bool CHelpWindow::GoTo(const QString& strAnchor)
{
    // Only the anchors of the contents list count; one elsewhere in the page gives false.
    if (!m_anchors.contains(strAnchor))
        return false;
    m_pBrowser->scrollToAnchor(strAnchor);
    return true;
}

bool CHelpWindow::Find(const QString& strText)
{
    if (strText.isEmpty())
        return false;
    // A hit becomes the selection, so the next call goes on behind it.
    if (m_pBrowser->find(strText))
        return true;
    // From the top again.
    QTextCursor cursor = m_pBrowser->textCursor();
    // textCursor() returns a copy, so moving it has no effect on the browser until setTextCursor()
    // hands it back.
    cursor.movePosition(QTextCursor::Start);
    m_pBrowser->setTextCursor(cursor);
    return m_pBrowser->find(strText);
}
