/*
 * Links each condition to its picture number, and that number and an ear to a bitmap's file name.
 * Going the other way, a stored path is reduced to its last component, checked against the known
 * name pattern and only then looked up in the working directory.
 */
#include "pages/otopictures.h"

#include "pages/picturefiles.h"

#include <QRegularExpression>

namespace {

constexpr OtoCondition kConditions[] = {
    {"Normal tympanic membrane", 0},
    {"Red reflex", 1},
    {"Exostosis", 2},
    {"Foreign body", 3},
    {"Acute otitis externa", 4},
    {"Keratosis obturans", 5},
    {"Otomycosis", 6},
    {"Acute otitis media", 7},
    {"Serous otitis media", 8},
    {"Tympanostomy tube", 9},
    {"Central perforation of the TM", 10},
    {"Healed central perforation", 11},
    {"Chronic suppurative otitis media", 12},
    {"Tympanosclerosis", 13},
    {"Tympanosclerosis involving the ossicles", 14},
    {"Adhesive (atrophic) otitis media", 15},
    {"Traumatic perforation", 16},
    {"Cholesteatoma", 17},
};
static_assert(std::size(kConditions) == OtoPictures::kCount);

QString LastComponent(const QString& path)
{
    // Both separators count, whatever the platform. With neither present the result is -1, and
    // mid(0) returns the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

}

namespace OtoPictures {

std::span<const OtoCondition> Conditions()
{
    return kConditions;
}

int PictureOf(const QString& condition)
{
    for (const OtoCondition& c : kConditions) {
        if (condition == QLatin1String(c.name))
            return c.picture;
    }
    return -1;
}

QString FileName(int picture, Ear ear)
{
    // The capital R matters where file names are case-sensitive.
    if (ear == Ear::Right)
        return picture == 1 ? QStringLiteral("/1Right.bmp") : QStringLiteral("/%1right.bmp").arg(picture);
    return QStringLiteral("/%1left.bmp").arg(picture);
}

QString StoredPath(const QString& workDir, int picture, Ear ear)
{
    return workDir + FileName(picture, ear);
}

bool IsPictureName(const QString& storedPath)
{
    // The first group takes 0 to 17 without leading zeros: "1" may be followed by 0 to 7, so
    // "17left.bmp" matches, while "18left.bmp" and "07left.bmp" do not.
    static const QRegularExpression pattern(QStringLiteral("^(0|1[0-7]?|[2-9])(right|left)\\.bmp$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(LastComponent(storedPath)).hasMatch();
}

QString FindFile(const QString& workDir, const QString& storedPath)
{
    if (!IsPictureName(storedPath))
        return {};
    // Passes on the bare name, so the stored folder has no part in the search.
    return PictureFiles::Find(workDir, LastComponent(storedPath));
}

}
