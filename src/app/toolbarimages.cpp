/*
 * Turns a toolbar command's id into a pixmap. ToolbarImage first looks the id up in a table of
 * picture files, then in a table that pairs ids with drawing functions, which paint on a
 * transparent canvas of kToolbarImageSize. The drawing functions work in pixel coordinates of that
 * 28 by 23 canvas and share one painter state: a pen or brush stays set until the next call
 * changes it, so the order of the calls matters both for colour and for what covers what.
 */
#include "app/toolbarimages.h"

#include "app/resource.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(230, 190, 60);
const QColor kDisk(40, 70, 150);
const QColor kBoard(160, 110, 50);
const QColor kMetal(170, 175, 180);
const QColor kGreen(30, 150, 60);

// Draws a sheet with its top right corner folded. It leaves the ink pen and the paper brush set in
// the painter, so a caller that wants another fill must set it afterwards.
void Page(QPainter& p, QRectF r)
{
    // For DrawNew's sheet, x 8.5 to 20.5 from y 2.5, the cut runs from (15.5, 2.5) to (20.5, 7.5).
    const qreal fold = 5;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawPolyline(QPolygonF({QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                              QPointF(r.right(), r.top() + fold)}));
}

// Places line i at 7.5 + 3 * i below the top of r, leaving the fold of a Page free. The height of
// r plays no part. The grey pen stays set, so ink outlines drawn afterwards need their pen set
// again.
void TextLines(QPainter& p, QRectF r, int lines)
{
    p.setPen(QPen(QColor(120, 120, 120), 1));
    for (int i = 0; i < lines; ++i)
        p.drawLine(QPointF(r.left() + 2.5, r.top() + 7.5 + 3 * i), QPointF(r.right() - 2.5, r.top() + 7.5 + 3 * i));
}

void DrawNew(QPainter& p)
{
    // The halves keep a one pixel pen sharp under antialiasing: a line at x = 8.5 covers exactly
    // the column from 8 to 9.
    Page(p, QRectF(8.5, 2.5, 12, 17));
}

void DrawOpen(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kFolder.darker(115));
    p.drawPolygon(QPolygonF({{4.5, 6.5}, {9.5, 6.5}, {11.5, 8.5}, {20.5, 8.5}, {20.5, 19.5}, {4.5, 19.5}}));
    p.setBrush(kFolder);
    // The front of the folder comes after the darker back and covers its lower part.
    p.drawPolygon(QPolygonF({{4.5, 19.5}, {8.5, 11.5}, {24.5, 11.5}, {20.5, 19.5}}));
    p.setPen(QPen(kGreen, 1.5));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: this arc
    // starts at 30 degrees and ends at 180.
    p.drawArc(QRectF(15, 2, 9, 8), 30 * 16, 150 * 16);
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kDisk);
    p.drawRect(QRectF(6.5, 3.5, 15, 16));
    p.setBrush(kPaper);
    p.drawRect(QRectF(9.5, 3.5, 9, 7));
    p.setBrush(kMetal);
    p.drawRect(QRectF(10.5, 13.5, 7, 6));
    p.fillRect(QRectF(14, 14.5, 2, 4), kDisk);
}

void DrawCut(QPainter& p)
{
    p.setPen(QPen(kInk, 1.3));
    p.drawLine(QPointF(10, 3), QPointF(17, 14));
    p.drawLine(QPointF(18, 3), QPointF(11, 14));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(7, 13.5, 6, 6));
    p.drawEllipse(QRectF(15, 13.5, 6, 6));
}

void DrawCopy(QPainter& p)
{
    Page(p, QRectF(5.5, 2.5, 10, 13));
    // Drawn second, so this sheet hides the corner of the first where they overlap, x 11.5 to 15.5
    // and y 6.5 to 15.5.
    Page(p, QRectF(11.5, 6.5, 10, 13));
    TextLines(p, QRectF(11.5, 6.5, 10, 13), 3);
}

void DrawPaste(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kBoard);
    p.drawRect(QRectF(5.5, 3.5, 13, 16));
    p.setBrush(kMetal);
    p.drawRect(QRectF(9.5, 2.5, 5, 3));
    Page(p, QRectF(12.5, 8.5, 10, 12));
    TextLines(p, QRectF(12.5, 8.5, 10, 12), 3);
}

