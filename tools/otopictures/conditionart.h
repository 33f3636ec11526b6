// The eighteen otoscopy pictures: what each condition paints over the view of a right ear.
#pragma once

class COtoScene;

namespace ConditionArt {

inline constexpr int kCount = 18;

// Paints picture number n (0, the normal drum, … 17) on the scene.
void Paint(int picture, COtoScene& scene);

// The painters, by where the condition lies: the ear canal, the drum, the
// middle ear seen through or behind the drum.
void Normal(COtoScene& s);
void RedReflex(COtoScene& s);
void Exostosis(COtoScene& s);
void ForeignBody(COtoScene& s);
void OtitisExterna(COtoScene& s);
void KeratosisObturans(COtoScene& s);
void Otomycosis(COtoScene& s);
void AcuteOtitisMedia(COtoScene& s);
void SerousOtitisMedia(COtoScene& s);
void TympanostomyTube(COtoScene& s);
void CentralPerforation(COtoScene& s);
void HealedPerforation(COtoScene& s);
void ChronicSuppurative(COtoScene& s);
void Tympanosclerosis(COtoScene& s);
void OssicularSclerosis(COtoScene& s);
void AdhesiveOtitisMedia(COtoScene& s);
void TraumaticPerforation(COtoScene& s);
void Cholesteatoma(COtoScene& s);

}
