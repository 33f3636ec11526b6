#include "pages/otoscopy.h"

#include "archive/archive.h"
#include "pages/fields.h"
#include "pages/otodescriptions.h"
#include "pages/picturefiles.h"
#include "platform/devicecontext.h"
#include "platform/dialogtemplate.h"

#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>

#include <string>

namespace {

// "None", then the conditions, as the combo boxes list them.
const char* ConditionItems()
{
    static const std::string items = [] {
        std::string list = "None";
        for (const OtoCondition& c : OtoPictures::Conditions())
            list += std::string("\n") + c.name;
        return list;
    }();
    return items.c_str();
}

using Id = COtoscopy;
constexpr unsigned kDescriptionStyle = CtlStyle::Multiline | CtlStyle::ReadOnly | CtlStyle::VScroll;
constexpr unsigned kCommentStyle = CtlStyle::Multiline | CtlStyle::WantReturn | CtlStyle::VScroll;

const DialogControl kControls[] = {
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Normal Tympanic Membrane"), 10, 12, 95, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Normal Tympanic Membrane"), 395, 12, 95, 8},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Common Pathology of the Right Ear"), 121, 12, 122, 8},
    {Ctl::Combo, Id::kPathologyRightId, "", 119, 23, 125, 12, 0, ConditionItems(),
     QT_TRANSLATE_NOOP("COtoscopy", "Common Pathology of the Right Ear")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Common Pathology of the Left Ear"), 255, 12, 122, 8},
    {Ctl::Combo, Id::kPathologyLeftId, "", 254, 23, 125, 12, 0, ConditionItems(),
     QT_TRANSLATE_NOOP("COtoscopy", "Common Pathology of the Left Ear")},
    {Ctl::Edit, Id::kDescriptionRightId, "", 119, 39, 125, 86, kDescriptionStyle, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Description of the right ear's condition")},
    {Ctl::Edit, Id::kDescriptionLeftId, "", 254, 39, 125, 86, kDescriptionStyle, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Description of the left ear's condition")},
    {Ctl::GroupBox, -1, "", 119, 136, 125, 18, 0, nullptr, QT_TRANSLATE_NOOP("COtoscopy", "Right Otoscopic Comments")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Right Otoscopic Comments"), 124, 143, 110, 8},
    {Ctl::GroupBox, -1, "", 254, 136, 125, 18, 0, nullptr, QT_TRANSLATE_NOOP("COtoscopy", "Left Otoscopic Comments")},
    {Ctl::Static, -1, QT_TRANSLATE_NOOP("COtoscopy", "Left Otoscopic Comments "), 258, 143, 110, 8},
    {Ctl::Edit, Id::kCommentsRightId, "", 119, 156, 125, 88, kCommentStyle, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Right Otoscopic Comments")},
    {Ctl::Edit, Id::kCommentsLeftId, "", 254, 156, 125, 88, kCommentStyle, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Left Otoscopic Comments")},
    // Two buttons of one text: the names tell a screen reader which ear each cleans.
    {Ctl::Button, Id::kCleanRightId, QT_TRANSLATE_NOOP("COtoscopy", "Clean"), 2, 141, 105, 11, 0, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Clean right ear")},
    {Ctl::Button, Id::kCleanLeftId, QT_TRANSLATE_NOOP("COtoscopy", "Clean"), 386, 140, 105, 11, 0, nullptr,
     QT_TRANSLATE_NOOP("COtoscopy", "Clean left ear")},
};
const DialogTemplate kTemplate{135, "", "MS Sans Serif", 8, 499, 264, kControls, "COtoscopy", true};

// Where the page paints each ear's pictures, in client pixels, and the ear's controls.
struct EarPlaces {
    QPoint normal;
    QPoint condition;
    int pathologyId;
    int descriptionId;
    int cleanId;
};
constexpr EarPlaces kRight{
    {0, 40}, OtoMarks::PictureCorner(Ear::Right), Id::kPathologyRightId, Id::kDescriptionRightId, Id::kCleanRightId};
constexpr EarPlaces kLeft{
    {578, 40}, OtoMarks::PictureCorner(Ear::Left), Id::kPathologyLeftId, Id::kDescriptionLeftId, Id::kCleanLeftId};
constexpr Ear kEars[] = {Ear::Right, Ear::Left};

const EarPlaces& PlacesOf(Ear ear)
{
    return ear == Ear::Right ? kRight : kLeft;
}

// A picture is copied unscaled, at most this square of it.
constexpr int kPictureCopy = 350;

const char kNone[] = "None";
const char kNoText[] = " ";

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

// The picture of a stored path, looked up by its name in the working
// directory; a null image when there is none or it is not a picture.
QImage LoadPicture(const QString& workDir, const QString& storedPath)
{
    const QString file = OtoPictures::FindFile(workDir, storedPath);
    return file.isEmpty() ? QImage() : PictureFiles::Load(file).image;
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
    FillAll(m_rcMarkRight, OtoMarks::kFresh);
    FillAll(m_rcMarkLeft, OtoMarks::kFresh);
}

QString COtoscopy::NormalPictureRight() const
{
    return OtoPictures::StoredPath(m_strDir, OtoPictures::kNormal, Ear::Right);
}

QString COtoscopy::NormalPictureLeft() const
{
    return OtoPictures::StoredPath(m_strDir, OtoPictures::kNormal, Ear::Left);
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

// ---- drawing

void COtoscopy::OnPaint(DeviceContext& dc)
{
    if (HasWindow())
        ReloadIfChanged();
    else
        LoadState();
    FollowCondition(Ear::Left);
    DrawPictures(dc, m_strPictureLeft, Ear::Left, m_strPathologyLeft != QLatin1String(kNone));
    FollowCondition(Ear::Right);
    DrawPictures(dc, m_strPictureRight, Ear::Right, m_strPathologyRight != QLatin1String(kNone));
    SetDescription(Ear::Left);
    SetDescription(Ear::Right);
    OtoMarks::Draw(dc, Ear::Right, m_nMarkRight, m_rcMarkRight);
    OtoMarks::Draw(dc, Ear::Left, m_nMarkLeft, m_rcMarkLeft);
    for (const Dot& dot : m_dots)
        OtoMarks::DrawDot(dc, dot.ear, dot.pt);
    RefreshControls();
}

void COtoscopy::DrawPictures(DeviceContext& dc, const QString& strPicture, Ear ear, bool bShowCondition) const
{
    for (Ear normal : kEars) {
        const QPoint at = PlacesOf(normal).normal;
        const QImage image = LoadPicture(m_strDir, OtoPictures::FileName(OtoPictures::kNormal, normal));
        dc.DrawBitmap(at.x(), at.y(), image, kPictureCopy, kPictureCopy);
    }
    if (!bShowCondition)
        return;
    const QPoint at = PlacesOf(ear).condition;
    dc.DrawBitmap(at.x(), at.y(), LoadPicture(m_strDir, strPicture), kPictureCopy, kPictureCopy);
}

void COtoscopy::FollowCondition(Ear ear)
{
    const int picture = OtoPictures::PictureOf(PathologyOf(ear));
    if (picture >= 0)
        StoredPictureOf(ear) = OtoPictures::StoredPath(m_strDir, picture, ear);
}

void COtoscopy::SetDescription(Ear ear)
{
    QString& description = ear == Ear::Right ? m_strDescriptionRight : m_strDescriptionLeft;
    description = OtoDescriptions::OfCondition(PathologyOf(ear));
    RefreshControls();
}

// ---- the window's controls

void COtoscopy::OnInitDialog()
{
    ConnectControls();
    OnFilesReplaced();
}

void COtoscopy::OnFilesReplaced()
{
    // A stroke being drawn belonged to the examination the files held.
    m_dots.clear();
    m_bStrokeRight = m_bStrokeLeft = false;
    ForgetFile();
    ReloadIfChanged();
    SetDescription(Ear::Right);
    SetDescription(Ear::Left);
}

void COtoscopy::ConnectControls()
{
    QWidget* window = GetWindow();
    for (Ear ear : kEars) {
        const EarPlaces& places = PlacesOf(ear);
        auto* combo = qobject_cast<QComboBox*>(FindControl(window, places.pathologyId));
        // Typing goes letter by letter, as in a plain drop-down list: an
        // inline completion would show another condition's picture on the way.
        combo->setCompleter(nullptr);
        QObject::connect(combo, &QComboBox::activated, window, [this, ear](int item) { OnCloseUp(ear, item); });
        QObject::connect(combo, &QComboBox::editTextChanged, window, [this] { OnConditionEdit(); });
        auto* clean = qobject_cast<QPushButton*>(FindControl(window, places.cleanId));
        QObject::connect(clean, &QPushButton::clicked, window, [this, ear] { OnClean(ear); });
    }
    for (int id : {kCommentsRightId, kCommentsLeftId}) {
        auto* edit = qobject_cast<QPlainTextEdit*>(FindControl(window, id));
        QObject::connect(edit, &QPlainTextEdit::textChanged, window, [this] { OnControlChange(); });
    }
}

void COtoscopy::OnCloseUp(Ear ear, int nItem)
{
    auto* combo = qobject_cast<QComboBox*>(FindControl(GetWindow(), PlacesOf(ear).pathologyId));
    if (!combo || nItem < 0)
        return;
    PathologyOf(ear) = combo->itemText(nItem);
    // The file names the condition's picture at once: the printed form
    // takes both from it.
    FollowCondition(ear);
    SaveState();
    Invalidate();
}

void COtoscopy::OnClean(Ear ear)
{
    OtoMarks::Clear(MarkIndexOf(ear), MarksOf(ear));
    ReadControls();
    SaveState();
    Invalidate();
}

void COtoscopy::OnControlChange()
{
    if (!m_bRefreshing)
        ReadControls();
}

void COtoscopy::OnConditionEdit()
{
    if (m_bRefreshing)
        return;
    // What is typed into a combo box is kept like the comments, so that a
    // repaint does not put the old condition back; the picture and the
    // description follow the text.
    ReadControls();
    Invalidate();
}

bool COtoscopy::SaveFromWindow()
{
    if (!HasWindow())
        return true;
    // A document opened or begun anew since the page last looked at its
    // file has replaced the examination: the controls still show the old
    // one until the next repaint, and must not be written over the new.
    if (ReloadIfChanged())
        return true;
    ReadControls();
    return SaveStateIfChanged();
}

void COtoscopy::ReadControls()
{
    const QWidget* window = GetWindow();
    if (!window)
        return;
    m_strPathologyRight = GetComboText(window, kPathologyRightId);
    m_strPathologyLeft = GetComboText(window, kPathologyLeftId);
    m_strDescriptionRight = GetDlgItemText(window, kDescriptionRightId);
    m_strDescriptionLeft = GetDlgItemText(window, kDescriptionLeftId);
    m_strCommentsRight = GetDlgItemText(window, kCommentsRightId);
    m_strCommentsLeft = GetDlgItemText(window, kCommentsLeftId);
}

void COtoscopy::RefreshControls()
{
    QWidget* window = GetWindow();
    if (!window || m_bRefreshing)
        return;
    m_bRefreshing = true;
    // A combo box that shows its member already keeps it as typed: the
    // list's prefix rule would otherwise complete a text while it is typed.
    if (GetDlgItemText(window, kPathologyRightId) != m_strPathologyRight)
        SetComboText(window, kPathologyRightId, m_strPathologyRight);
    if (GetDlgItemText(window, kPathologyLeftId) != m_strPathologyLeft)
        SetComboText(window, kPathologyLeftId, m_strPathologyLeft);
    SetDlgItemText(window, kDescriptionRightId, m_strDescriptionRight);
    SetDlgItemText(window, kDescriptionLeftId, m_strDescriptionLeft);
    SetDlgItemText(window, kCommentsRightId, m_strCommentsRight);
    SetDlgItemText(window, kCommentsLeftId, m_strCommentsLeft);
    m_bRefreshing = false;
}

// ---- mouse marking

void COtoscopy::OnLButtonDown(QPoint pt)
{
    for (Ear ear : kEars) {
        if (!OtoMarks::AreasOf(ear).start.Contains(pt))
            continue;
        StrokeOf(ear) = true;
        OtoMarks::Begin(MarkIndexOf(ear), MarksOf(ear));
    }
}

void COtoscopy::OnMouseMove(QPoint pt)
{
    for (Ear ear : kEars)
        ContinueStroke(ear, pt);
}

void COtoscopy::ContinueStroke(Ear ear, QPoint pt)
{
    bool& stroke = StrokeOf(ear);
    if (!stroke)
        return;
    const std::int32_t index = MarkIndexOf(ear);
    if (!OtoMarks::AreasOf(ear).cont.Contains(pt) || index < 0 || index >= kMarks) {
        stroke = false; // the stroke ends here, even with the button still down
        return;
    }
    OtoMarks::Widen(MarksOf(ear)[index], pt);
    m_dots.push_back({pt, ear});
    if (QWidget* window = GetWindow())
        window->update(OtoMarks::DotRect(pt));
}

void COtoscopy::OnLButtonUp(QPoint)
{
    m_bStrokeRight = m_bStrokeLeft = false;
    m_dots.clear();
    SaveState();
    Invalidate();
}