// The instrument with its cable and an arrow bringing its results in.
void DrawConnect(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kMetal);
    p.drawRect(QRectF(2.5, 6.5, 12, 10));
    p.setBrush(QColor(60, 200, 220));
    p.drawRect(QRectF(4.5, 8.5, 6, 4));
    p.setBrush(kInk);
    p.drawEllipse(QRectF(11, 9, 2.5, 2.5));
    p.drawEllipse(QRectF(11, 12.5, 2.5, 2.5));
    p.setPen(QPen(kInk, 1.2));
    p.drawLine(QPointF(14.5, 11.5), QPointF(18, 11.5));
    // Without a pen the arrow is pure fill and keeps its exact outline, symmetric about y = 11.5,
    // the height of the cable.
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawPolygon(QPolygonF({{18, 8}, {22, 8}, {22, 4}, {26, 11.5}, {22, 19}, {22, 15}, {18, 15}}));
}

void DrawPrint(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    Page(p, QRectF(8.5, 2.5, 11, 8));
    p.setBrush(kMetal);
    // The body overlaps the lower edge of the sheet (9.5 against 10.5), so the paper seems to
    // stand in the printer; the paper coming out is drawn over the body in turn.
    p.drawRect(QRectF(4.5, 9.5, 19, 8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(7.5, 15.5, 13, 5));
    p.fillRect(QRectF(19, 11, 2, 2), kGreen);
}

// A patient's head and shoulders beside a list: the register of patients.
void DrawPatients(QPainter& p)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(13.5, 3.5, 11, 16));
    // This rectangle lies 2 above the box: the box has no fold, so its lines may start higher, at
    // y = 9, and the fourth falls at 18, inside the bottom edge at 19.5.
    TextLines(p, QRectF(13.5, 1.5, 11, 16), 4);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kDisk);
    p.drawEllipse(QRectF(4.5, 5.5, 7, 7));
    // Half a pie: the upper half of an ellipse 12 high from 13.5, so its flat base lies at 19.5,
    // level with the bottom of the list.
    p.drawPie(QRectF(2.5, 13.5, 11, 12), 0, 180 * 16);
}

// A page going out to a building with a cross: the result sent to the hospital.
void DrawSendHospital(QPainter& p)
{
    Page(p, QRectF(2.5, 4.5, 9, 12));
    TextLines(p, QRectF(2.5, 3.5, 9, 12), 3);
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(QRectF(15.5, 6.5, 9, 13));
    // Both bars of the cross are centred on (20, 11.5), and x = 20 is the middle of the building.
    p.fillRect(QRectF(19, 8, 2, 7), QColor(200, 40, 40));
    p.fillRect(QRectF(16.5, 10.5, 7, 2), QColor(200, 40, 40));
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(QPointF(10, 19.5), QPointF(14, 19.5));
    p.drawLine(QPointF(12, 17.5), QPointF(14, 19.5));
    p.drawLine(QPointF(12, 21.5), QPointF(14, 19.5));
}

// Ties a command id to the function that paints its image on a prepared painter.
struct ButtonImage {
    int id;
    void (*draw)(QPainter&);
};

// The two images with a question mark are pictures: a disc with a "?" (About)
// and a pointer with one (the help on what is clicked next), drawn once in
// the colours above with a bold "?" of DejaVu Sans, the face of the default
// font. A text drawn at start would make the program load that face and two
// more font engines before its first paint.
struct ButtonPicture {
    int id;
    const char* file;
};

constexpr ButtonPicture kPictures[] = {
    {ID_APP_ABOUT, ":/toolbar/about.png"},
    {ID_TOOLBAR_UNUSED, ":/toolbar/pointerhelp.png"},
};

// A new drawn button needs its entry here; an id listed in kPictures as well would never reach its
// function.
constexpr ButtonImage kImages[] = {
    {ID_FILE_NEW, DrawNew},     {ID_FILE_OPEN, DrawOpen},
    {ID_FILE_SAVE, DrawSave},   {ID_FILE_PATIENTS, DrawPatients},
    {ID_EDIT_CUT, DrawCut},     {ID_EDIT_COPY, DrawCopy},
    {ID_EDIT_PASTE, DrawPaste}, {ID_CONNECT_AND_READ, DrawConnect},
    {ID_FILE_PRINT, DrawPrint}, {ID_FILE_SEND_HOSPITAL, DrawSendHospital},
};

}

QPixmap ToolbarImage(int id)
{
    for (const ButtonPicture& picture : kPictures) {
        // A picture that cannot be loaded gives a null pixmap, not the blank image of an unknown
        // id.
        if (picture.id == id)
            return QPixmap::fromImage(
                QImage(QString::fromLatin1(picture.file)).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QImage image(kToolbarImageSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared first; an id in neither table returns
    // just this transparent canvas.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ButtonImage& b : kImages) {
        if (b.id == id)
            b.draw(painter);
    }
    // Painting must be finished before the image is handed over for conversion.
    painter.end();
    return QPixmap::fromImage(image);
}
