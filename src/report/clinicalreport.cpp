/*
 * Lays the whole report out as one QTextDocument whose page is the body area of the paper, then
 * paints that document in slices, one per sheet, between a header and a footer drawn by hand.
 * Print takes its measures from the printer through GeometryOf, so resolution, paper and margins
 * must be set before it is called; SetUpPdf does this for a PDF file. The geometry, the document
 * layout and the painting share the printer's device units. The header and footer swap sides when
 * the interface runs right to left.
 */
#include "report/clinicalreport.h"

#include "platform/workdir.h"
#include "report/audiologyst.h"
#include "report/formparts.h"
#include "report/pagedrawingobject.h"
#include "report/reportcontent.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPrinter>
#include <QTextDocument>

namespace {

// Points, at the printer's resolution.
constexpr qreal kBodyPoints = 10;
constexpr qreal kClinicPoints = 14;
constexpr qreal kSmallPoints = 8.5;
// Millimetres of the page.
constexpr qreal kMarginMm = 15;
constexpr qreal kHeaderMm = 24;
constexpr qreal kFooterMm = 10;
constexpr qreal kLogoMm = 18;

QString Tr(const char* text)
{
    return QCoreApplication::translate("ClinicalReport", text);
}

// A name or number set apart from the words around it, so that a Persian
// line keeps "021 2284 1190" in its order.
QString Isolated(const QString& text)
{
    // U+2068 opens an isolate that takes its direction from its own first strong character, and
    // U+2069 closes it; the two must stay paired or the isolation runs on into the text that
    // follows.
    return QChar(0x2068) + text + QChar(0x2069);
}

// The three bands lie inside the margins and do not overlap; the body is the part that the text
// document fills page by page.
struct PageGeometry {
    QRectF paper; // the printable area, device units, its corner at (0, 0)
    QRectF header;
    QRectF body;
    QRectF footer;
};

PageGeometry GeometryOf(const QPrinter& printer)
{
    // Device units per millimetre: at 600 dots per inch this is 600 / 25.4, about 23.6, so a 15 mm
    // margin takes about 354 units.
    const qreal mm = printer.resolution() / 25.4;
    PageGeometry g;
    g.paper = QRectF(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    const QRectF inner = g.paper.adjusted(kMarginMm * mm, kMarginMm * mm, -kMarginMm * mm, -kMarginMm * mm);
    g.header = QRectF(inner.left(), inner.top(), inner.width(), kHeaderMm * mm);
    g.footer = QRectF(inner.left(), inner.bottom() - kFooterMm * mm, inner.width(), kFooterMm * mm);
    // A gap of 2 mm separates the body from the header and from the footer, hence the 4 mm in the
    // height. On A4 with no printer margins, 297 - 30 = 267 mm remain inside the margins, and the
    // body gets 267 - 24 - 10 - 4 = 229 mm.
    g.body =
        QRectF(inner.left(), g.header.bottom() + 2 * mm, inner.width(), g.footer.top() - g.header.bottom() - 4 * mm);
    return g;
}

QFont FontOf(qreal points, bool bold, const QPrinter& printer)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    Q_UNUSED(printer);
    return font;
}

// A text shrunk until it fits its width, never drawn over its neighbour.
void FittedText(QPainter& painter, const QRectF& rect, int flags, const QString& text, QFont font)
{
    // The size falls by half a point at a time and stops at 5 points even if the text is still too
    // wide; the elision below then cuts the rest. Widths are measured on the painter's device,
    // because screen metrics would not match the printed ones.
    while (font.pointSizeF() > 5 && QFontMetricsF(font, painter.device()).horizontalAdvance(text) > rect.width())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    painter.setFont(font);
    painter.drawText(rect, flags | Qt::TextSingleLine,
                     QFontMetricsF(font, painter.device()).elidedText(text, Qt::ElideRight, rect.width()));
}

void DrawHeader(QPainter& painter, const PageGeometry& g, const QPrinter& printer, const CAudiologist& clinic,
                const QImage& logo)
{
    const bool rtl = QGuiApplication::isRightToLeft();
    const qreal mm = printer.resolution() / 25.4;
    QRectF text = g.header;
    if (!logo.isNull()) {
        // The logo is fitted into a square of 18 mm with its proportions kept, and small pictures
        // are enlarged to it: 400 x 200 pixels become 18 x 9 mm.
        const QSizeF size = QSizeF(logo.size()).scaled(QSizeF(kLogoMm * mm, kLogoMm * mm), Qt::KeepAspectRatio);
        const QPointF corner = rtl ? QPointF(g.header.right() - size.width(), g.header.top()) : g.header.topLeft();
        painter.drawImage(QRectF(corner, size), logo);
        // The texts give up the logo's width and a 3 mm gap on the side where the logo stands.
        // Without a logo they use the full header width.
        text = rtl ? text.adjusted(0, 0, -(size.width() + 3 * mm), 0) : text.adjusted(size.width() + 3 * mm, 0, 0, 0);
    }
    const Qt::Alignment near = rtl ? Qt::AlignRight : Qt::AlignLeft;
    const Qt::Alignment far = rtl ? Qt::AlignLeft : Qt::AlignRight;
    // A quarter of the 24 mm header, 6 mm. The clinic's name takes the first 8.4 mm, the
    // audiologist 9 to 15 mm and the telephone 15 to 21 mm, which leaves room above the rule at
    // the bottom.
    const qreal line = g.header.height() / 4;
    // The clinic on the near half, the report's title on the far one: neither reaches the other.
    const QRectF nearHalf(rtl ? text.left() + text.width() * 0.4 : text.left(), text.top(), text.width() * 0.6,
                          text.height());
    const QRectF farHalf(rtl ? text.left() : text.left() + text.width() * 0.6, text.top(), text.width() * 0.4,
                         text.height());
    painter.setPen(Qt::black);
    FittedText(painter, QRectF(nearHalf.left(), nearHalf.top(), nearHalf.width(), 1.4 * line), near | Qt::AlignVCenter,
               clinic.m_strClinic, FontOf(kClinicPoints, true, printer));
    FittedText(painter, QRectF(nearHalf.left(), nearHalf.top() + 1.5 * line, nearHalf.width(), line),
               near | Qt::AlignVCenter,
               Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Audiologist: %1")).arg(Isolated(clinic.m_strAudiologist)),
               FontOf(kSmallPoints, false, printer));
    FittedText(painter, QRectF(nearHalf.left(), nearHalf.top() + 2.5 * line, nearHalf.width(), line),
               near | Qt::AlignVCenter,
               Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Telephone: %1")).arg(Isolated(clinic.m_strTel)),
               FontOf(kSmallPoints, false, printer));
    FittedText(painter, QRectF(farHalf.left(), farHalf.top(), farHalf.width(), 1.4 * line), far | Qt::AlignVCenter,
               Tr(ClinicalReport::kTitle), FontOf(kClinicPoints, true, printer));
    painter.drawLine(QPointF(g.header.left(), g.header.bottom()), QPointF(g.header.right(), g.header.bottom()));
}

void DrawFooter(QPainter& painter, const PageGeometry& g, const QPrinter& printer, const QString& patient, int page,
                int pages)
{
    const bool rtl = QGuiApplication::isRightToLeft();
    painter.setPen(Qt::black);
    painter.drawLine(QPointF(g.footer.left(), g.footer.top()), QPointF(g.footer.right(), g.footer.top()));
    // Patient and page number get half the width each, so a long patient line is shrunk or elided
    // before it can reach the number.
    const QRectF half(g.footer.left(), g.footer.top(), g.footer.width() / 2, g.footer.height());
    const QRectF other = half.translated(g.footer.width() / 2, 0);
    // QLocale writes the numbers with the digits of the interface's locale. Both are passed in one
    // arg call, so a translation may put them in either order.
    const QString number = Tr(QT_TRANSLATE_NOOP("ClinicalReport", "Page %1 of %2"))
                               .arg(QLocale().toString(page), QLocale().toString(pages));
    FittedText(painter, rtl ? other : half, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, patient,
               FontOf(kSmallPoints, false, printer));
    FittedText(painter, rtl ? half : other, (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, number,
               FontOf(kSmallPoints, false, printer));
}

}

void ClinicalReport::SetUpPdf(QPrinter& printer, const QString& strPath)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(strPath);
    printer.setResolution(600);
    const bool inches = QLocale().measurementSystem() != QLocale::MetricSystem;
    printer.setPageSize(QPageSize(inches ? QPageSize::Letter : QPageSize::A4));
    // The report keeps its own 15 mm margins inside the printable area; printer margins would be
    // added to them and shrink the body.
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    printer.setDocName(Tr(kTitle));
    printer.setCreator(QStringLiteral("Kel"));
}

