// Conditions seen on the drum itself: red reflex, acute and serous otitis media, grommet, healed perforation, plaques.
#include "conditionart.h"

#include "otoscene.h"

#include <QPainter>

#include <iterator>

namespace ConditionArt {

namespace {

// Small vessels running in from the rim, winding and branching, and when
// asked down both sides of the handle of the malleus.
void Vessels(COtoScene& s, const QColor& colour, double reach, double width, bool alongHandle)
{
    QPainter& p = s.Painter();
    CSeededRandom& r = s.Random();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (double hour : {6.6, 7.5, 8.4, 9.3, 10.2, 1.8, 2.7, 3.6, 4.5}) {
        const QPointF from = COtoScene::OnDrum(hour, 0.98);
        const QPointF to = COtoScene::OnDrum(hour + r.Between(-0.3, 0.3), reach);
        const QPointF wobble{r.Between(-4.0, 4.0), r.Between(-4.0, 4.0)};
        QPainterPath vessel;
        vessel.moveTo(from);
        vessel.cubicTo(from + (to - from) / 3.0 + wobble, from + (to - from) * 2.0 / 3.0 - wobble, to);
        const QPointF fork = vessel.pointAtPercent(0.45);
        vessel.moveTo(fork);
        vessel.quadTo(fork + wobble, COtoScene::OnDrum(hour + r.Between(0.3, 0.5), reach + 0.12));
        p.drawPath(vessel);
    }
    if (!alongHandle)
        return;
    const QPointF top = COtoScene::ShortProcess();
    const QPointF umbo = COtoScene::Umbo();
    for (double side : {-4.6, 4.6}) {
        QPainterPath vessel;
        const QPointF shift(side, 0.0);
        vessel.moveTo(top + shift);
        vessel.cubicTo(top + (umbo - top) / 3.0 + shift * 1.3, top + (umbo - top) * 2.0 / 3.0 + shift * 0.7,
                       umbo + shift * 0.8);
        p.drawPath(vessel);
    }
}

}

void RedReflex(COtoScene& s)
{
    s.Canal(OtoColours::Skin, OtoColours::SkinDeep);
    s.Membrane(QColor(226, 158, 148), QColor(208, 92, 86));
    s.Flaccida(QColor(214, 112, 102));
    s.Annulus(QColor(236, 176, 166));
    s.Incus(0.3);
    s.Malleus(OtoColours::Malleus);
    Vessels(s, QColor(176, 24, 26, 200), 0.55, 0.9, true);
    s.LightReflex(0.95);
}

void AcuteOtitisMedia(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(QColor(218, 140, 115), QColor(150, 70, 58));
    s.Membrane(QColor(214, 86, 70), QColor(160, 28, 26));
    s.Flaccida(QColor(190, 50, 44), false);
    // Pus under pressure pushes the drum out; the handle sinks out of sight.
    s.Blob({74.0, 90.0}, 40.0, 38.0, QColor(238, 196, 120, 230), QColor(214, 100, 70, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 206, 190, 150));
    p.drawEllipse(COtoScene::ShortProcess(), 4.0, 3.5);
    Vessels(s, QColor(130, 10, 14, 200), 0.7, 1.3, false);
    // The bulge catches the light as a broad, blurred glare; there is no cone.
    s.Glint({66.0, 70.0}, 22.0, 0.55);
}

void SerousOtitisMedia(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(OtoColours::Skin, OtoColours::SkinDeep);
    s.Membrane(QColor(226, 176, 92), QColor(186, 126, 58));
    s.Flaccida(QColor(200, 140, 110));
    s.Annulus(QColor(232, 214, 180));
    // The fluid below its hairline level is a shade darker.
    QPainterPath level;
    level.moveTo(18.0, 100.0);
    level.quadTo(84.0, 108.0, 150.0, 98.0);
    QPainterPath below = level;
    below.lineTo(150.0, 160.0);
    below.lineTo(18.0, 160.0);
    below.closeSubpath();
    p.fillPath(below.intersected(s.DrumPath()), QColor(170, 100, 30, 70));
    p.save();
    p.setClipPath(s.DrumPath());
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(96, 56, 20, 230), 1.3));
    p.drawPath(level);
    p.restore();
    // A retracted drum: the handle looks short, chalky and prominent.
    s.Malleus(OtoColours::Chalk, 0.8);
    // Air bubbles trapped above the level.
    const QPointF bubbles[] = {{54, 92}, {66, 95}, {47, 80}, {60, 80}, {110, 94}, {120, 86}, {72, 84}};
    const double radii[] = {6.0, 4.5, 5.0, 3.5, 5.5, 4.0, 3.0};
    for (int i = 0; i < int(std::size(bubbles)); ++i) {
        p.setBrush(QColor(240, 200, 120, 90));
        p.setPen(QPen(QColor(110, 66, 24, 220), 0.9));
        p.drawEllipse(bubbles[i], radii[i], radii[i]);
        s.Glint(bubbles[i] + QPointF(-radii[i] * 0.4, -radii[i] * 0.4), radii[i] * 0.45, 0.9);
    }
    s.LightReflex(0.3);
}

