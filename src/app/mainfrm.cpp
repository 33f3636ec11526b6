#include "app/mainfrm.h"

#include "app/clinicaldock.h"
#include "app/frameroutes.h"
#include "app/frametables.h"
#include "app/instrumentdlg.h"
#include "app/kel.h"
#include "app/kelview.h"
#include "app/linkpane.h"
#include "app/linkstatus.h"
#include "app/menukeys.h"
#include "app/printjob.h"
#include "app/resource.h"
#include "app/toolbarimages.h"
#include "app/windowplacement.h"
#include "document/keldoc.h"
#include "link/linkhandle.h"
#include "platform/folderwatch.h"
#include "platform/inputblocker.h"
#include "platform/keylocks.h"
#include "platform/messagebox.h"
#include "platform/workdir.h"
#include "report/audiologyst.h"
#include "report/cliniclogodlg.h"
#include "report/picturesize.h"
#include "report/printstatus.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

// How often a close asked for from outside looks again whether the program is free.
constexpr int kCloseRetryMs = 50;

}

CMainFrame::CMainFrame(CKelApp& app, CKelDoc& doc, QWidget* pParent)
    : QMainWindow(pParent)
    , m_strWorkDir(CurrentDirectory())
    , m_app(app)
    , m_doc(doc)
    , m_pView(new CKelView(doc, app.Link()))
{
    // The link the user chose under Option > Instrument, for the view's first open (KEL_LINK goes over it).
    app.Link().SetRemembered(CInstrumentDlg::Remembered(app.Settings()));
    // The view fills the window; its page area scrolls a page the window is too small for.
    setCentralWidget(m_pView);
    m_pView->PrintJob().SetSettings(&app.Settings());
    WindowPlacement::SetMinimumSize(*this);
    CreateMenu();
    new CMenuKeys(menuBar());
    CreateToolBar();
    CreateStatusBar();
    CreateAccelerators();
    // Hidden until View > Clinical Summary; the window's saved layout brings it back as it was left.
    m_pClinicalDock = new CClinicalDock(m_strWorkDir, m_app.Settings(), this);
    addDockWidget(Qt::RightDockWidgetArea, m_pClinicalDock);
    m_pClinicalDock->hide();
    connect(m_pView, &CKelView::ExaminationChanged, m_pClinicalDock, &CClinicalDock::Refresh);
    setAcceptDrops(true);
    // The size a new window gets by default: the whole work area. The view's
    // first initial update shrinks it to fit the form; that is the size the
    // window takes when it is no longer maximised.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        resize(screen->availableGeometry().size());
    qApp->installEventFilter(this);
    // The title's "*" follows every file written in the working folder (a
    // tab left, a reading from the instrument) and every edit on the page.
    m_pTitleWatch = new FolderWatch(
        m_strWorkDir, [this] { OnUpdateFrameTitle(); }, this);
    connect(m_pView, &CKelView::PageEdited, m_pTitleWatch, &FolderWatch::Trigger);
    OnUpdateFrameTitle();
    OnUpdateCommandUi();
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
}

void CMainFrame::CreateMenu()
{
    int nIndex = 0;
    const auto entries = MainMenu();
    while (nIndex < int(entries.size())) {
        const MenuEntry& entry = entries[nIndex++];
        QMenu* menu = menuBar()->addMenu(tr(entry.text));
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::OnUpdateCommandUi);
        AddMenuEntries(menu, nIndex);
        if (!m_pFileMenu)
            m_pFileMenu = menu;
    }
    connect(m_pFileMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateRecentFiles);
    UpdateRecentFiles();
}

void CMainFrame::AddMenuEntries(QMenu* pMenu, int& nIndex)
{
    const auto entries = MainMenu();
    while (nIndex < int(entries.size())) {
        const MenuEntry& entry = entries[nIndex++];
        switch (entry.kind) {
        case MenuKind::End: return;
        case MenuKind::Separator: pMenu->addSeparator(); break;
        case MenuKind::Popup: AddMenuEntries(pMenu->addMenu(tr(entry.text)), nIndex); break;
        case MenuKind::Item: m_menuItems.insert(entry.id, AddCommand(pMenu, tr(entry.text), entry.id)); break;
        case MenuKind::RecentFiles: m_pRecentMarker = AddCommand(pMenu, tr(entry.text), entry.id); break;
        }
    }
}

