// The options of the "Анализ" menu, remembered between runs like the view options.
#pragma once

#include "analysis/Search.h"

#include <cstdint>

struct TAnalysisOptions {
    int64_t MasterTimeMs = 1000;  // how long the master thinks over a move
    bool Panel = false;           // the analysis panel shown
    int32_t SearchThreads = 0;    // the threads of the master's and the panel's searches; 0: one a core
    friend bool operator==(const TAnalysisOptions&, const TAnalysisOptions&) = default;
};

// The threads options asks for: its own count, or one for each of the machine's cores.
int32_t SearchThreadCount(const TAnalysisOptions& options);

// From the user's settings; options never saved keep their defaults.
TAnalysisOptions LoadAnalysisOptions();
void SaveAnalysisOptions(const TAnalysisOptions& options);

// How the window's searches play (the master, the hint, the analysis panel): with the endgame
// tables of the user's cache folder.
Analysis::TSearchOptions WindowSearchOptions();
