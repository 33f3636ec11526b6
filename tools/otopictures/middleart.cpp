// Conditions that open or thin the drum onto the middle ear: perforations, chronic otitis, adhesions, cholesteatoma.
#include "conditionart.h"

#include "otoscene.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace ConditionArt {

namespace {

// The middle ear seen through a hole: red mucosa, deeper at the edges, the
// promontory bulging in the middle. The drum's cut edge shows white.
void Opening(COtoScene& s, const QPainterPath& hole, const QColor& mucosa)
{
    QPainter& p = s.Painter();
    const QRectF box = hole.boundingRect();
    QRadialGradient depth(box.center(), std::max(box.width(), box.height()) * 0.6);
    depth.setColorAt(0.0, mucosa);
    depth.setColorAt(1.0, OtoColours::Hole);
    p.fillPath(hole, depth);
    p.save();
    p.setClipPath(hole);
    s.Blob(box.center() + QPointF(-box.width() * 0.08, 0.0), box.width() * 0.3, box.height() * 0.28,
           mucosa.lighter(125), QColor(mucosa.red(), mucosa.green(), mucosa.blue(), 0));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(236, 226, 218), 1.4));
    p.drawPath(hole);
}

}

void CentralPerforation(COtoScene& s)
{
    s.Normal();
    // Kidney-shaped, behind and below the handle, with drum all round it.
    QPainterPath hole = s.Lumpy({76.0, 102.0}, 24.0, 21.0, 10, 0.05);
    QPainterPath handle;
    handle.addEllipse(QPointF(92.0, 84.0), 9.0, 11.0);
    hole = hole.subtracted(handle);
    Opening(s, hole, QColor(214, 104, 92));
    QPainter& p = s.Painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 10, 10));
    p.drawEllipse(QPointF(62.0, 114.0), 4.0, 3.2); // the round window niche
    s.Glint({74.0, 100.0}, 4.0, 0.7);
}

void ChronicSuppurative(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(QColor(214, 130, 108), QColor(150, 66, 54));
    // A thick, dull drum remnant round a large perforation.
    s.Membrane(QColor(214, 196, 186), QColor(190, 160, 150));
    s.Annulus(QColor(232, 222, 212));
    s.Malleus(QColor(226, 214, 190), 0.7);
    const QPainterPath hole = s.Lumpy({80.0, 98.0}, 38.0, 32.0, 12, 0.06);
    Opening(s, hole, QColor(206, 52, 48));
    p.save();
    p.setClipPath(hole);
    for (int i = 0; i < 8; ++i) { // granulations
        const QPointF at{s.Random().Between(50.0, 110.0), s.Random().Between(72.0, 110.0)};
        const double rx = s.Random().Between(3.0, 5.5);
        s.Blob(at, rx, s.Random().Between(3.0, 5.0), QColor(236, 90, 80), QColor(150, 20, 24));
    }
    p.restore();
    // Mucopus pooling at the bottom and running onto the canal floor.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(222, 206, 112, 235));
    p.drawPath(s.Lumpy({84.0, 126.0}, 36.0, 12.0, 12, 0.2));
    p.drawPath(s.Lumpy({92.0, 148.0}, 30.0, 12.0, 10, 0.25));
    s.Glint({74.0, 122.0}, 6.0, 0.9);
    s.Glint({100.0, 146.0}, 5.0, 0.8);
    s.Glint({62.0, 90.0}, 4.0, 0.7);
}

void OssicularSclerosis(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    // A posterior-superior perforation shows the incus and stapes buried in
    // white chalky masses.
    const QPainterPath hole = s.Lumpy({62.0, 62.0}, 22.0, 19.0, 10, 0.06);
    Opening(s, hole, QColor(200, 84, 74));
    p.save();
    p.setClipPath(hole);
    p.setPen(QPen(QColor(236, 214, 160), 4.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(70.0, 44.0), QPointF(62.0, 68.0));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 16; ++i) {
        const QPointF at{s.Random().Between(50.0, 76.0), s.Random().Between(48.0, 78.0)};
        p.setBrush(i % 3 == 0 ? QColor(232, 230, 222) : OtoColours::Chalk);
        const QSizeF size{s.Random().Between(3.5, 6.0), s.Random().Between(3.0, 5.0)};
        p.drawPath(s.Lumpy(at, size.width(), size.height(), 7, 0.3));
    }
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(OtoColours::Chalk);
    p.drawPath(s.Lumpy(COtoScene::OnDrum(3.0, 0.6), 7.0, 9.0, 8, 0.2)); // a plaque in the drum too
}

