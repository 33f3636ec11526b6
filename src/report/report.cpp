#include "report/report.h"

#include "archive/archive.h"
#include "platform/dialogtemplate.h"

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::DefButton, 1, "OK", 557, 339, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, "Cancel", 622, 339, 50, 14, CtlStyle::Hidden},
    // Written right to left and right-aligned; no scroll bars, so lines wrap at its width.
    {Ctl::Edit, CReport::kTextId, "", 7, 7, 435, 176,
     CtlStyle::Multiline | CtlStyle::RightAlign | CtlStyle::RtlReading | CtlStyle::WantReturn | CtlStyle::Border,
     nullptr, "Report"},
};
constexpr DialogTemplate kTemplate{192, "", "Tahoma", 8, 679, 360, kControls};

}

CReport::CReport(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
}

LoadResult CReport::Load()
{
    m_strReport.clear();
    return LoadWorkingFile(PathOf(QString::fromLatin1(kFile)), [this](ArchiveReader& ar) { ar.Field(m_strReport); });
}

bool CReport::Save()
{
    if (const QWidget* window = GetWindow())
        m_strReport = GetDlgItemText(window, kTextId);
    return SaveWorkingFile(PathOf(QString::fromLatin1(kFile)), [this](ArchiveWriter& ar) { ar.Field(m_strReport); },
                           WriteFailure::DriveC, MessageOwner());
}

const DialogTemplate& CReport::Template() const
{
    return kTemplate;
}

void CReport::OnInitDialog()
{
    // A damaged file is told, as the pages tell theirs: leaving the tab will replace it.
    const LoadResult result = Load();
    ReportIfDamaged(result, QString::fromLatin1(kFile));
    SetDlgItemText(GetWindow(), kTextId, m_strReport);
    m_shownFromFile.reset();
    if (result == LoadResult::Loaded)
        m_shownFromFile = GetDlgItemText(GetWindow(), kTextId);
}

bool CReport::SaveFromWindow()
{
    if (!HasWindow())
        return true;
    if (m_shownFromFile && GetDlgItemText(GetWindow(), kTextId) == *m_shownFromFile)
        return true;
    if (!Save())
        return false;
    m_shownFromFile = m_strReport;
    return true;
}
