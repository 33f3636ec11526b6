#include "pages/page.h"

#include "pages/pagewnd.h"
#include "platform/messagebox.h"

#include <QPointer>
#include <QTimer>

CPage::CPage(QWidget* pParent, const QString& strDir)
    : m_strDir(strDir)
    , m_pParent(pParent)
{
}

CPage::~CPage()
{
    // The derived page is gone by now, so its save cannot run here.
    delete m_pWnd.data();
}

void CPage::OnPaint(DeviceContext&)
{
}

bool CPage::Create(QWidget* pParentWnd, bool bShow)
{
    if (m_pWnd)
        return false;
    m_bDamageReported = false;
    m_pWnd = new CPageWnd(*this, pParentWnd);
    if (bShow)
        m_pWnd->show();
    OnInitDialog();
    return true;
}

bool CPage::SaveWhileShown()
{
    m_bQuiet = m_bShownFailureTold;
    const bool saved = SaveFromWindow();
    m_bQuiet = false;
    m_bShownFailureTold = !saved;
    return saved;
}

void CPage::DestroyWindow()
{
    if (!m_pWnd)
        return;
    SaveFromWindow();
    delete m_pWnd.data();
}

void CPage::ShowFilesAnew()
{
    if (!m_pWnd)
        return;
    // As for a window made now: a damaged file is told again.
    m_bDamageReported = false;
    OnFilesReplaced();
    Invalidate();
}

QWidget* CPage::GetWindow() const
{
    return m_pWnd.data();
}

void CPage::Invalidate()
{
    if (m_pWnd)
        m_pWnd->update();
}

QWidget* CPage::MessageOwner() const
{
    return m_pWnd ? static_cast<QWidget*>(m_pWnd.data()) : m_pParent;
}

void CPage::ReportIfDamaged(LoadResult result, const QString& strName)
{
    if (result == LoadResult::Damaged)
        ReportDamage(DamagedFileText(PathOf(strName)));
}

void CPage::ReportDamage(const QString& text)
{
    if (!m_pWnd || m_bDamageReported)
        return;
    m_bDamageReported = true;
    // Not from inside the paint that found it: the message box would stop the paint halfway.
    QPointer<CPageWnd> window = m_pWnd;
    QTimer::singleShot(0, window, [window, text] {
        if (window)
            ShowMessageBox(text, Mb::Ok | Mb::IconWarning, window);
    });
}
