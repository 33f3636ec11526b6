#include "app/kelview.h"

#include "acquisition/acquisition.h"
#include "app/linkstatus.h"
#include "app/pagescroller.h"
#include "app/printjob.h"
#include "app/resource.h"
#include "app/shownpagesaver.h"
#include "app/tabkeys.h"
#include "document/documentpages.h"
#include "document/keldoc.h"
#include "link/linkhandle.h"
#include "pages/ablb2.h"
#include "pages/primarttest.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/dialogtemplate.h"
#include "platform/inputblocker.h"
#include "platform/messagebox.h"
#include "platform/tabctrl.h"
#include "platform/ticks.h"
#include "platform/useredits.h"
#include "report/report.h"

#include <QFileInfo>
#include <QMainWindow>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTabBar>

#include <cstdint>

namespace {

constexpr DialogTemplate kTemplate{IDD_KEL_FORM, "", "MS Sans Serif", 8, 771, 473, {}};
constexpr QRect kTabRect{7, 7, 763, 459}; // dialog units
// What a reading with no instrument leaves in the status bar.
constexpr char kNothingRead[] = QT_TRANSLATE_NOOP("CKelView", "No instrument: nothing was read.");
// What Option > Instrument's Connect says of a link that opened.
constexpr char kConnected[] = QT_TRANSLATE_NOOP("CKelView", "Connected: %1 answered.");
constexpr char kNoAnswer[] = QT_TRANSLATE_NOOP(
    "CKelView", "%1 is open, but nothing answered. Check that the ZR70 is switched on and that this is its port.");

struct CommandFrame {
    std::uint8_t cmd;
    std::uint8_t value;
};

// What the instrument is told when the program starts, and when it closes.
constexpr CommandFrame kStartupFrames[] = {{3, 128}, {0, 0}, {3, 128}, {7, 144}, {11, 137}, {9, 128}, {8, 0}};
constexpr CommandFrame kShutdownFrames[] = {{3, 80}, {1, 0}, {9, 0}};
// Asked three times after the pause; the answers are not used.
constexpr std::uint8_t kStatusQuery = 10;
constexpr int kStatusQueries = 3;

// The last tab, after the examination's pages: the report, kept in a file of its own.
constexpr char kReportTab[] = QT_TRANSLATE_NOOP("CKelView", "Report");

// The tabs: the examination's pages, then the report.
int TabCount()
{
    return int(DocumentPages().size()) + 1;
}

template <class Page>
void KeepInSlot(CPage* pPage, Page*& pSlot)
{
    if (auto* page = dynamic_cast<Page*>(pPage))
        pSlot = page;
}

template <class Page>
void DeleteSlot(Page*& pSlot)
{
    delete pSlot;
    pSlot = nullptr;
}

template <class Page>
void ForgetSlot(Page*& pSlot, const CPage* pPage)
{
    if (pSlot && static_cast<const CPage*>(pSlot) == pPage)
        pSlot = nullptr;
}

}

CKelView::CKelView(CKelDoc& doc, LinkHandle& link, QWidget* pParent)
    : QWidget(pParent)
    , m_tab(new TabCtrl(this))
    , m_strWorkDir(CurrentDirectory())
    , m_usb(link)
    , m_doc(doc)
    , m_pShownPageSave(new CShownPageSaver([this] { return m_bDestroyed ? nullptr : ShownPage(); }, this))
{
    BuildDialog(this, kTemplate);
    // The form's size is what the window fits when it is not maximised; the
    // tab control follows the view's size, keeping the form's margins.
    m_formSize = size();
    const QRect inForm =
        DialogUnits::ForTemplate(kTemplate).ToPixels(kTabRect.x(), kTabRect.y(), kTabRect.width(), kTabRect.height());
    m_tabMargins = QMargins(inForm.left(), inForm.top(), m_formSize.width() - inForm.right() - 1,
                            m_formSize.height() - inForm.bottom() - 1);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(m_formSize);
    m_tab->setObjectName(QString::number(IDC_TAB));
    m_tab->setGeometry(TabGeometry(size()));
    m_pPageArea = new CPageScroller(m_tab, kPageOrigin, m_tab->size());
    new CTabKeys(m_tab, m_pPageArea->Sheet());
    m_pLinkStatus = new CLinkStatus(this, link);
    m_tab->OnSelChanging = [this] { return OnSelChanging(); };
    m_tab->OnSelChanged = [this] { OnSelChanged(); };
    m_pPrintJob = std::make_unique<CPrintJob>(
        this, [this] { return m_strWorkDir; },
        [this] { return WorkingPath(m_strWorkDir, u'/' + QFileInfo(m_doc.GetTitle()).completeBaseName() + ".pdf"); });
    m_pPrintJob->m_showNote = [this](const QString& strNote) { SetMessageText(strNote); };
}

QRect CKelView::TabGeometry(QSize view) const
{
    return QRect(QPoint(0, 0), view).marginsRemoved(m_tabMargins);
}

QSize CKelView::sizeHint() const
{
    return m_formSize;
}