void AdhesiveOtitisMedia(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(OtoColours::Skin, OtoColours::SkinDeep);
    // A thin drum sucked in onto the middle ear: the promontory, the round
    // window and the incus and stapes show through it as through cling film.
    s.Membrane(QColor(170, 150, 160), QColor(130, 104, 116));
    p.save();
    p.setClipPath(s.DrumPath());
    p.setPen(QPen(QColor(90, 60, 60, 90), 5.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(COtoScene::DrumRect().adjusted(3.0, 3.0, -3.0, -3.0));
    p.restore();
    s.Blob({70.0, 102.0}, 30.0, 26.0, QColor(238, 162, 150), QColor(190, 130, 130, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(56, 24, 26));
    p.drawEllipse(QPointF(52.0, 116.0), 5.0, 4.0);
    s.Flaccida(QColor(176, 126, 120));
    s.Annulus(QColor(236, 226, 216));
    // The incus's long process and the stapes' arch stand out under the drum.
    p.setPen(QPen(QColor(240, 226, 186), 5.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath incus;
    incus.moveTo(72.0, 40.0);
    incus.cubicTo(70.0, 50.0, 67.0, 58.0, 62.0, 66.0);
    p.drawPath(incus);
    p.setPen(QPen(QColor(240, 226, 186), 1.8));
    QPainterPath stapes;
    stapes.moveTo(61.0, 66.5);
    stapes.cubicTo(57.0, 63.0, 52.0, 63.5, 50.0, 65.5);
    stapes.moveTo(61.0, 68.5);
    stapes.cubicTo(57.0, 72.0, 52.0, 71.5, 50.0, 69.5);
    stapes.moveTo(50.0, 64.5);
    stapes.lineTo(50.0, 70.5); // the footplate
    p.drawPath(stapes);
    // The drum's fold round the promontory casts a thin shadow.
    p.setPen(QPen(QColor(90, 60, 70, 120), 1.5));
    p.drawArc(QRectF(42.0, 78.0, 58.0, 50.0), 200 * 16, 200 * 16);
    s.Malleus(OtoColours::Malleus, 0.55);
    s.Glint({72.0, 92.0}, 9.0, 0.6);
    s.Glint({64.0, 56.0}, 3.0, 0.8);
}

void TraumaticPerforation(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    // A jagged, star-shaped tear with its flaps turned in and fresh blood at its edges.
    const QPointF centre(68.0, 108.0);
    QPainterPath tear;
    const int points = 12;
    for (int i = 0; i < points; ++i) {
        const double angle = 6.28318530718 * i / points;
        const double reach = (i % 2 == 0 ? s.Random().Between(14.0, 21.0) : s.Random().Between(5.0, 9.0));
        const QPointF at = centre + QPointF(std::cos(angle) * reach, std::sin(angle) * reach * 0.85);
        i == 0 ? tear.moveTo(at) : tear.lineTo(at);
    }
    tear.closeSubpath();
    p.fillPath(tear, QColor(54, 14, 14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(200, 180, 176), 1.1));
    p.drawPath(tear);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        const QPointF at = tear.pointAtPercent(s.Random().Unit());
        const QSizeF size{s.Random().Between(2.5, 4.5), s.Random().Between(2.0, 4.0)};
        s.Blob(at, size.width(), size.height(), QColor(214, 30, 30), OtoColours::Blood);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 14, 18, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    QPainterPath streak;
    streak.moveTo(centre + QPointF(-6.0, 16.0));
    streak.cubicTo(QPointF(58.0, 134.0), QPointF(52.0, 146.0), QPointF(44.0, 156.0));
    p.drawPath(streak);
}

void Cholesteatoma(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    // The attic above the short process is eaten away and filled with
    // white, pearly keratin; a dark crusted rim marks the defect.
    const QPainterPath defect = s.Lumpy({92.0, 32.0}, 27.0, 17.0, 11, 0.08);
    p.fillPath(defect, QColor(92, 56, 36));
    s.Blob({92.0, 33.0}, 24.0, 15.0, QColor(255, 254, 246), QColor(214, 208, 190));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(196, 188, 170), 0.8));
    for (double shrink : {0.75, 0.5})
        p.drawPath(s.Lumpy({92.0, 33.0}, 23.0 * shrink, 14.0 * shrink, 9, 0.1));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) { // brown crusts at the rim
        const QPointF at = defect.pointAtPercent(s.Random().Unit());
        p.setBrush(QColor(120, 76, 40, 220));
        p.drawPath(s.Lumpy(at, 3.0, 2.2, 6, 0.3));
    }
    s.Glint({84.0, 27.0}, 6.0, 0.95);
    s.Glint({101.0, 36.0}, 3.0, 0.7);
}

}
