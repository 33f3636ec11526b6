#include "otoscene.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

QColor WithAlpha(QColor colour, double alpha)
{
    colour.setAlphaF(float(alpha));
    return colour;
}

}

COtoScene::COtoScene(QPainter& painter, std::uint64_t seed)
    : m_painter(painter)
    , m_random(seed)
{
    m_painter.setRenderHint(QPainter::Antialiasing, true);
}

QPainterPath COtoScene::Field() const
{
    QPainterPath path;
    path.addEllipse(Centre(), FieldRadius(), FieldRadius());
    return path;
}

QPainterPath COtoScene::DrumPath() const
{
    QPainterPath path;
    path.addEllipse(DrumRect());
    return path;
}

QPainterPath COtoScene::FlaccidaPath() const
{
    // The slack part above the short process, between the two malleolar folds.
    const QPointF sp = ShortProcess();
    QPainterPath cap;
    cap.moveTo(OnDrum(10.9, 1.0));
    cap.quadTo(QPointF(70.0, 42.0), sp);
    cap.quadTo(QPointF(108.0, 40.0), OnDrum(1.15, 1.0));
    cap.lineTo(OnDrum(1.15, 1.0) + QPointF(0.0, -20.0));
    cap.lineTo(OnDrum(10.9, 1.0) + QPointF(0.0, -20.0));
    cap.closeSubpath();
    return cap.intersected(DrumPath());
}

QPointF COtoScene::OnDrum(double hour, double share)
{
    const double angle = (hour / 12.0) * 2.0 * kPi;
    const QRectF drum = DrumRect();
    const QPointF umbo = Umbo();
    // Distances to the rim from the umbo along the hour, on the drum's ellipse.
    const double dx = std::sin(angle);
    const double dy = -std::cos(angle);
    const double rx = drum.width() / 2.0;
    const double ry = drum.height() / 2.0;
    const QPointF c = drum.center();
    // Solve |umbo + t d - c| on the ellipse for t > 0.
    const double ox = umbo.x() - c.x();
    const double oy = umbo.y() - c.y();
    const double a = dx * dx / (rx * rx) + dy * dy / (ry * ry);
    const double b = 2.0 * (ox * dx / (rx * rx) + oy * dy / (ry * ry));
    const double k = ox * ox / (rx * rx) + oy * oy / (ry * ry) - 1.0;
    const double t = (-b + std::sqrt(b * b - 4.0 * a * k)) / (2.0 * a);
    return umbo + QPointF(dx, dy) * (t * share);
}

void COtoScene::Normal()
{
    Canal(OtoColours::Skin, OtoColours::SkinDeep);
    Membrane(OtoColours::Drum, OtoColours::DrumRim);
    Flaccida(OtoColours::Flaccida);
    Annulus(OtoColours::Annulus);
    Incus(0.3);
    Malleus(OtoColours::Malleus);
    LightReflex(1.0);
}

void COtoScene::Canal(const QColor& skin, const QColor& deep)
{
    QRadialGradient gradient(Centre(), FieldRadius());
    gradient.setColorAt(0.0, deep);
    gradient.setColorAt(0.55, skin);
    gradient.setColorAt(0.85, skin.lighter(108));
    gradient.setColorAt(1.0, skin.darker(125));
    m_painter.fillPath(Field(), gradient);
}

void COtoScene::Membrane(const QColor& centre, const QColor& rim)
{
    const QRectF drum = DrumRect();
    // A shadow where the canal wall meets the drum gives the drum its depth.
    m_painter.fillPath(DrumPath().translated(0.0, 2.5), QColor(90, 45, 35, 110));
    QRadialGradient gradient(Umbo(), drum.width() * 0.58, Umbo() + QPointF(-10.0, -12.0));
    gradient.setColorAt(0.0, centre.lighter(106));
    gradient.setColorAt(0.7, centre);
    gradient.setColorAt(1.0, rim);
    m_painter.fillPath(DrumPath(), gradient);
    // The drum is translucent: the promontory behind it tints the part
    // behind and below the umbo.
    QRadialGradient promontory(QPointF(68.0, 100.0), 30.0);
    promontory.setColorAt(0.0, QColor(214, 150, 140, 70));
    promontory.setColorAt(1.0, QColor(214, 150, 140, 0));
    m_painter.fillPath(DrumPath(), promontory);
}

void COtoScene::Annulus(const QColor& colour)
{
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(WithAlpha(colour, 0.85), 2.6));
    // The annulus is absent at the top, where the pars flaccida begins.
    m_painter.drawArc(DrumRect().adjusted(1.3, 1.3, -1.3, -1.3), 110 * 16, 320 * 16);
}

