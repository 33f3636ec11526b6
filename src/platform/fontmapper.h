// Resolves the faces the drawing code names to installed fonts with Windows-like cell metrics.
#pragma once

#include "platform/gdi.h"

#include <QFont>
#include <QString>

// Cell metrics of a resolved font in device pixels, as the drawing code
// expects them: the cell is ascent + descent high, and a line advances by the
// cell height plus the external leading.
struct CellMetrics {
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;

    int cellHeight() const { return ascent + descent; }
};

class FontMapper {
public:
    // Makes the fonts that fontconfig does not find by itself (wine's Tahoma)
    // known to Qt. Needs a QGuiApplication; safe to call more than once.
    static void RegisterFonts();

    // The installed family that stands for a requested face.
    static QString FamilyFor(const QString& face);

    // True for faces whose 8-bit codes draw their own character set ("Symbol").
    static bool IsSymbolFace(const QString& face);

    // The text as it must be drawn with the resolved family.
    static QString TextFor(const FontSpec& request, const QString& text);

    // A font for the request on a device of the given vertical resolution
    // (dots per inch). Logical units are twips when twips is true, pixels otherwise.
    static QFont Resolve(const FontSpec& request, int dpiY, bool twips);

    static CellMetrics Metrics(const QFont& font);
};
