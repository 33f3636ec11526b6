#include "pages/otoscopy.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "platform/dialogtemplate.h"

namespace {

// The form's controls come with a later version; until then the page says so.
const DialogControl kControls[] = {
    {Ctl::Static, -1, "The otoscopy form comes with a later version of Kel.", 8, 8, 400, 10},
};
const DialogTemplate kTemplate{135, "", "MS Sans Serif", 8, 499, 264, kControls};

const char kNone[] = "None";
const char kNoText[] = " ";
const char kNormalRight[] = "/0right.bmp";
const char kNormalLeft[] = "/0left.bmp";

constexpr MarkRect kFreshMark{1000, -100, 1000, -100};

template <class Archive, class Mark>
void MarkFields(Archive& ar, Mark& mark)
{
    ArchiveFields(ar, mark.top, mark.bottom, mark.left, mark.right);
}

template <class Page, class Archive>
void Fields(Page& p, Archive& ar)
{
    ArchiveFields(ar, p.m_strPathologyRight, p.m_strPathologyLeft, p.m_strCommentsLeft, p.m_strCommentsRight,
                  p.m_nMarkLeft, p.m_nMarkRight, p.m_strPictureRight, p.m_strPictureLeft);
    for (int i = 0; i < COtoscopy::kMarks; ++i) {
        MarkFields(ar, p.m_rcMarkRight[i]);
        MarkFields(ar, p.m_rcMarkLeft[i]);
    }
}

}

COtoscopy::COtoscopy(QWidget* pParent, const QString& strDir)
    : CExamPage(pParent, strDir, kStateFile, WriteFailure::DriveC)
    , m_strPathologyRight(kNone)
    , m_strPathologyLeft(kNone)
    , m_strDescriptionRight(kNoText)
    , m_strDescriptionLeft(kNoText)
    , m_strCommentsRight(kNoText)
    , m_strCommentsLeft(kNoText)
    , m_strPictureRight(NormalPictureRight())
    , m_strPictureLeft(NormalPictureLeft())
    , m_nMarkRight(-1)
    , m_nMarkLeft(-1)
{
    // No marks: nothing for a page to draw before its file is read.
    FillAll(m_rcMarkRight, kFreshMark);
    FillAll(m_rcMarkLeft, kFreshMark);
}

QString COtoscopy::NormalPictureRight() const
{
    return PathOf(kNormalRight);
}

QString COtoscopy::NormalPictureLeft() const
{
    return PathOf(kNormalLeft);
}

void COtoscopy::ResetState()
{
    m_strPathologyRight = m_strPathologyLeft = QString::fromLatin1(kNone);
    m_strCommentsRight = m_strCommentsLeft = QString::fromLatin1(kNoText);
    m_strDescriptionRight = m_strDescriptionLeft = QString::fromLatin1(kNoText);
    m_strPictureRight = NormalPictureRight();
    m_strPictureLeft = NormalPictureLeft();
    m_nMarkRight = m_nMarkLeft = 0;
    for (int i = 0; i < kMarks; ++i)
        m_rcMarkRight[i].right = m_rcMarkLeft[i].right = kClearedRight;
}

void COtoscopy::WriteFields(ArchiveWriter& ar) const
{
    Fields(*this, ar);
}

void COtoscopy::ReadFields(ArchiveReader& ar)
{
    Fields(*this, ar);
}

const DialogTemplate& COtoscopy::Template() const
{
    return kTemplate;
}

void COtoscopy::OnInitDialog()
{
    ReloadStateFile();
}

void COtoscopy::OnPaint(DeviceContext&)
{
    // Every paint shows what the file holds now.
    ReloadStateFile();
}
