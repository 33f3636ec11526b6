// Conditions of the ear canal: exostoses, a foreign body, otitis externa, keratosis obturans, otomycosis.
#include "conditionart.h"

#include "otoscene.h"

#include <QPainter>

#include <algorithm>

namespace ConditionArt {

namespace {

// A rounded mass standing out of the canal wall, with the shadow it casts.
void Mass(COtoScene& s, const QPointF& centre, double rx, double ry, const QColor& lit, const QColor& edge)
{
    QPainter& p = s.Painter();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 24, 16, 160));
    p.drawEllipse(centre + QPointF(3.0, 4.0), rx, ry);
    s.Blob(centre, rx, ry, lit, edge);
    s.Glint(centre + QPointF(-rx * 0.35, -ry * 0.4), std::min(rx, ry) * 0.35, 0.75);
}

}

void Exostosis(COtoScene& s)
{
    s.Normal();
    const QColor pale(255, 248, 240);
    const QColor base(206, 146, 126);
    Mass(s, {34.0, 94.0}, 30.0, 36.0, pale, base);  // posterior wall
    Mass(s, {136.0, 62.0}, 24.0, 27.0, pale, base); // anterior wall
    Mass(s, {98.0, 146.0}, 22.0, 16.0, pale, base); // floor
}

void ForeignBody(COtoScene& s)
{
    s.Normal();
    QPainter& p = s.Painter();
    const QPointF bead(102.0, 100.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 20, 10, 150));
    p.drawEllipse(bead + QPointF(4.0, 5.0), 26.0, 24.0);
    s.Blob(bead, 26.0, 24.0, QColor(120, 235, 120), QColor(20, 110, 40));
    // The bead's hole, seen a little from the side.
    s.Blob(bead + QPointF(3.0, 2.0), 8.0, 7.0, QColor(10, 60, 20), QColor(30, 120, 45));
    p.setBrush(QColor(5, 30, 10));
    p.drawEllipse(bead + QPointF(3.5, 2.5), 4.5, 4.0);
    s.Glint(bead + QPointF(-10.0, -10.0), 8.0, 0.95);
    s.Glint(bead + QPointF(12.0, 12.0), 3.0, 0.5);
}

void OtitisExterna(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(QColor(205, 72, 62), QColor(110, 24, 22));
    // Deep in the slit that is left, a glimpse of a dull drum.
    s.Blob({88.0, 88.0}, 22.0, 40.0, QColor(170, 150, 150), QColor(70, 30, 28));
    // The swollen walls close in from all sides.
    const QColor lit(240, 118, 100);
    const QColor edge(168, 42, 38);
    s.Blob({20.0, 84.0}, 62.0, 76.0, lit, edge);
    s.Blob({156.0, 92.0}, 60.0, 72.0, lit, edge);
    s.Blob({86.0, 6.0}, 62.0, 44.0, lit, edge);
    s.Blob({84.0, 168.0}, 60.0, 42.0, lit, edge);
    for (const QPointF& at : {QPointF(70.0, 60.0), QPointF(104.0, 112.0), QPointF(40.0, 40.0)})
        s.Glint(at, 7.0, 0.55); // moist skin
    // Creamy debris and discharge at the edges of the slit.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i) {
        const QPointF at{s.Random().Between(74.0, 100.0), s.Random().Between(50.0, 130.0)};
        p.setBrush(QColor(248, 240, 205, 220));
        const QSizeF size{s.Random().Between(3.0, 6.5), s.Random().Between(2.5, 5.0)};
        p.drawPath(s.Lumpy(at, size.width(), size.height(), 7, 0.3));
    }
}

void KeratosisObturans(COtoScene& s)
{
    QPainter& p = s.Painter();
    s.Canal(QColor(215, 130, 110), QColor(150, 70, 60));
    // A plug of keratin filling the widened canal, in layers like an onion.
    const QPointF centre(84.0, 86.0);
    for (int layer = 0; layer < 7; ++layer) {
        const double shrink = 1.0 - layer * 0.13;
        const QColor fill = layer % 2 == 0 ? QColor(236, 232, 220) : QColor(214, 208, 194);
        p.setPen(QPen(QColor(160, 150, 132), 1.1));
        p.setBrush(fill);
        p.drawPath(s.Lumpy(centre + QPointF(layer * 1.5, layer * 1.2), 60.0 * shrink, 56.0 * shrink, 11, 0.08));
    }
    for (int i = 0; i < 9; ++i) { // specks of old wax
        const QPointF at{s.Random().Between(40.0, 130.0), s.Random().Between(40.0, 130.0)};
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 100, 50, 170));
        const QSizeF size{s.Random().Between(1.0, 2.5), s.Random().Between(1.0, 2.0)};
        p.drawEllipse(at, size.width(), size.height());
    }
    s.Glint({62.0, 60.0}, 14.0, 0.45);
}

void Otomycosis(COtoScene& s)
{
    QPainter& p = s.Painter();
    CSeededRandom& r = s.Random();
    s.Canal(QColor(214, 118, 100), QColor(150, 60, 50));
    s.Membrane(QColor(200, 170, 165), QColor(170, 120, 115));
    s.Malleus(QColor(220, 205, 185));
    // Damp grey debris under fluffy white hyphae, over the lower and
    // posterior canal and drum.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 110, 100, 90));
    p.drawPath(s.Lumpy({66.0, 118.0}, 52.0, 36.0, 12, 0.15));
    for (int i = 0; i < 110; ++i) {
        const QPointF at{r.Between(14.0, 122.0), r.Between(72.0, 158.0)};
        const double radius = r.Between(4.0, 9.0);
        s.Blob(at, radius, radius * 0.85, QColor(255, 255, 252, 200), QColor(240, 240, 232, 30));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 190), 0.5));
    for (int i = 0; i < 70; ++i) {
        const QPointF from{r.Between(14.0, 124.0), r.Between(66.0, 156.0)};
        const QPointF bend{r.Between(-6.0, 6.0), r.Between(-6.0, 6.0)};
        const QPointF to = from + QPointF{r.Between(-10.0, 10.0), r.Between(-10.0, 10.0)};
        QPainterPath hypha;
        hypha.moveTo(from);
        hypha.quadTo((from + to) / 2.0 + bend, to);
        p.drawPath(hypha);
    }
    // Fine black spore heads of Aspergillus niger, in clusters, like pepper
    // on wet paper.
    p.setPen(Qt::NoPen);
    for (int cluster = 0; cluster < 9; ++cluster) {
        const QPointF centre{r.Between(26.0, 110.0), r.Between(84.0, 146.0)};
        for (int i = 0; i < 18; ++i) {
            const double dx = r.Between(-7.0, 7.0) + r.Between(-7.0, 7.0);
            const QPointF spread{dx, r.Between(-6.0, 6.0) + r.Between(-6.0, 6.0)};
            const double radius = r.Between(0.5, 1.3);
            p.setBrush(QColor(60, 60, 60, 110));
            p.drawEllipse(centre + spread, radius + 0.8, radius + 0.8);
            p.setBrush(QColor(14, 14, 14));
            p.drawEllipse(centre + spread, radius, radius);
        }
    }
}

}
