// How one ear's thresholds moved between two examinations, frequency by frequency: later minus earlier.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class CPTA2;

struct ThresholdShift {
    // A shift of this many dB or more, either way, is marked.
    static constexpr int kMarked = 10;

    int frequency = 0;          // the page's frequency index
    std::optional<int> earlier; // the first series' level, when measured
    std::optional<int> later;
    bool earlierNoResponse = false; // no response at the level tested
    bool laterNoResponse = false;
    // Later minus earlier, when both are measured responses: a level with no
    // response only says the threshold lies beyond it, not by how much.
    std::optional<int> shift;
    bool marked = false;

    // "+15", "-10", "0"; "NR" when one of them had no response; empty when one was not measured.
    QString Text() const;
    // A level as the table shows it: the number, "NR" added for no response.
    static QString LevelText(const std::optional<int>& level, bool noResponse);
};

// The frequencies from 125 to 8000 Hz (the page's indexes 0 to 10) of one ear.
std::vector<ThresholdShift> ThresholdShifts(const CPTA2& earlier, const CPTA2& later, bool bRightEar);
