/*
 * Builds the page objects of one invented patient and lets each write its own data into the
 * working folder. WriteClinicalPages creates every object on that folder, fills it through the
 * Fill functions or directly, and saves only once all of them are filled; the logo is drawn in
 * code and saved last. The otoscopy page holds paths to its pictures, not the pictures, so
 * CopyPictures has to bring the image files themselves. The two functions share nothing but the
 * folder.
 */
#include "formsdemo.h"

#include "pages/asehistory.h"
#include "pages/otopictures.h"
#include "pages/otoscopy.h"
#include "pages/primarttest.h"
#include "report/audiologyst.h"
#include "report/picturesize.h"
#include "report/report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// A man who works in a noisy factory: a noise notch on the right, a mixed
// loss on the left from a chronic middle-ear infection, as the simulated
// instrument measured them.
void FillCaseHistory(CCaseHistory& p)
{
    // The reset has to precede the assignments, or it could undo them; fields not named here keep
    // whatever it gives them.
    p.ResetState();
    p.m_strName = QStringLiteral("Reza");
    p.m_strFamily = QStringLiteral("Moradi");
    p.m_strSex = QStringLiteral("Male");
    p.m_strAge = QStringLiteral("52");
    p.m_strJob = QStringLiteral("Technician");
    p.m_strDate = QStringLiteral("2024/05/12");
    p.m_strNumber = QStringLiteral("1403-217");
    p.m_nProblem = 3; // "Conversation"
    p.m_nBestEar = 1; // "Right Ear"
    p.m_strPainStartDate = QStringLiteral("3 years ago");
    p.m_strReferredBy = QStringLiteral("Dr. Ahmadi (ENT)");
    p.m_strTel = QStringLiteral("0912 555 0147");
    p.m_strMainProblem = QStringLiteral("Hearing in groups, left ear discharge");
    p.m_strComments = QStringLiteral("Left ear discharge on and off since childhood; works in a noisy factory.");
}

// Pairs one of the page's result arrays with its words. The member is a reference, so writing to
// cells changes the page itself, and its type fixes the length: an array of another size would not
// compile.
struct ForkRow {
    QString (&cells)[CPrimaryTest::kForks];
    const char* words[CPrimaryTest::kForks];
};

void FillTuningForks(CPrimaryTest& p)
{
    p.ResetState();
    const ForkRow rows[] = {
        {p.m_strRinneRight, {"Positive", "Positive", "Positive", "Positive", "Positive"}},
        {p.m_strBingRight, {"Positive", "Positive", "Positive", "Positive", ""}},
        {p.m_strSchwabachRight, {"Equal", "Equal", "Equal", "Brife", "Brife"}},
        {p.m_strAbcRight, {"equal", "Equal", "Equal", "Brife", "Brife"}},
        {p.m_strRinneLeft, {"Negative", "Negative", "Negative", "False", "Positive"}},
        {p.m_strBingLeft, {"Negative", "Negative", "Negative", "Negative", ""}},
        {p.m_strSchwabachLeft, {"Brife", "Brife", "Brife", "Brife", "Brife"}},
        {p.m_strAbcLeft, {"Brife", "Brife", "Brife", "Brife", "Brife"}},
        {p.m_strWeber, {"Left", "Left", "Left", "Midline", "Right"}},
    };
    for (const ForkRow& row : rows) {
        // An empty word, as at the end of both Bing rows, gives an empty cell. A row listed with
        // too few words would hold null pointers, which fromLatin1 turns into null strings.
        for (int i = 0; i < CPrimaryTest::kForks; ++i)
            row.cells[i] = QString::fromLatin1(row.words[i]);
    }
    p.m_strCommentRight = QStringLiteral("Responses consistent; no lateralisation at 2048 Hz.");
    p.m_strCommentLeft = QStringLiteral("Bone better than air at 256 and 512 Hz.");
}

void FillOtoscopy(COtoscopy& p, const QString& workDir)
{
    p.ResetState();
    p.m_strPathologyRight = QStringLiteral("Tympanosclerosis");
    p.m_strPathologyLeft = QStringLiteral("Chronic suppurative otitis media");
    // The picture is looked up by the pathology text, so both texts must be set before these
    // lines. The ear is part of the choice because the left ear has files of its own, mirrored.
    p.m_strPictureRight = OtoPictures::StoredPath(workDir, OtoPictures::PictureOf(p.m_strPathologyRight), Ear::Right);
    p.m_strPictureLeft = OtoPictures::StoredPath(workDir, OtoPictures::PictureOf(p.m_strPathologyLeft), Ear::Left);
    p.m_strCommentsRight = QStringLiteral("Chalky plaque in the anterior-inferior quadrant.\r\nMembrane intact, "
                                          "mobile on pneumatic otoscopy.");
    p.m_strCommentsLeft = QStringLiteral("Central perforation with mucoid discharge.\r\nMiddle ear mucosa "
                                         "oedematous; no cholesteatoma seen.");
    // In the page's pixels, over each ear's condition picture: the right ear's
    // at (1, 250), the left ear's at (578, 250).
    p.m_nMarkRight = 0;
    // The numbers run top, bottom, left, right: 292 to 338 down and 38 to 96 across lies inside
    // the 165-pixel picture that starts at (1, 250).
    p.m_rcMarkRight[0] = {292, 338, 38, 96};
    p.m_nMarkLeft = 1;
    // The mark number is the index of the last rectangle filled, not a count: 0 goes with the
    // right ear's one rectangle, 1 with these two.
    p.m_rcMarkLeft[0] = {300, 372, 628, 702};
    p.m_rcMarkLeft[1] = {266, 290, 690, 728};
}