QAction* CMainFrame::AddCommand(QMenu* pMenu, const QString& strText, int id)
{
    QAction* action = pMenu->addAction(strText);
    action->setData(id);
    action->setStatusTip(PromptOf(id));
    connect(action, &QAction::triggered, this, [this, id] { OnCommand(id); });
    if (const CommandRoute* route = FindRoute(id); route && route->checked)
        action->setCheckable(true);
    return action;
}

void CMainFrame::UpdateRecentFiles()
{
    qDeleteAll(m_recentItems);
    m_recentItems.clear();
    const RecentFileList& list = m_app.RecentFiles();
    for (int i = 0; i < list.GetCount(); ++i) {
        // A name that is not UTF-8 reads in the code page, as the title shows it.
        QAction* item = new QAction(SdiDocument::ReadableName(list.MenuText(i, m_strWorkDir)), m_pFileMenu);
        const int id = ID_FILE_MRU_FILE1 + i;
        item->setData(id);
        item->setStatusTip(PromptOf(id));
        connect(item, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_pFileMenu->insertAction(m_pRecentMarker, item);
        m_recentItems << item;
    }
    // "Recent File" stands, greyed, where the list is while it is empty.
    m_pRecentMarker->setVisible(m_recentItems.isEmpty());
    m_pRecentMarker->setEnabled(false);
}

void CMainFrame::CreateToolBar()
{
    m_wndToolBar = new QToolBar(this);
    m_wndToolBar->setObjectName(QString::number(ID_VIEW_TOOLBAR));
    m_wndToolBar->setIconSize(kToolbarImageSize);
    m_wndToolBar->setMovable(true);
    m_wndToolBar->setFloatable(true);
    m_wndToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    m_wndToolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    addToolBar(Qt::TopToolBarArea, m_wndToolBar);
    for (int id : ToolbarButtons()) {
        if (id == 0) {
            m_wndToolBar->addSeparator();
            continue;
        }
        // The tooltip and the prompt come from the command's string; a
        // command without one (the acquisition's) shows neither.
        QAction* button = m_wndToolBar->addAction(QIcon(ToolbarImage(id)), ToolTipOf(id));
        button->setData(id);
        button->setToolTip(ToolTipOf(id));
        button->setStatusTip(PromptOf(id));
        connect(button, &QAction::triggered, this, [this, id] { OnCommand(id); });
        m_wndToolBar->widgetForAction(button)->setAccessibleName(ToolTipOf(id));
        m_toolbarButtons.insert(id, button);
    }
}

void CMainFrame::CreateStatusBar()
{
    QStatusBar* bar = m_wndStatusBar = statusBar();
    bar->setObjectName(QString::number(ID_VIEW_STATUS_BAR));
    bar->addWidget(new QLabel(LoadString(IDS_IDLE_MESSAGE), bar), 1);
    // Before the lock indicators: whether an instrument is there, and through what.
    auto* link = new CLinkPane(bar);
    link->SetLinkText(m_pView->LinkStatus().Text());
    connect(&m_pView->LinkStatus(), &CLinkStatus::Changed, link, &CLinkPane::SetLinkText);
    bar->addPermanentWidget(link);
    for (int id : StatusIndicators()) {
        auto* pane = new QLabel(bar);
        pane->setObjectName(QString::number(id));
        pane->setAlignment(Qt::AlignCenter);
        pane->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(LoadString(id)) + 10);
        bar->addPermanentWidget(pane);
        m_indicators.insert(id, pane);
    }
    UpdateIndicators();
}

void CMainFrame::CreateAccelerators()
{
    for (const Accelerator& accel : Accelerators()) {
        const int id = accel.id;
        auto* shortcut = new QShortcut(QKeySequence(QString::fromLatin1(accel.keys)), this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, id] { OnCommand(id); });
    }
}

void CMainFrame::UpdateIndicators()
{
    const KeyLocks locks = QueryKeyLocks();
    const bool on[] = {locks.bCaps, locks.bNum, locks.bScroll};
    int i = 0;
    for (int id : StatusIndicators())
        m_indicators.value(id)->setText(on[i++] ? LoadString(id) : QString());
}

bool CMainFrame::IsCommandEnabled(int id) const
{
    const CommandRoute* route = FindRoute(id);
    return route && (!route->enabled || route->enabled(*this, id));
}

bool CMainFrame::OnCommand(int id)
{
    if (!IsCommandEnabled(id))
        return false;
    FindRoute(id)->handler(*this, id);
    OnUpdateCommandUi();
    OnUpdateFrameTitle();
    return true;
}

