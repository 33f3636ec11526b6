// The main window: menu, toolbar, status bar, accelerators and the routing of every command to the part that serves it.
#pragma once

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QString>

class CClinicalDock;
class CKelApp;
class CKelDoc;
class CKelView;
class FolderWatch;
class QAction;
class QLabel;
class QMenu;
class QStatusBar;
class QToolBar;

// A command reaches its handler through the routing table in mainfrm.cpp,
// whichever way it comes (menu, toolbar or accelerator); a command without
// a route is shown disabled and does nothing.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CKelApp& app, CKelDoc& doc, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    CKelView* GetActiveView() const { return m_pView; }
    CKelApp& App() const { return m_app; }

    // Runs the command as the menu does; false when nothing serves it.
    bool OnCommand(int id);
    bool IsCommandEnabled(int id) const;
    // Enabled and checked states of the menu items and toolbar buttons.
    void OnUpdateCommandUi();
    // "<document title> - Kel", the title followed by "*" while the
    // examination has changes no document holds.
    void OnUpdateFrameTitle();
    // Closes the window as File > Exit does, once no dialog or menu is open
    // and no command holds the thread. For signals from outside.
    void RequestClose();
    // The program ends now without its event loop (the display went away):
    // the view's last writes as a close from a signal has them, no question,
    // no window closed. Nothing after the window has closed.
    void EndAtOnce();

    // The menu item and the toolbar button of a command, null when there is none.
    QAction* MenuItem(int id) const;
    QAction* ToolbarButton(int id) const;
    QToolBar* ToolBar() const { return m_wndToolBar; }
    // View > Clinical Summary.
    CClinicalDock* ClinicalDock() const { return m_pClinicalDock; }
    QStatusBar* StatusBar() const { return m_wndStatusBar; }
    QLabel* IndicatorPane(int id) const;

    // The Option menu's commands: the print form and the report settings.
    void OnPrintForm(int id);
    void OnClinic();
    void OnPictureSize();
    void OnClinicLogo();
    void OnInstrument();

    QString m_strWorkDir;

protected:
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void CreateMenu();
    void AddMenuEntries(QMenu* pMenu, int& nIndex);
    QAction* AddCommand(QMenu* pMenu, const QString& strText, int id);
    void UpdateRecentFiles();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateAccelerators();
    void UpdateIndicators();

    CKelApp& m_app;
    CKelDoc& m_doc;
    CKelView* m_pView;
    QToolBar* m_wndToolBar = nullptr;
    QStatusBar* m_wndStatusBar = nullptr;
    CClinicalDock* m_pClinicalDock = nullptr;
    QMenu* m_pFileMenu = nullptr;
    QAction* m_pRecentMarker = nullptr; // the recent files go before it
    QList<QAction*> m_recentItems;
    QHash<int, QAction*> m_menuItems;
    QHash<int, QAction*> m_toolbarButtons;
    QHash<int, QLabel*> m_indicators;
    FolderWatch* m_pTitleWatch = nullptr;
    bool m_bClosing = false;
    // A close asked for by a signal: nobody is there to answer a question.
    bool m_bCloseRequested = false;
};
