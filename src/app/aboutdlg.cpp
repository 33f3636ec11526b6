/*
 * Builds the About box from a dialog template and paints its picture in code. The constructor
 * creates the controls, puts the result of Picture into the label and connects the button to OnOk,
 * which closes the box as accepted. Picture works from back to front: background, grid, the two
 * ears' curves, then the texts. The curve and grid helpers share one Grid, which maps a band and a
 * level to pixels.
 */
#include "app/aboutdlg.h"

#include "app/resource.h"
#include "platform/dialogtemplate.h"
#include "platform/showndate.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#ifndef KEL_VERSION
// Used when the build defines no version. A definition must be a quoted literal, because
// QStringLiteral is applied to it.
#define KEL_VERSION "0"
#endif

namespace {

// The picture control's 282 by 197 dialog units come to this size at a base of 6 by 13 pixels: 282
// * 6 / 4 = 423 and 197 * 13 / 8 = 320. The coordinates in Picture and DrawTexts are absolute
// within it.
constexpr QSize kPictureSize{423, 320};

constexpr DialogControl kControls[] = {
    {Ctl::Picture, -1, "", 0, 0, 282, 197},
    {Ctl::Button, IDC_ABOUT_OK, QT_TRANSLATE_NOOP("CAboutDlg", "Ok"), 115, 217, 50, 14},
};
constexpr DialogTemplate kTemplate{IDD_ABOUTBOX, "", "MS Sans Serif", 8, 282, 233, kControls, "CAboutDlg"};

// The audiogram on the picture: thresholds in dB HL at 250 ... 8000 Hz.
constexpr int kRightEar[] = {10, 15, 20, 30, 45, 55};
constexpr int kLeftEar[] = {15, 15, 25, 35, 50, 65};
// Must equal the length of both threshold arrays, which reach DrawEar as bare pointers without a
// size.
constexpr int kBands = 6;

// Bands are centred in six equal columns, and levels grow downwards from -10 at the top to 90 at
// the bottom. With the area used in Picture, 0 dB lies at 30 + 230 * 10 / 100 = 53.
struct Grid {
    QRectF area;
    qreal X(int band) const { return area.left() + area.width() * (band + 0.5) / kBands; }
    qreal Y(int db) const { return area.top() + area.height() * (db + 10) / 100.0; }
};

void DrawGrid(QPainter& p, const Grid& g)
{
    p.fillRect(g.area, Qt::white);
    p.setPen(QPen(QColor(190, 200, 215), 1));
    for (int band = 0; band < kBands; ++band)
        p.drawLine(QPointF(g.X(band), g.area.top()), QPointF(g.X(band), g.area.bottom()));
    for (int db = -10; db <= 90; db += 10)
        p.drawLine(QPointF(g.area.left(), g.Y(db)), QPointF(g.area.right(), g.Y(db)));
    p.setPen(QPen(QColor(90, 100, 120), 1));
    // An empty brush, so that the frame does not paint over the grid lines inside it.
    p.setBrush(Qt::NoBrush);
    p.drawRect(g.area);
}

void DrawEar(QPainter& p, const Grid& g, const int* thresholds, QColor colour, bool cross)
{
    p.setPen(QPen(colour, 2));
    // The lines come before the symbols: the white filling of the circles then hides the line
    // beneath them.
    for (int band = 1; band < kBands; ++band)
        p.drawLine(QPointF(g.X(band - 1), g.Y(thresholds[band - 1])), QPointF(g.X(band), g.Y(thresholds[band])));
    p.setBrush(Qt::white);
    for (int band = 0; band < kBands; ++band) {
        const QPointF c(g.X(band), g.Y(thresholds[band]));
        if (cross) {
            p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
            p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
        } else {
            p.drawEllipse(c, 5, 5);
        }
    }
}

void DrawTexts(QPainter& p)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(64);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(25, 55, 110));
    p.drawText(QRectF(235, 40, 170, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Kel"));
    // The painter holds its own copy of the font, so every change has to be handed over with
    // setFont again.
    font.setPixelSize(15);
    font.setBold(false);
    p.setFont(font);
    p.setPen(QColor(40, 40, 40));
    p.drawText(QRectF(237, 112, 180, 60), Qt::AlignLeft | Qt::TextWordWrap,
               QCoreApplication::translate("CAboutDlg", "Companion of the ZR70 clinical audiometer"));
    font.setPixelSize(13);
    p.setFont(font);
    p.drawText(
        QRectF(237, 172, 180, 20), Qt::AlignLeft,
        QCoreApplication::translate("CAboutDlg", "Version %1").arg(ShownDate::Digits(QStringLiteral(KEL_VERSION))));
    p.drawText(QRectF(20, 282, 383, 24), Qt::AlignHCenter | Qt::AlignVCenter,
               QCoreApplication::translate("CAboutDlg", "Hearing tests, audiograms and report forms"));
}

}

CAboutDlg::CAboutDlg(QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::FramelessWindowHint)
{
    // Has to come first, since the lookups below search among the children it creates.
    BuildDialog(this, kTemplate);
    if (auto* picture = findChild<QLabel*>()) {
        picture->setPixmap(QPixmap::fromImage(Picture()));
        picture->setScaledContents(true);
    }
    auto* ok = qobject_cast<QPushButton*>(FindControl(this, IDC_ABOUT_OK));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &CAboutDlg::OnOk);
}

void CAboutDlg::OnOk()
{
    accept();
}

QImage CAboutDlg::Picture()
{
    QImage image(kPictureSize, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, kPictureSize.height());
    sky.setColorAt(0, QColor(235, 242, 252));
    sky.setColorAt(1, QColor(200, 218, 240));
    // Covers every pixel; a new QImage starts with undefined contents.
    p.fillRect(image.rect(), sky);
    const Grid grid{QRectF(24, 30, 190, 230)};
    DrawGrid(p, grid);
    DrawEar(p, grid, kRightEar, QColor(255, 0, 0), false);
    DrawEar(p, grid, kLeftEar, QColor(0, 0, 255), true);
    p.setPen(QPen(QColor(25, 55, 110), 2));
    p.drawLine(QPointF(237, 110), QPointF(400, 110));
    DrawTexts(p);
    p.end();
    return image;
}

void CAboutDlg::paintEvent(QPaintEvent* pEvent)
{
    QDialog::paintEvent(pEvent);
    // The modal frame: the window has no caption bar, so it draws its own border.
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::Dark), 1));
    // One pixel less each way, because an outline drawn with a one-pixel pen reaches one pixel
    // beyond the rectangle's width and height.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
