// The otoscope's view of a right ear in picture units: canal, drum and landmarks, for the conditions to paint over.
#pragma once

#include "seededrandom.h"

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

class QPainter;

// Colours of the healthy ear, and of what conditions add.
namespace OtoColours {
inline const QColor Skin{214, 150, 122};
inline const QColor SkinDeep{160, 92, 72};
inline const QColor Drum{196, 190, 188};
inline const QColor DrumRim{168, 160, 160};
inline const QColor Annulus{226, 216, 208};
inline const QColor Flaccida{196, 150, 138};
inline const QColor Malleus{238, 228, 200};
inline const QColor Chalk{250, 250, 246};
inline const QColor Mucosa{200, 70, 66};
inline const QColor Hole{70, 22, 20};
inline const QColor Pus{226, 206, 120};
inline const QColor Blood{150, 10, 14};
}

// The view looks into the right ear as an examiner sees it: the patient's
// face to the right, so the drum's anterior half is the right half. The
// handle of the malleus runs from the short process (upper right of the
// centre) down to the umbo at the middle; the cone of light points to five
// o'clock. A left ear is this picture mirrored.
class COtoScene {
public:
    static constexpr int kSize = 165; // picture units, one a pixel of the finished picture

    // Draws on a painter that maps picture units to its device.
    COtoScene(QPainter& painter, std::uint64_t seed);

    QPainter& Painter() { return m_painter; }
    CSeededRandom& Random() { return m_random; }

    // Geometry, in picture units.
    static QPointF Centre() { return {82.5, 82.5}; }
    static double FieldRadius() { return 80.0; }
    static QRectF DrumRect() { return {22.0, 28.0, 124.0, 116.0}; }
    static QPointF ShortProcess() { return {97.0, 42.0}; }
    static QPointF Umbo() { return {86.0, 88.0}; }
    QPainterPath Field() const;
    QPainterPath DrumPath() const;
    QPainterPath FlaccidaPath() const;
    // A point of the drum by its clock hour (12 up, 3 to the right) and its
    // distance from the umbo as a share of the way to the rim.
    static QPointF OnDrum(double hour, double share);

    // The healthy ear, part by part: Normal() paints them all in order.
    void Normal();
    void Canal(const QColor& skin, const QColor& deep);
    void Membrane(const QColor& centre, const QColor& rim);
    void Annulus(const QColor& colour);
    // The pars flaccida, and the folds that bound it unless a swollen drum hides them.
    void Flaccida(const QColor& colour, bool folds = true);
    // The long process of the incus behind the drum, as faint as alpha.
    void Incus(double alpha);
    // The handle from the short process; a share below 1 foreshortens it
    // (a retracted drum).
    void Malleus(const QColor& colour, double share = 1.0);
    void LightReflex(double strength);

    // A closed outline round the centre whose radius wanders by up to jitter
    // (a share of it) at each of the points.
    QPainterPath Lumpy(const QPointF& centre, double rx, double ry, int points, double jitter);
    // A soft ellipse: a radial gradient from its lit upper left to its edge colour.
    void Blob(const QPointF& centre, double rx, double ry, const QColor& inner, const QColor& outer);
    // A shiny spot where light from the otoscope comes back.
    void Glint(const QPointF& centre, double radius, double alpha);
    // Black outside the speculum, and the falling-off light at its edge.
    void Speculum();

private:
    QPainter& m_painter;
    CSeededRandom m_random;
};
