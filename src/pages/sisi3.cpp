#include "pages/sisi3.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

namespace {

// Only the hidden OK and Cancel buttons: everything visible is drawn, and the
// page is sized to hold the drawing.
const DialogControl kControls[] = {
    {Ctl::DefButton, 1, "OK", 0, 0, 50, 14, CtlStyle::Hidden},
    {Ctl::Button, 2, "Cancel", 0, 16, 50, 14, CtlStyle::Hidden},
};
const DialogTemplate kTemplate{191, "", "MS Sans Serif", 8, 700, 364, kControls};

const char kPlaceholder[] = "The SISI tables of this page are drawn by a later version of Kel.";

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    for (auto& method : p.m_record)
        for (auto& ear : method)
            ArchiveFields(ar, ear.nFreq, ear.nScore, ear.nNoise, ear.nResult);
}

}

CSISI3::CSISI3(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
    CSISI3::ResetState();
}

LoadResult CSISI3::LoadState()
{
    const LoadResult result = LoadWorkingFile(PathOf(kStateFile), [this](ArchiveReader& ar) { ReadFields(ar); });
    if (result == LoadResult::Missing)
        ResetState();
    return result;
}

bool CSISI3::SaveState()
{
    return SaveWorkingFile(PathOf(kStateFile), [this](ArchiveWriter& ar) { WriteFields(ar); },
                           WriteFailure::Disk, MessageOwner());
}

void CSISI3::ResetState()
{
    for (auto& method : m_record) {
        for (auto& ear : method) {
            FillAll(ear.nFreq, kEmptyMarker);
            FillAll(ear.nScore, kEmptyMarker);
            FillAll(ear.nNoise, kEmptyMarker);
            FillAll(ear.nResult, kEmptyResult);
        }
    }
}

void CSISI3::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void CSISI3::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& CSISI3::Template() const
{
    return kTemplate;
}

void CSISI3::OnPaint(DeviceContext& dc)
{
    // Every paint shows what the file holds now.
    ReportIfDamaged(LoadState(), kStateFile);
    dc.TextOut(15, 15, QString::fromLatin1(kPlaceholder));
}
