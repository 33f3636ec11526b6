#include "platform/fontmapper.h"
#include "platform/symbolcharset.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QRawFont>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

struct FaceRule {
    const char* face;
    const char* substitutes[3];
};

// First installed family wins. A face installed under its own name (on a
// Windows machine) is used as it is, except "Symbol", whose characters are
// mapped to Unicode and drawn with a face that has them.
constexpr FaceRule kFaceRules[] = {
    {"Arial", {"Liberation Sans", "Arimo", nullptr}},
    {"Times New Roman", {"Liberation Serif", "Tinos", nullptr}},
    {"Courier New", {"Liberation Mono", "Cousine", nullptr}},
    {"Tahoma", {"Tahoma", "DejaVu Sans", "Liberation Sans"}},
    {"MS Sans Serif", {"Tahoma", "Liberation Sans", nullptr}},
    {"Symbol", {"DejaVu Sans", "Segoe UI Symbol", "FreeSerif"}},
};

// Font files that fontconfig does not see by itself. Only wine's Tahoma is
// taken from its folder: its "Symbol" and "MS Sans Serif" files are bitmap
// faces or map the high codes wrongly.
constexpr const char* kFontFiles[] = {
    "/usr/share/wine/fonts/tahoma.ttf",
    "/usr/share/wine/fonts/tahomabd.ttf",
};

const FaceRule* RuleFor(const QString& face)
{
    for (const FaceRule& rule : kFaceRules) {
        if (face.compare(QLatin1String(rule.face), Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

struct WindowsMetrics {
    int unitsPerEm = 0;
    int winAscent = 0;
    int winDescent = 0;
    int lineGap = 0;    // hhea line gap
    int hheaHeight = 0; // hhea ascender - descender
};

quint16 U16(const QByteArray& table, int offset)
{
    return qFromBigEndian<quint16>(table.constData() + offset);
}

qint16 S16(const QByteArray& table, int offset)
{
    return qFromBigEndian<qint16>(table.constData() + offset);
}

// The OS/2 and hhea figures that Windows builds its text metrics from.
bool ReadFontTables(const QFont& font, WindowsMetrics& m)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray head = raw.fontTable("head");
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray hhea = raw.fontTable("hhea");
    if (head.size() < 20 || os2.size() < 78 || hhea.size() < 10)
        return false;
    m.unitsPerEm = U16(head, 18);
    m.winAscent = U16(os2, 74);
    m.winDescent = U16(os2, 76);
    m.hheaHeight = S16(hhea, 4) - S16(hhea, 6);
    m.lineGap = S16(hhea, 8);
    return m.unitsPerEm > 0 && m.winAscent + m.winDescent > 0;
}

struct MetricsEntry {
    bool found = false;
    WindowsMetrics metrics;
};

// What every text drawn asks again: the installed family standing for a face
// (a fontconfig search each time) and the face's figures (its font tables).
// Both change only when fonts are registered.
struct FontCaches {
    QHash<QString, QString> families;
    QHash<QString, MetricsEntry> metrics;
};

FontCaches& Caches()
{
    static FontCaches caches;
    return caches;
}

// The figures are in font units, the same at every size: each face is read once.
bool ReadWindowsMetrics(const QFont& font, WindowsMetrics& m)
{
    QHash<QString, MetricsEntry>& cache = Caches().metrics;
    const QString key = font.family() + QChar(u'|') + QString::number(font.weight()) + (font.italic() ? u'i' : u'r');
    auto it = cache.constFind(key);
    if (it == cache.constEnd()) {
        MetricsEntry entry;
        entry.found = ReadFontTables(font, entry.metrics);
        it = cache.insert(key, entry);
    }
    m = it->metrics;
    return it->found;
}

QString LookUpFamily(const QString& face)
{
    const FaceRule* rule = RuleFor(face);
    if (!rule)
        return face;
    if (!FontMapper::IsSymbolFace(face) && QFontDatabase::hasFamily(face))
        return face;
    for (const char* substitute : rule->substitutes) {
        if (substitute && QFontDatabase::hasFamily(QString::fromLatin1(substitute)))
            return QString::fromLatin1(substitute);
    }
    return QString::fromLatin1(rule->substitutes[0]);
}

int Scale(int value, int pixelSize, int unitsPerEm)
{
    return int(std::lround(double(value) * pixelSize / unitsPerEm));
}

}

void FontMapper::RegisterFonts()
{
    static bool done = false;
    if (done || !QGuiApplication::instance())
        return;
    done = true;
    for (const char* file : kFontFiles) {
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
    Caches() = FontCaches();
}

QString FontMapper::FamilyFor(const QString& face)
{
    QHash<QString, QString>& cache = Caches().families;
    auto it = cache.constFind(face);
    if (it == cache.constEnd())
        it = cache.insert(face, LookUpFamily(face));
    return *it;
}

bool FontMapper::IsSymbolFace(const QString& face)
{
    return face.compare(QLatin1String("Symbol"), Qt::CaseInsensitive) == 0;
}

QString FontMapper::TextFor(const FontSpec& request, const QString& text)
{
    return IsSymbolFace(request.face) ? SymbolCharset::ToUnicode(text) : text;
}

QFont FontMapper::Resolve(const FontSpec& request, int dpiY, bool twips)
{
    QFont font(FamilyFor(request.face));
    font.setKerning(false);
    font.setWeight(QFont::Weight(qBound(1, request.weight > 0 ? request.weight : 400, 1000)));
    font.setItalic(request.italic);
    font.setUnderline(request.underline);
    font.setStyleStrategy(QFont::PreferOutline);

    // Logical height to device pixels, rounded as the drawing code expects.
    const auto toPixels = [&](int logical) {
        return twips ? int(std::lround(double(logical) * dpiY / 1440.0)) : logical;
    };
    int pixels = toPixels(std::abs(request.height));
    if (request.height == 0)
        pixels = int(std::lround(12.0 * dpiY / 72.0));
    pixels = std::max(pixels, 1);

    if (request.height > 0) {
        // A cell height: the em follows from the face's Windows ascent + descent.
        font.setPixelSize(100);
        WindowsMetrics m;
        if (ReadWindowsMetrics(font, m))
            pixels = std::max(1, int(std::lround(double(pixels) * m.unitsPerEm / (m.winAscent + m.winDescent))));
    }
    font.setPixelSize(pixels);
    return font;
}

CellMetrics FontMapper::Metrics(const QFont& font)
{
    CellMetrics cell;
    WindowsMetrics m;
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    if (ReadWindowsMetrics(font, m)) {
        cell.ascent = Scale(m.winAscent, pixels, m.unitsPerEm);
        cell.descent = Scale(m.winDescent, pixels, m.unitsPerEm);
        const int gap = m.lineGap - ((m.winAscent + m.winDescent) - m.hheaHeight);
        cell.externalLeading = std::max(0, Scale(gap, pixels, m.unitsPerEm));
        return cell;
    }
    const QFontMetrics fm(font);
    cell.ascent = fm.ascent();
    cell.descent = fm.descent();
    cell.externalLeading = std::max(0, fm.leading());
    return cell;
}
