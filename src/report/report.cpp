#include "report/report.h"

#include "archive/archive.h"
#include "platform/dialogtemplate.h"
#include "platform/messagebox.h"
#include "platform/nativefile.h"

#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextOption>

namespace {

constexpr DialogControl kControls[] = {
    {Ctl::DefButton, 1, QT_TRANSLATE_NOOP("CReport", "OK"), 557, 339, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, QT_TRANSLATE_NOOP("CReport", "Cancel"), 622, 339, 50, 14, CtlStyle::Hidden},
    // Each paragraph in the direction of its first strong letter (set when shown); no scroll
    // bars, so lines wrap at its width.
    {Ctl::Edit, CReport::kTextId, "", 7, 7, 435, 176, CtlStyle::Multiline | CtlStyle::WantReturn | CtlStyle::Border,
     nullptr, QT_TRANSLATE_NOOP("CReport", "Report")},
};
constexpr DialogTemplate kTemplate{192, "", "Tahoma", 8, 679, 360, kControls, "CReport", true};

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
    const QString path = PathOf(QString::fromLatin1(kFile));
    // The damaged file the window was shown goes aside first.
    std::optional<WriteFault> fault;
    if (m_damaged)
        fault = KeepDamagedCopy(path, *m_damaged);
    if (!fault)
        fault = WriteWorkingFile(path, [this](ArchiveWriter& ar) { ar.Field(m_strReport); });
    if (fault) {
        if (Told(WriteFailure::DriveC) != WriteFailure::Silent)
            ShowMessageBox(WriteFaultText(WriteFailure::DriveC, *fault), Mb::Ok, MessageOwner());
        return false;
    }
    m_damaged.reset();
    return true;
}

const DialogTemplate& CReport::Template() const
{
    return kTemplate;
}

void CReport::OnInitDialog()
{
    // An English paragraph runs from the left, a Persian one from the right, as
    // its first strong letter says; an empty one starts on the interface's side.
    if (auto* field = qobject_cast<QPlainTextEdit*>(FindControl(GetWindow(), kTextId))) {
        field->setLayoutDirection(QGuiApplication::layoutDirection());
        QTextOption option = field->document()->defaultTextOption();
        option.setTextDirection(Qt::LayoutDirectionAuto);
        option.setAlignment(Qt::AlignLeft); // the paragraph's own leading side
        field->document()->setDefaultTextOption(option);
    }
    // A damaged file is told, as the pages tell theirs, and stays as it is
    // until the text is changed; then it is kept beside the new one.
    const LoadResult result = Load();
    ReportIfDamaged(result, QString::fromLatin1(kFile));
    SetDlgItemText(GetWindow(), kTextId, m_strReport);
    m_shownFromFile.reset();
    m_damaged.reset();
    if (result != LoadResult::Missing)
        m_shownFromFile = GetDlgItemText(GetWindow(), kTextId);
    QByteArray bytes;
    if (result == LoadResult::Damaged
        && NativeFile::ReadWhole(PathOf(QString::fromLatin1(kFile)), bytes) == NativeFile::ReadResult::Read)
        m_damaged = bytes;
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
