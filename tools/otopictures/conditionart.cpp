/*
 * Looks up a painter by picture number in a table and finishes each picture with the speculum.
 */
#include "conditionart.h"

#include "otoscene.h"

#include <iterator>

namespace ConditionArt {

namespace {

using Painter = void (*)(COtoScene&);

// By picture number, as the condition lists number them.
constexpr Painter kPainters[] = {
    Normal,
    RedReflex,
    Exostosis,
    ForeignBody,
    OtitisExterna,
    KeratosisObturans,
    Otomycosis,
    AcuteOtitisMedia,
    SerousOtitisMedia,
    TympanostomyTube,
    CentralPerforation,
    HealedPerforation,
    ChronicSuppurative,
    Tympanosclerosis,
    OssicularSclerosis,
    AdhesiveOtitisMedia,
    TraumaticPerforation,
    Cholesteatoma,
};
// Catches a missing or extra entry at build time, but not two entries swapped.
static_assert(std::size(kPainters) == kCount);

}

void Paint(int picture, COtoScene& scene)
{
    if (picture >= 0 && picture < kCount)
        kPainters[picture](scene);
    // Drawn last, even for a number out of range, which gets no painter.
    scene.Speculum();
}

void Normal(COtoScene& s)
{
    s.Normal();
}

}
