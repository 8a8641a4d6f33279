// The options of the "Анализ" menu, remembered between runs like the view options.
#pragma once

#include <cstdint>

struct TAnalysisOptions {
    int64_t MasterTimeMs = 1000;  // how long the master thinks over a move
    bool Panel = false;           // the analysis panel shown
    friend bool operator==(const TAnalysisOptions&, const TAnalysisOptions&) = default;
};

// From the user's settings; options never saved keep their defaults.
TAnalysisOptions LoadAnalysisOptions();
void SaveAnalysisOptions(const TAnalysisOptions& options);
