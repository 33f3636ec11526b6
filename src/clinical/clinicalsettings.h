// The choices the clinical summary leaves to the clinic: which averages to show and the limits of the type of loss.
#pragma once

#include <QString>

#include <vector>

class QSettings;

namespace Clinical {

struct ClinicalSettings {
    // The averages shown for each ear, each a list of frequencies in Hz: by
    // default 500/1000/2000, 500/1000/2000/4000, 500/1000/2000/3000 and the
    // occupational high-frequency set 2000/3000/4000.
    std::vector<std::vector<int>> averageSets = {
        {500, 1000, 2000}, {500, 1000, 2000, 4000}, {500, 1000, 2000, 3000}, {2000, 3000, 4000}};
    // The frequencies at which air and bone conduction decide the type of loss.
    std::vector<int> typeFrequencies = {500, 1000, 2000, 4000};
    // An air-conduction threshold below this, dB HL, is normal.
    double normalAirLimit = 20;
    // An air-bone gap of this many dB or more counts as a conductive component.
    double gapLimit = 15;
    // A bone-conduction threshold below this, dB HL, is normal.
    double normalBoneLimit = 20;
    // This many conductive components or more make the loss conductive or mixed.
    int conductiveFrequencies = 2;

    friend bool operator==(const ClinicalSettings&, const ClinicalSettings&) = default;

    // The settings kept under the group "Clinical summary"; a key that is
    // missing or does not read keeps its default.
    static ClinicalSettings Load(QSettings& settings);

    // The sets as the settings keep them, "500 1000 2000; 2000 3000 4000";
    // false, with the sets unchanged, when the text holds anything but
    // positive whole numbers.
    static bool ReadSets(const QString& text, std::vector<std::vector<int>>& sets);
};

}
