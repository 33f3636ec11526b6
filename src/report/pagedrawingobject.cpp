/*
 * Lets a text document hold test drawings as inline objects. Insert leaves one placeholder
 * character whose format records the drawing; the document's layout later hands that format back,
 * first to ask for a size and then to paint. Both answers start from the drawing's extent in
 * twips, scaled to the text width, so the reserved space and the painted picture keep the same
 * proportions. The handler has to be registered with the layout for kObjectType before the objects
 * can appear.
 */
#include "report/pagedrawingobject.h"

#include "pages/ablb2.h"
#include "pages/pta2.h"
#include "pages/sisi3.h"
#include "pages/speech3.h"
#include "pages/tonedecay1.h"
#include "platform/dialogtemplate.h"
#include "platform/painterdc.h"
#include "report/evaluationform.h"
#include "report/printedexamination.h"

#include <QPainter>
#include <QTextCursor>

#include <cmath>
#include <memory>

namespace {

constexpr int kDrawingProperty = QTextFormat::UserProperty + 70;
constexpr double kTwipsPerInch = 1440.0;
constexpr int kTwipsPerPixel = 15; // the pages' windows at 96 dots per inch
// The otoscopy block of the evaluation form: both ears' frames, from 500 twips in.
constexpr QSize kOtoscopyExtent{11900, 2200};
constexpr QPoint kOtoscopyAt{500, 1340};
// The pure-tone page's drawing ends under its averages.
constexpr int kPtaHeight = 8900;

// Gives null for the otoscopy block, which has no page class here. Callers handle that drawing
// first and use the result unchecked, so a new enumerator needs a case here or a branch of its own
// there.
std::unique_ptr<CExamPage> PageOf(ReportDrawing drawing, const QString& strDir)
{
    switch (drawing) {
    case ReportDrawing::Pta: return std::make_unique<CPTA2>(nullptr, strDir);
    case ReportDrawing::Speech: return std::make_unique<CSpeech3>(nullptr, strDir);
    case ReportDrawing::ToneDecay: return std::make_unique<CToneDecay1>(nullptr, strDir);
    case ReportDrawing::Sisi: return std::make_unique<CSISI3>(nullptr, strDir);
    case ReportDrawing::Ablb: return std::make_unique<CABLB2>(nullptr, strDir);
    case ReportDrawing::Otoscopy: break;
    }
    return nullptr;
}

}

PageDrawingObject::PageDrawingObject(QString strDir, qreal width, QObject* parent)
    : QObject(parent)
    , m_strDir(std::move(strDir))
    , m_width(width)
{
}

void PageDrawingObject::Insert(QTextCursor& cursor, ReportDrawing drawing)
{
    QTextCharFormat format;
    format.setObjectType(kObjectType);
    format.setProperty(kDrawingProperty, int(drawing));
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

QSize PageDrawingObject::ExtentOf(ReportDrawing drawing)
{
    if (drawing == ReportDrawing::Otoscopy)
        return kOtoscopyExtent;
    const std::unique_ptr<CExamPage> page = PageOf(drawing, QString());
    const DialogTemplate& tpl = page->Template();
    // Dialog units become pixels and then twips: a template of 800 x 600 pixels gives 12000 x
    // 9000.
    QSize extent = DialogUnits::ForTemplate(tpl).ToPixels(tpl.cx, tpl.cy) * kTwipsPerPixel;
    if (drawing == ReportDrawing::Pta)
        extent.setHeight(kPtaHeight);
    return extent;
}

QSizeF PageDrawingObject::intrinsicSize(QTextDocument*, int, const QTextFormat& format)
{
    const QSize extent = ExtentOf(ReportDrawing(format.property(kDrawingProperty).toInt()));
    // The height follows from the fixed width: the otoscopy block at width 500 takes 500 * 2200 /
    // 11900, about 92.4.
    return QSizeF(m_width, m_width * extent.height() / extent.width());
}

void PageDrawingObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                                   const QTextFormat& format)
{
    const ReportDrawing drawing = ReportDrawing(format.property(kDrawingProperty).toInt());
    const QSize extent = ExtentOf(drawing);
    // The dots per inch at which the drawing's twips fill the rectangle's width.
    const int dpi = std::max(1, int(std::floor(rect.width() * kTwipsPerInch / extent.width())));
    painter->save();
    painter->translate(rect.topLeft());
    {
        // The inner scope destroys the device context before the painter's state is restored.
        PainterDC dc(*painter, dpi);
        if (drawing == ReportDrawing::Otoscopy) {
            const PrintedExamination exam = PrintedExamination::FromFolder(m_strDir);
            CEvaluationForm form(dc, m_strDir, exam);
            // The position passed next is in twips, so the mapping mode has to be set first.
            dc.SetMapMode(MapMode::Twips);
            form.PrintOtoscopy(kOtoscopyAt.x(), kOtoscopyAt.y());
        } else {
            const std::unique_ptr<CExamPage> page = PageOf(drawing, m_strDir);
            page->OnPaint(dc);
        }
    }
    painter->restore();
}
