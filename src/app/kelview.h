// The main view: the nine examination tabs, the page of the chosen tab, and the instrument's greeting at start and at close.
#pragma once

#include "acquisition/acquisitiontarget.h"
#include "app/linkstatus.h"
#include "link/usbcomm.h"

#include <QString>
#include <QWidget>

#include <memory>

class CABLB2;
class CKelDoc;
class CLinkStatus;
class CPage;
class CPrintJob;
class CPageScroller;
class CPTA2;
class CPrimaryTest;
class CReport;
class CShownPageSaver;
class CSISI3;
class CSpeech3;
class CToneDecay1;
class TabCtrl;

// Only the page of the selected tab exists as a window: choosing a tab
// has the page that was shown write what it shows (the form pages' typed
// text) and destroys it, then creates the chosen one, which fills itself from
// its state file. A page that cannot write its file stays, with its text.
// While shown, the page writes what is typed in it about a second after
// typing stops, so that a crash or a power cut loses nothing typed.
class CKelView : public QWidget, public CAcquisitionTarget {
    Q_OBJECT
public:
    // The page window's place in the tab control (while the window has the form's size: the page area
    // centres it in a larger window and scrolls it in a smaller one).
    static constexpr QPoint kPageOrigin{10, 30};
    // Stands for the original's empty counting loop between the start-up
    // frames and the status queries: a few milliseconds.
    static constexpr unsigned kStartupPauseMs = 5;

    // link: the program's link to the instrument, which the view opens, greets and reads from.
    CKelView(CKelDoc& doc, LinkHandle& link, QWidget* pParent = nullptr);
    ~CKelView() override;

    CKelDoc* GetDocument() const { return &m_doc; }

    // After every new and open document: greets the instrument; the first
    // time also opens the link and builds the tabs (the first page's window
    // is made when the view first shows); later times have the shown page
    // show the document's files.
    void OnInitialUpdate();
    // The main window closes: the instrument's shutdown frames, then the
    // shown page's own destroy handling. Runs once.
    void OnDestroy();
    // The program is ending at once, its display gone: the shown page
    // writes what its window holds, then the instrument's shutdown frames. The
    // windows stay, as nothing can be done with them any more. Runs once, and
    // not after OnDestroy.
    void OnEndAtOnce();
    // Before the document is saved (and before New, Open, Exit and printing):
    // the shown page writes what its window holds, so that text typed there
    // is saved with the document. False, after the page's message, when it
    // cannot; the page and its text stay.
    bool SaveShownPage();
    // Whether the user changed something on the shown page (typing, a
    // choice) since it was shown or last wrote its file for a command (Save,
    // printing, New, Open); the writes a moment after typing leave it set.
    bool ShownPageEdited() const { return m_bShownPageEdited; }

    // Option > Instrument's Connect: the link the setting names replaces the
    // one in use, is opened and greeted. What the user is told: what
    // answered, or what failed.
    LinkConnection ConnectLink(const QString& strSetting);

    // "Connect and Read USB device": the five tests from the instrument into
    // their pages, with the window's input held off until it ends. With no
    // instrument: one message, nothing sent, no file written.
    void OnConnectAndRead();
    // Printing: the shown page first writes what is typed in it, then the
    // form chosen under Option > Print is rendered from the files.
    void OnFilePrint();
    void OnFilePrintPreview();
    // Prints without a dialog: on the default printer when strPrinter is
    // empty, into a PDF file when it ends in ".pdf". False when nothing was printed.
    bool OnFilePrintDirect(const QString& strPrinter);
    void OnFilePrintSetup();
    // The Option menu changed the form or a report setting: an open preview shows it.
    void OnPrintSettingsChanged();
    CPrintJob& PrintJob() const { return *m_pPrintJob; }

    // Commands that hold the thread (reading the instrument) say in the
    // status bar what they are doing; an empty text brings back "Ready".
    void SetMessageText(const QString& strText) override;
    // The reading of the instrument works on the pages of the five tests the view holds.
    AcquisitionPages ShownPages() const override;
    QString AcquisitionFolder() const override { return m_strWorkDir; }

    TabCtrl& Tab() const { return *m_tab; }
    // Where the page of the chosen tab is shown and scrolled.
    CPageScroller& PageArea() const { return *m_pPageArea; }
    // Whether the instrument is there, for the status bar.
    CLinkStatus& LinkStatus() const { return *m_pLinkStatus; }
    // The form's own size: the window fits it when it is not maximised.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The page of the selected tab; null before the tabs exist.
    CPage* ShownPage() const;

    TabCtrl* m_tab;
    QString m_strWorkDir;
    int m_nCurTab = 0;
    CUSBComm m_usb;
    // A window-less tuning-fork page that printing makes; tab changes leave it alone.
    CPrimaryTest* m_pPrimaryTest = nullptr;
    // The page object of each kind the view holds: the shown page, or a
    // window-less one printing made. A tab change empties them all.
    CPTA2* m_pPTA = nullptr;
    CSpeech3* m_pSpeech = nullptr;
    CToneDecay1* m_pToneDecay = nullptr;
    CABLB2* m_pABLB = nullptr;
    CSISI3* m_pSISI = nullptr;
    CReport* m_pReport = nullptr;
    bool m_bSetUp = false;
    // A print from the command line reads no results: the instrument is not
    // greeted for it. Set before the first initial update.
    void LeaveInstrumentUngreeted() { m_bGreets = false; }

signals:
    // After New, Open and every reading from the instrument: what the pages
    // show may have changed.
    void ExaminationChanged();
    // The user typed or chose something on the shown page.
    void PageEdited();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    bool OnSelChanging();
    void OnSelChanged();
    // The start-up frames and the status queries; the pane then says whether
    // an open link answered. Whether it did.
    bool GreetInstrument();
    void SendShutdown();
    void BuildTabs();
    void ResizeParentToFit();
    // The tab control's place in a view of this size: the form's margins around it.
    QRect TabGeometry(QSize view) const;
    void ShowPage(int nIndex);
    // The page of the tab at nIndex, made anew.
    CPage* MakeTabPage(int nIndex);
    void DeletePage(CPage* pPage);
    void EmptySlots();

    CKelDoc& m_doc;
    CPageScroller* m_pPageArea;
    // The form's size in pixels, and the tab control's margins in it; the
    // tab control keeps them at every size of the view.
    QSize m_formSize;
    QMargins m_tabMargins;
    CLinkStatus* m_pLinkStatus;
    bool m_bDestroyed = false;
    bool m_bShownPageEdited = false;
    CShownPageSaver* m_pShownPageSave;
    // The tabs exist, and the chosen tab's page waits for the view to show.
    bool m_bPageDue = false;
    bool m_bGreets = true;
    std::unique_ptr<CPrintJob> m_pPrintJob;
};