QSize CKelView::minimumSizeHint() const
{
    // The tab strip and a little of the page; the page area scrolls the rest.
    return QSize(0, m_tab->Bar()->sizeHint().height() * 3);
}

void CKelView::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    if (m_bPageDue && !m_bDestroyed) {
        m_bPageDue = false;
        ShowPage(m_nCurTab);
    }
}

void CKelView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    m_tab->setGeometry(TabGeometry(size()));
}

CKelView::~CKelView()
{
    OnDestroy();
    CPage* shown = ShownPage();
    DeletePage(shown);
    EmptySlots();
    DeleteSlot(m_pPrimaryTest);
}

void CKelView::OnInitialUpdate()
{
    m_strWorkDir = CurrentDirectory();
    // The instrument is greeted once, when the link opens: New and Open
    // change the examination, not what the instrument was told.
    if (!m_bSetUp) {
        m_pLinkStatus->Open(m_usb);
        if (m_bGreets)
            GreetInstrument();
    }
    if (!m_bSetUp) {
        ResizeParentToFit();
        BuildTabs();
        m_nCurTab = 0;
        // The page's window is made when the view shows: a print from the
        // command line, whose window never shows, makes none.
        if (isVisible())
            ShowPage(m_nCurTab);
        else
            m_bPageDue = true;
        m_bSetUp = true;
    } else if (CPage* page = ShownPage(); page && !m_bDestroyed) {
        // New and Open asked the shown page to write what it showed before
        // they replaced the files: it now shows the new examination and report.
        m_pShownPageSave->Stop();
        page->ShowFilesAnew();
        m_bShownPageEdited = false;
    }
    emit ExaminationChanged();
}

bool CKelView::GreetInstrument()
{
    for (const CommandFrame& frame : kStartupFrames)
        SendCommand(m_usb.Link(), frame.cmd, frame.value);
    SleepMs(kStartupPauseMs);
    int answers = 0;
    for (int i = 0; i < kStatusQueries; ++i) {
        std::uint8_t answer = 0;
        answers += QueryByteAnswered(m_usb.Link(), kStatusQuery, answer);
    }
    // A port that opens with nothing behind it is no instrument to read from.
    if (m_usb.Link().IsOpen())
        m_pLinkStatus->SetAnswering(answers > 0);
    return answers > 0;
}

LinkConnection CKelView::ConnectLink(const QString& strSetting)
{
    const QStringList failures = m_pLinkStatus->Switch(m_usb, strSetting);
    if (!m_usb.Link().IsOpen())
        return {false, failures.join(QStringLiteral("\n\n"))};
    const QString link = m_usb.Link().Describe();
    if (!GreetInstrument())
        return {false, tr(kNoAnswer).arg(link)};
    return {true, tr(kConnected).arg(link)};
}

void CKelView::BuildTabs()
{
    int nIndex = 0;
    for (const DocumentPage& page : DocumentPages())
        m_tab->InsertItem(nIndex++, tr(page.tab));
    m_tab->InsertItem(nIndex, tr(kReportTab));
}

void CKelView::ResizeParentToFit()
{
    // Shrinks the frame (never grows it) to what the form needs besides the
    // frame's menu, toolbar and status bar.
    auto* frame = qobject_cast<QMainWindow*>(window());
    if (!frame || frame->centralWidget() != this || frame->isMaximized())
        return;
    frame->resize(frame->size().boundedTo(frame->sizeHint()));
}

void CKelView::OnDestroy()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    m_pShownPageSave->Stop();
    // A window that never showed (a print from the command line) still tells what failed at start.
    m_pLinkStatus->ReportKept();
    SendShutdown();
    if (CPage* page = ShownPage())
        page->DestroyWindow();
}

void CKelView::OnEndAtOnce()
{
    if (m_bDestroyed)
        return;
    m_bDestroyed = true;
    m_pShownPageSave->Stop();
    // The typed text first: it is what nothing else holds.
    if (CPage* page = ShownPage())
        page->SaveFromWindow();
    SendShutdown();
}

void CKelView::SendShutdown()
{
    // Before the first initial update the link was never opened: nothing to tell the instrument.
    if (!m_bSetUp)
        return;
    for (const CommandFrame& frame : kShutdownFrames)
        SendCommand(m_usb.Link(), frame.cmd, frame.value);
}

CPage* CKelView::ShownPage() const
{
    return static_cast<CPage*>(m_tab->GetItemData(m_nCurTab));
}

bool CKelView::OnSelChanging()
{
    CPage* page = ShownPage();
    Q_ASSERT(page);
    if (!page)
        return true;
    // A page that cannot write what is typed in it is not left: its message
    // has been shown, and the user can mend the cause and leave again.
    if (!page->SaveFromWindow())
        return false;
    m_pShownPageSave->Stop();
    DeletePage(page);
    return true;
}

void CKelView::OnSelChanged()
{
    EmptySlots();
    m_nCurTab = m_tab->GetCurSel();
    ShowPage(m_nCurTab);
}