void CMainFrame::OnUpdateCommandUi()
{
    auto update = [this](QAction* action) {
        const int id = action->data().toInt();
        action->setEnabled(IsCommandEnabled(id));
        if (const CommandRoute* route = FindRoute(id); route && route->checked)
            action->setChecked(route->checked(*this, id));
    };
    for (QAction* action : std::as_const(m_menuItems))
        update(action);
    for (QAction* action : std::as_const(m_toolbarButtons))
        update(action);
    for (QAction* action : std::as_const(m_recentItems))
        update(action);
}

void CMainFrame::OnUpdateFrameTitle()
{
    // "*": what is on screen and in the working files is not yet in the document.
    const bool modified = m_doc.IsModified() || m_pView->ShownPageEdited();
    setWindowTitle(QStringLiteral("%1%2 - %3")
                       .arg(m_doc.ShownTitle(), modified ? QStringLiteral("*") : QString(),
                            QString::fromLatin1(kApplicationTitle)));
}

QAction* CMainFrame::MenuItem(int id) const
{
    const int recent = id - ID_FILE_MRU_FILE1;
    if (recent >= 0 && recent < m_recentItems.size())
        return m_recentItems[recent];
    if (id == ID_FILE_MRU_FILE1)
        return m_pRecentMarker;
    return m_menuItems.value(id);
}

QAction* CMainFrame::ToolbarButton(int id) const
{
    return m_toolbarButtons.value(id);
}

QLabel* CMainFrame::IndicatorPane(int id) const
{
    return m_indicators.value(id);
}

void CMainFrame::OnPrintForm(int id)
{
    const int form = PrintFormOfCommand(id);
    if (form >= 0 && PrintStatus::Write(m_strWorkDir, form, this))
        m_pView->OnPrintSettingsChanged();
}

void CMainFrame::OnClinic()
{
    CAudiologist dlg(this, m_strWorkDir);
    if (dlg.DoModal() == Mb::IdOk)
        m_pView->OnPrintSettingsChanged();
}

void CMainFrame::OnPictureSize()
{
    CPictureSize dlg(this, m_strWorkDir);
    if (dlg.DoModal() == Mb::IdOk)
        m_pView->OnPrintSettingsChanged();
}

void CMainFrame::OnClinicLogo()
{
    CClinicLogoDlg dlg(this, m_strWorkDir);
    if (dlg.DoModal() == Mb::IdOk)
        m_pView->OnPrintSettingsChanged();
}

void CMainFrame::OnInstrument()
{
    CInstrumentDlg dlg(
        m_app.Settings(), m_app.Link(), [this](const QString& strSetting) { return m_pView->ConnectLink(strSetting); },
        this);
    dlg.DoModal();
}

void CMainFrame::RequestClose()
{
    m_bCloseRequested = true;
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    if (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }
    // Close from the event loop itself, once the dialogs' own loops have returned.
    QTimer::singleShot(0, this, [this] {
        if (QApplication::activePopupWidget() || QApplication::activeModalWidget() || InputBlocker::AnyActive())
            QTimer::singleShot(kCloseRetryMs, this, &CMainFrame::RequestClose);
        else
            close();
    });
}

void CMainFrame::EndAtOnce()
{
    if (m_bClosing)
        return;
    m_bClosing = true;
    m_pView->OnEndAtOnce();
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // A changed examination is offered for saving. A close from a signal asks
    // nothing: the state files keep the examination, and the next start shows it.
    if (!m_bClosing && !m_bCloseRequested && !m_app.SaveModified()) {
        pEvent->ignore();
        return;
    }
    if (!m_bClosing) {
        m_bClosing = true;
        WindowPlacement::Save(*this, m_app.Settings());
        m_pView->OnDestroy();
    }
    pEvent->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    for (const QUrl& url : pEvent->mimeData()->urls()) {
        if (url.isLocalFile()) {
            pEvent->acceptProposedAction();
            return;
        }
    }
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    // One document at a time: the first file dropped is opened.
    for (const QUrl& url : pEvent->mimeData()->urls()) {
        if (url.isLocalFile()) {
            pEvent->acceptProposedAction();
            activateWindow();
            m_app.OpenDocumentFile(url.toLocalFile());
            OnUpdateCommandUi();
            return;
        }
    }
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            UpdateIndicators();
    } else if (type == QEvent::ApplicationActivate) {
        UpdateIndicators();
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}
