#include "pages/speech3.h"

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
const DialogTemplate kTemplate{188, "", "MS Sans Serif", 8, 700, 364, kControls};

const char kPlaceholder[] = "The speech audiogram and tables of this page are drawn by a later version of Kel.";

template <class Page, class Archive>
void Curves(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_nRightCurve1, p.m_nRightCurve2, p.m_nLeftCurve1, p.m_nLeftCurve2);
}

template <class Page, class Archive>
void Fields(Page& p, Archive& ar, int nTexts)
{
    Curves(p, ar);
    for (int i = 0; i < nTexts; ++i)
        ar.Field(p.m_strResult[i]);
}

}

CSpeech3::CSpeech3(QWidget* pParent, const QString& strDir)
    : CPage(pParent, strDir)
{
    // The curves have no value until a file or the instrument gives them one.
    CSpeech3::ResetState();
}

LoadResult CSpeech3::LoadState()
{
    // Without a file the page keeps what it holds.
    return LoadWorkingFile(PathOf(kStateFile), [this](ArchiveReader& ar) { ReadFields(ar); });
}

bool CSpeech3::SaveState()
{
    return SaveWorkingFile(PathOf(kStateFile), [this](ArchiveWriter& ar) { WriteFields(ar); },
                           WriteFailure::FailingDisk, MessageOwner());
}

void CSpeech3::ResetState()
{
    FillAll(m_nRightCurve1, kEmptyMarker);
    FillAll(m_nRightCurve2, kEmptyMarker);
    FillAll(m_nLeftCurve1, kEmptyMarker);
    FillAll(m_nLeftCurve2, kEmptyMarker);
}

void CSpeech3::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar, kStoredResults);
}

void CSpeech3::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar, kStoredResults);
}

void CSpeech3::WriteDocumentFields(ArchiveWriter& ar) const
{
    Fields(*this, ar, kResults);
}

void CSpeech3::ReadDocumentFields(ArchiveReader& ar)
{
    Fields(*this, ar, kResults);
}

const DialogTemplate& CSpeech3::Template() const
{
    return kTemplate;
}

void CSpeech3::OnPaint(DeviceContext& dc)
{
    // Every paint shows what the file holds now.
    ReportIfDamaged(LoadState(), kStateFile);
    dc.TextOut(15, 15, QString::fromLatin1(kPlaceholder));
}