void CKelView::ShowPage(int nIndex)
{
    if (nIndex < 0 || nIndex >= TabCount())
        return;
    CPage* page = MakeTabPage(nIndex);
    m_tab->SetItemData(nIndex, page);
    const bool created = page->Create(m_pPageArea->Sheet(), true);
    Q_ASSERT(created);
    if (!created)
        return;
    m_pPageArea->Place(page->GetWindow());
    m_bShownPageEdited = false;
    UserEdits::Watch(page->GetWindow(), this, [this] {
        m_bShownPageEdited = true;
        m_pShownPageSave->Arm();
        emit PageEdited();
    });
}

CPage* CKelView::MakeTabPage(int nIndex)
{
    // Made without a parent in the view's working directory; the test pages
    // and the report are also kept in the view's slot of their kind.
    const std::span<const DocumentPage> pages = DocumentPages();
    CPage* page = nullptr;
    if (nIndex < int(pages.size()))
        page = pages[size_t(nIndex)].make(m_strWorkDir).release();
    else
        page = new CReport(nullptr, m_strWorkDir);
    KeepInSlot(page, m_pPTA);
    KeepInSlot(page, m_pSpeech);
    KeepInSlot(page, m_pToneDecay);
    KeepInSlot(page, m_pSISI);
    KeepInSlot(page, m_pABLB);
    KeepInSlot(page, m_pReport);
    return page;
}

void CKelView::DeletePage(CPage* pPage)
{
    if (!pPage)
        return;
    for (int i = 0; i < m_tab->GetItemCount(); ++i) {
        if (m_tab->GetItemData(i) == pPage)
            m_tab->SetItemData(i, nullptr);
    }
    ForgetSlot(m_pPTA, pPage);
    ForgetSlot(m_pSpeech, pPage);
    ForgetSlot(m_pToneDecay, pPage);
    ForgetSlot(m_pABLB, pPage);
    ForgetSlot(m_pSISI, pPage);
    ForgetSlot(m_pReport, pPage);
    delete pPage;
}

void CKelView::EmptySlots()
{
    DeleteSlot(m_pPTA);
    DeleteSlot(m_pSpeech);
    DeleteSlot(m_pToneDecay);
    DeleteSlot(m_pABLB);
    DeleteSlot(m_pSISI);
    DeleteSlot(m_pReport);
}

bool CKelView::SaveShownPage()
{
    CPage* page = ShownPage();
    if (!page || m_bDestroyed)
        return true;
    if (!page->SaveFromWindow())
        return false;
    m_pShownPageSave->Stop();
    m_bShownPageEdited = false;
    return true;
}

void CKelView::OnConnectAndRead()
{
    // The reading holds the thread from the first request to the last: no
    // other command or input may run in between, while the message boxes it
    // shows stay answerable.
    // What is typed on the shown page goes to its file before the reading
    // writes the test pages' files; with nothing typed, no file is touched.
    if (m_bShownPageEdited)
        SaveShownPage();
    InputBlocker block(window());
    QString summary;
    const auto showSummary = qScopeGuard([&] { SetMessageText(summary); });
    const bool wasOpen = m_usb.Link().IsOpen();
    if (!m_pLinkStatus->Reopen(m_usb)) {
        summary = tr(kNothingRead);
        ShowMessageBox(m_pLinkStatus->NoInstrumentText(), Mb::Ok | Mb::IconWarning, window());
        return;
    }
    // An instrument plugged in since the start has not been greeted yet.
    if (!wasOpen)
        GreetInstrument();
    CAcquisition acquisition(*this, m_usb.Link());
    acquisition.Run();
    summary = CAcquisition::Summary(acquisition.Outcomes());
    m_pLinkStatus->SetAnswering(acquisition.Answered());
    emit ExaminationChanged();
}

AcquisitionPages CKelView::ShownPages() const
{
    return {m_pPTA, m_pSpeech, m_pToneDecay, m_pSISI, m_pABLB};
}

void CKelView::OnFilePrint()
{
    SaveShownPage();
    m_pPrintJob->OnFilePrint();
}

void CKelView::OnFilePrintPreview()
{
    SaveShownPage();
    m_pPrintJob->OnFilePrintPreview();
}

bool CKelView::OnFilePrintDirect(const QString& strPrinter)
{
    SaveShownPage();
    return m_pPrintJob->OnFilePrintDirect(strPrinter);
}

void CKelView::OnFilePrintSetup()
{
    m_pPrintJob->OnFilePrintSetup();
}

void CKelView::OnPrintSettingsChanged()
{
    if (!m_pPrintJob->Preview())
        return;
    SaveShownPage();
    m_pPrintJob->RefreshPreview();
}

void CKelView::SetMessageText(const QString& strText)
{
    auto* frame = qobject_cast<QMainWindow*>(window());
    if (!frame)
        return;
    if (strText.isEmpty())
        frame->statusBar()->clearMessage();
    else
        frame->statusBar()->showMessage(strText);
    // The command holds the thread: paint now, not when the event loop runs again.
    frame->statusBar()->repaint();
}