bool ClinicalReport::Print(QPrinter& printer, const QString& strDir, const Clinical::ClinicalSettings& settings,
                           QString& strError)
{
    const PageGeometry g = GeometryOf(printer);
    QTextDocument doc;
    // Makes the layout measure in the printer's units, the same as g.body. At 600 dots per inch
    // the 10 point body text is about 83 units high; laid out for the screen it would come out far
    // too small on the page.
    doc.documentLayout()->setPaintDevice(&printer);
    doc.setDefaultFont(FontOf(kBodyPoints, false, printer));
    QTextOption option = doc.defaultTextOption();
    option.setTextDirection(QGuiApplication::layoutDirection());
    doc.setDefaultTextOption(option);
    // The default document margin would take space from the body, which already lies inside the
    // page margins.
    doc.setDocumentMargin(0);
    // With the body as the page size, pageCount gives the number of sheets and page n starts at n
    // times the body height.
    doc.setPageSize(g.body.size());
    // The document is the parent and deletes the handler. It is registered before Fill, so that
    // the layout can ask it for the size of the drawings as they are inserted.
    auto* drawings = new PageDrawingObject(strDir, g.body.width(), &doc);
    doc.documentLayout()->registerHandler(PageDrawingObject::kObjectType, drawings);
    ReportContent::Fill(doc, strDir, settings);

    CAudiologist clinic(nullptr, strDir);
    // The result is ignored on purpose: a missing or damaged file leaves default texts, and the
    // report prints with those.
    clinic.Load();
    // A missing or unreadable file gives a null image, and DrawHeader then leaves the logo out.
    const QImage logo(WorkingPath(strDir, QString::fromLatin1(CFormParts::kLogoFile)));
    const QString patient = ReportContent::PatientLine(strDir);

    QPainter painter;
    if (!painter.begin(&printer)) {
        strError = Tr(QT_TRANSLATE_NOOP("ClinicalReport", "the printer cannot be written to"));
        return false;
    }
    const int pages = doc.pageCount();
    for (int page = 0; page < pages; ++page) {
        // Opening the painter already started the first sheet, so a new one is asked for from the
        // second on; asking earlier would print a blank page.
        if (page > 0 && !printer.newPage()) {
            strError = Tr(QT_TRANSLATE_NOOP("ClinicalReport", "the printer took no further page"));
            return false;
        }
        DrawHeader(painter, g, printer, clinic, logo);
        DrawFooter(painter, g, printer, patient, page + 1, pages);
        painter.save();
        // Moves the document so that the wanted slice falls on the body. With a body 5400 units
        // high, the second sheet shifts it up by 5400 and document position 5400 lands at the
        // body's top.
        painter.translate(g.body.left(), g.body.top() - page * g.body.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, page * g.body.height(), g.body.width(), g.body.height());
        // Set after the translation, so the rectangle is in document coordinates. The clip in the
        // context tells the layout which part to draw; this one cuts off what would run into the
        // header or footer.
        painter.setClipRect(context.clip);
        doc.documentLayout()->draw(&painter, context);
        // Undoes the shift and the clip, which would otherwise displace and cut the next sheet's
        // header and footer.
        painter.restore();
    }
    // A printer may report its failure only when the job is closed, so success is not returned
    // before this.
    if (!painter.end()) {
        strError = Tr(QT_TRANSLATE_NOOP("ClinicalReport", "the printer could not finish the report"));
        return false;
    }
    return true;
}