void COtoScene::Flaccida(const QColor& colour, bool folds)
{
    m_painter.fillPath(FlaccidaPath(), WithAlpha(colour, 0.9));
    if (!folds)
        return;
    // The malleolar folds run from the short process up to the ends of the annulus.
    m_painter.setPen(QPen(WithAlpha(OtoColours::Annulus, 0.75), 1.1));
    m_painter.setBrush(Qt::NoBrush);
    const QPointF sp = ShortProcess();
    QPainterPath fold;
    fold.moveTo(OnDrum(10.9, 1.0));
    fold.quadTo(QPointF(70.0, 42.0), sp + QPointF(-3.0, 0.0)); // posterior
    fold.moveTo(sp + QPointF(3.0, 0.0));
    fold.quadTo(QPointF(108.0, 40.0), OnDrum(1.15, 1.0)); // anterior
    m_painter.drawPath(fold);
}

void COtoScene::Incus(double alpha)
{
    QPainterPath incus;
    incus.moveTo(72.0, 42.0);
    incus.cubicTo(70.0, 50.0, 67.0, 58.0, 63.0, 65.0);
    m_painter.setBrush(Qt::NoBrush);
    m_painter.setPen(QPen(QColor(235, 215, 170, int(255 * alpha)), 4.0, Qt::SolidLine, Qt::RoundCap));
    m_painter.drawPath(incus);
    // The stapes head at the long process's end.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QColor(235, 215, 170, int(200 * alpha)));
    m_painter.drawEllipse(QPointF(61.0, 68.0), 3.0, 2.5);
}

void COtoScene::Malleus(const QColor& colour, double share)
{
    const QPointF top = ShortProcess();
    const QPointF end = top + (Umbo() - top) * share;
    QPainterPath handle;
    const QPointF across(3.2, 0.6);
    handle.moveTo(top - across);
    handle.lineTo(end - across * 0.55);
    handle.quadTo(end + QPointF(0.0, 2.6), end + across * 0.55);
    handle.lineTo(top + across);
    handle.closeSubpath();
    m_painter.fillPath(handle, colour);
    m_painter.setPen(QPen(colour.darker(125), 0.8));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(handle);
    // The short process stands out as a small white knob.
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(colour.lighter(108));
    m_painter.drawEllipse(top, 4.6, 4.0);
    Glint(top + QPointF(-1.2, -1.2), 1.8, 0.8);
}

void COtoScene::LightReflex(double strength)
{
    // A bright wedge from just below the umbo to near the rim at five o'clock.
    const QPointF apex = OnDrum(5.0, 0.12);
    QPainterPath cone;
    cone.moveTo(apex);
    cone.lineTo(OnDrum(4.55, 0.86));
    cone.quadTo(OnDrum(5.0, 0.93), OnDrum(5.45, 0.86));
    cone.closeSubpath();
    QRadialGradient gradient(apex, 45.0);
    gradient.setColorAt(0.0, QColor(255, 255, 255, int(235 * strength)));
    gradient.setColorAt(1.0, QColor(255, 255, 250, int(150 * strength)));
    // A soft halo round the cone, then the cone itself.
    m_painter.setPen(QPen(QColor(255, 255, 255, int(60 * strength)), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawPath(cone);
    m_painter.fillPath(cone, gradient);
}

QPainterPath COtoScene::Lumpy(const QPointF& centre, double rx, double ry, int points, double jitter)
{
    std::vector<QPointF> rim;
    for (int i = 0; i < points; ++i) {
        const double angle = 2.0 * kPi * i / points;
        const double wander = 1.0 + m_random.Between(-jitter, jitter);
        rim.push_back(centre + QPointF(std::cos(angle) * rx, std::sin(angle) * ry) * wander);
    }
    // Smooth: curves through the midpoints, bent by the rim points.
    QPainterPath path;
    path.moveTo((rim.back() + rim.front()) / 2.0);
    for (int i = 0; i < points; ++i)
        path.quadTo(rim[i], (rim[i] + rim[(i + 1) % points]) / 2.0);
    path.closeSubpath();
    return path;
}

void COtoScene::Blob(const QPointF& centre, double rx, double ry, const QColor& inner, const QColor& outer)
{
    QRadialGradient gradient(centre, std::max(rx, ry), centre + QPointF(-rx * 0.3, -ry * 0.35));
    gradient.setColorAt(0.0, inner);
    gradient.setColorAt(1.0, outer);
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(gradient);
    m_painter.drawEllipse(centre, rx, ry);
}

void COtoScene::Glint(const QPointF& centre, double radius, double alpha)
{
    QRadialGradient gradient(centre, radius);
    gradient.setColorAt(0.0, QColor(255, 255, 255, int(255 * alpha)));
    gradient.setColorAt(1.0, QColor(255, 255, 255, 0));
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(gradient);
    m_painter.drawEllipse(centre, radius, radius);
}

void COtoScene::Speculum()
{
    // The light falls off towards the speculum's edge, then there is nothing.
    QRadialGradient edge(Centre(), FieldRadius());
    edge.setColorAt(0.0, QColor(0, 0, 0, 0));
    edge.setColorAt(0.82, QColor(0, 0, 0, 0));
    edge.setColorAt(1.0, QColor(0, 0, 0, 150));
    m_painter.fillPath(Field(), edge);
    QPainterPath outside;
    outside.addRect(QRectF(0.0, 0.0, kSize, kSize));
    outside = outside.subtracted(Field());
    m_painter.fillPath(outside, Qt::black);
}