// The report as the audiologist typed it: both ears in short and the advice, lines ending in CR LF.
const char16_t kReport[] =
    u"\u0622\u0642\u0627\u064a 52 \u0633\u0627\u0644\u0647 \u0628\u0627 \u0634\u06a9\u0627\u064a\u062a "
    u"\u06a9\u0627\u0647\u0634 \u0634\u0646\u0648\u0627\u064a\u064a \u0648 \u062a\u0631\u0634\u062d "
    u"\u06af\u0648\u0634 \u0686\u067e \u0645\u0631\u0627\u062c\u0639\u0647 \u06a9\u0631\u062f\u0647 "
    u"\u0627\u0633\u062a.\r\n"
    u"\u06af\u0648\u0634 \u0631\u0627\u0633\u062a: \u06a9\u0627\u0647\u0634 \u0634\u0646\u0648\u0627\u064a\u064a "
    u"\u062d\u0633\u064a\u200c\u0639\u0635\u0628\u064a \u062e\u0641\u064a\u0641 \u0628\u0627 \u0627\u0641\u062a "
    u"\u062f\u0631 4000 \u0647\u0631\u062a\u0632 (\u0646\u0648\u064a\u0632).\r\n"
    u"\u06af\u0648\u0634 \u0686\u067e: \u06a9\u0627\u0647\u0634 \u0634\u0646\u0648\u0627\u064a\u064a "
    u"\u0622\u0645\u064a\u062e\u062a\u0647 \u0645\u062a\u0648\u0633\u0637 \u062a\u0627 \u0634\u062f\u064a\u062f.\r\n"
    u"\u062a\u0648\u0635\u064a\u0647: \u0627\u0631\u062c\u0627\u0639 \u0628\u0647 \u0645\u062a\u062e\u0635\u0635 "
    u"\u06af\u0648\u0634 \u0648 \u062d\u0644\u0642 \u0648 \u0628\u064a\u0646\u064a \u0648 "
    u"\u0627\u0633\u062a\u0641\u0627\u062f\u0647 \u0627\u0632 \u06af\u0648\u0634\u064a \u0645\u062d\u0627\u0641\u0638.";

// The clinic's emblem: a blue ring round a stylised ear and three sound arcs, 120 pixels at 96 dpi.
QImage Logo()
{
    constexpr int kSize = 120;
    QImage image(kSize, kSize, QImage::Format_RGB32);
    // The image keeps its resolution per metre: 96 / 0.0254 is about 3779.5, and the added 0.5
    // makes the cast round to 3780 instead of cutting down to 3779.
    const int dotsPerMetre = int(96 / 0.0254 + 0.5);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(20, 70, 160);
    p.setPen(QPen(blue, 6));
    // The 6-pixel pen lies half on each side of the ellipse, so the ring covers 3 to 117 and stays
    // clear of the image's edge.
    p.drawEllipse(QRectF(6, 6, kSize - 12, kSize - 12));
    QPainterPath ear;
    ear.moveTo(48, 88);
    ear.cubicTo(30, 84, 34, 62, 44, 56);
    ear.cubicTo(30, 40, 44, 22, 60, 26);
    ear.cubicTo(78, 30, 78, 54, 66, 62);
    ear.cubicTo(58, 68, 62, 80, 52, 88);
    // The path ends at (52, 88), four pixels from its start, and is not closed; the round caps,
    // 2.5 pixels each, cover that gap.
    p.setPen(QPen(blue, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(ear);
    p.setPen(QPen(QColor(200, 30, 30), 4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i) {
        const int r = 10 + 8 * i;
        // Angles count in sixteenths of a degree from three o'clock, so each arc runs from 40
        // degrees below to 40 above and bulges to the right. The radii 10, 18 and 26 share the
        // centre (80, 52).
        p.drawArc(QRectF(80 - r, 52 - r, 2 * r, 2 * r), -40 * 16, 80 * 16);
    }
    return image;
}

}

namespace FormsDemo {

bool WriteClinicalPages(const QString& strWorkDir, float fPictureSize)
{
    CCaseHistory history(nullptr, strWorkDir);
    FillCaseHistory(history);
    COtoscopy otoscopy(nullptr, strWorkDir);
    FillOtoscopy(otoscopy, strWorkDir);
    CPrimaryTest forks(nullptr, strWorkDir);
    FillTuningForks(forks);
    CReport report(nullptr, strWorkDir);
    // No length is passed, so the conversion stops at the zero that ends the literal.
    report.m_strReport = QString::fromUtf16(kReport);
    CAudiologist clinic(nullptr, strWorkDir);
    clinic.m_strAudiologist = QStringLiteral("Dr. Sara Rahimi");
    clinic.m_strClinic = QStringLiteral("Sina Hearing");
    clinic.m_strTel = QStringLiteral("021 2284 1190");
    CPictureSize size(nullptr, strWorkDir);
    size.m_fPictureSize = fPictureSize;
    // The chain stops at the first save that fails: later files are then not written, and those
    // already written stay in the folder.
    return history.SaveState() && otoscopy.SaveState() && forks.SaveState() && report.Save() && clinic.Save()
        && size.Save() && Logo().save(QDir(strWorkDir).filePath(QStringLiteral("arm.bmp")), "BMP");
}

int CopyPictures(const QString& strPictureDir, const QString& strWorkDir)
{
    const QDir from(strPictureDir);
    int copied = 0;
    for (const QString& name : from.entryList({QStringLiteral("*.bmp")}, QDir::Files)) {
        const QString target = QDir(strWorkDir).filePath(name);
        // QFile::copy does not overwrite, so without this a second run would keep the old pictures
        // and count none.
        QFile::remove(target);
        // A picture that cannot be copied is left out of the count and does not stop the others.
        if (QFile::copy(from.filePath(name), target))
            ++copied;
    }
    return copied;
}

}