void TympanostomyTube(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    const QPointF tube = COtoScene::OnDrum(4.0, 0.55);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 30, 120));
    p.drawEllipse(tube + QPointF(1.5, 2.0), 11.0, 10.0);
    // The flange of the grommet, and its open dark lumen.
    s.Blob(tube, 11.0, 10.0, QColor(110, 170, 250), QColor(20, 70, 170));
    p.setBrush(QColor(30, 90, 190));
    p.drawEllipse(tube, 6.2, 5.8);
    p.setBrush(QColor(12, 6, 6));
    p.drawEllipse(tube + QPointF(0.6, 0.6), 4.2, 3.9);
    s.Glint(tube + QPointF(-5.0, -5.0), 3.5, 0.95);
}

void HealedPerforation(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    // A thin two-layered patch: darker and clearer than the drum round it,
    // sharply outlined, shining where the light meets it.
    const QPainterPath patch = s.Lumpy({74.0, 106.0}, 22.0, 18.0, 9, 0.06);
    p.fillPath(patch, QColor(96, 82, 96, 130));
    s.Blob({70.0, 110.0}, 12.0, 9.0, QColor(210, 140, 130, 70), QColor(210, 140, 130, 0));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 140, 140), 0.9));
    p.drawPath(patch);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(58.0, 92.0, 30.0, 24.0), 100 * 16, 70 * 16);
}

void Tympanosclerosis(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    // White chalky plaques: a horseshoe behind and below the umbo, and a
    // patch in front of the handle.
    QPainterPath horseshoe;
    horseshoe.moveTo(COtoScene::OnDrum(5.6, 0.56));
    for (double hour = 5.9; hour <= 11.0; hour += 0.3)
        horseshoe.lineTo(COtoScene::OnDrum(hour, 0.56 + s.Random().Between(-0.04, 0.04)));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(206, 200, 190), 13.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(horseshoe);
    p.setPen(QPen(OtoColours::Chalk, 11.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(horseshoe);
    p.setPen(QPen(QColor(206, 200, 190), 0.8));
    p.setBrush(OtoColours::Chalk);
    p.drawPath(s.Lumpy(COtoScene::OnDrum(2.7, 0.6), 9.0, 12.0, 9, 0.2));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 24; ++i) { // the chalk's uneven edge
        const double hour = s.Random().Between(5.8, 11.0);
        const QPointF at = COtoScene::OnDrum(hour, s.Random().Between(0.47, 0.65));
        p.setBrush(OtoColours::Chalk);
        const QSizeF size{s.Random().Between(1.5, 3.0), s.Random().Between(1.5, 3.0)};
        p.drawEllipse(at, size.width(), size.height());
    }
}

}
