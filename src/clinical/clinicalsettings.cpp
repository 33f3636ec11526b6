/*
 * Reads the clinic's choices from the settings store and lets only plausible values replace the
 * defaults. Load starts from a default-built object and puts each stored value through a reader
 * that checks it; a value that fails leaves its default in place, without an error. Lists are
 * parsed into temporaries, so a half-read one never reaches the result.
 */
#include "clinical/clinicalsettings.h"

#include <QSettings>

namespace Clinical {
namespace {

constexpr char kGroup[] = "Clinical summary";
constexpr char kAverages[] = "Averages";
constexpr char kTypeFrequencies[] = "TypeOfLossFrequencies";
constexpr char kGapLimit[] = "AirBoneGapLimit";
constexpr char kNormalAir[] = "NormalAirLimit";
constexpr char kNormalBone[] = "NormalBoneLimit";
constexpr char kConductiveFrequencies[] = "ConductiveFrequencies";
// Limits outside this many dB are typing mistakes, not clinical choices.
constexpr double kLargestLimit = 120;

// On failure the list may be left half filled, so callers pass a temporary. A positive frequency
// the audiogram lacks passes here and later counts as a missing threshold.
bool ReadList(const QString& text, std::vector<int>& frequencies)
{
    frequencies.clear();
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int hz = word.toInt(&ok);
        if (!ok || hz <= 0)
            return false;
        frequencies.push_back(hz);
    }
    // An empty list is refused because TypeOf would find no loss in it and call the ear normal.
    return !frequencies.empty();
}

void ReadLimit(QSettings& settings, const char* key, double& limit)
{
    bool ok = false;
    const double value = settings.value(QLatin1String(key)).toDouble(&ok);
    // NaN fails both comparisons, so it keeps the default too.
    if (ok && value >= 0 && value <= kLargestLimit)
        limit = value;
}

void ReadCount(QSettings& settings, const char* key, int& count)
{
    bool ok = false;
    const int value = settings.value(QLatin1String(key)).toInt(&ok);
    // Zero is refused because TypeOfComponents would then find a loss without any conductive
    // component to be conductive.
    if (ok && value >= 1 && value <= 11)
        count = value;
}

}

bool ClinicalSettings::ReadSets(const QString& text, std::vector<std::vector<int>>& sets)
{
    std::vector<std::vector<int>> read;
    for (const QString& part : text.split(u';', Qt::SkipEmptyParts)) {
        std::vector<int> set;
        // "500;;1000" gives two sets, but "500; ;1000" fails here, since the part holding only a
        // space has no number.
        if (!ReadList(part, set))
            return false;
        read.push_back(set);
    }
    if (read.empty())
        return false;
    sets = read;
    return true;
}

ClinicalSettings ClinicalSettings::Load(QSettings& settings)
{
    ClinicalSettings loaded;
    settings.beginGroup(QLatin1String(kGroup));
    ReadSets(settings.value(QLatin1String(kAverages)).toString(), loaded.averageSets);
    std::vector<int> type;
    if (ReadList(settings.value(QLatin1String(kTypeFrequencies)).toString(), type))
        loaded.typeFrequencies = type;
    ReadLimit(settings, kGapLimit, loaded.gapLimit);
    ReadLimit(settings, kNormalAir, loaded.normalAirLimit);
    ReadLimit(settings, kNormalBone, loaded.normalBoneLimit);
    ReadCount(settings, kConductiveFrequencies, loaded.conductiveFrequencies);
    settings.endGroup();
    return loaded;
}

}
