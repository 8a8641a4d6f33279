// The commands of zorvin-cli. Each takes its options (selection included) and returns the exit status.
#pragma once

#include "Options.h"

struct TCommand {
    const char* Name;
    const char* Usage;    // the arguments after the name
    const char* Summary;  // one line
    int (*Run)(TOptions& options);
};

int RunMoves(TOptions& options);
int RunPerft(TOptions& options);
int RunSearch(TOptions& options);
int RunAnalyse(TOptions& options);
int RunMatch(TOptions& options);
int RunWeights(TOptions& options);
int RunSelfPlay(TOptions& options);
int RunPdn(TOptions& options);
int RunAnnotate(TOptions& options);
int RunTables(TOptions& options);
