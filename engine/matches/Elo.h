// A match's result as a score and an Elo difference with its 95 % interval.
#pragma once

#include <cstdint>

namespace Analysis {

struct TMatchScore {
    int32_t Wins = 0;
    int32_t Draws = 0;
    int32_t Losses = 0;

    int32_t Games() const { return Wins + Draws + Losses; }
    // Wins plus half the draws, as a fraction of the games; 0.5 with no games.
    double Score() const;
};

struct TEloEstimate {
    double Difference = 0;
    double Low = 0;
    double High = 0;
};

// The Elo difference of the score, with the interval of two standard errors (1.96) of the mean
// score per game. A score of 0 or 1 maps to the finite bound of MaxElo.
TEloEstimate EstimateElo(const TMatchScore& score);

inline constexpr double MaxElo = 1000;

}  // namespace Analysis
