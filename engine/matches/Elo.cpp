// A match's score turned into an Elo difference and its interval.
#include "Elo.h"

#include <algorithm>
#include <cmath>

namespace Analysis {

namespace {

// + 0.0: an even score is +0, not -0.
double EloOf(double score)
{
    if (score <= 0)
        return -MaxElo;
    if (score >= 1)
        return MaxElo;
    return std::clamp(-400.0 * std::log10(1.0 / score - 1.0), -MaxElo, MaxElo) + 0.0;
}

}  // namespace

double TMatchScore::Score() const
{
    const int32_t games = Games();
    return games == 0 ? 0.5 : (Wins + 0.5 * Draws) / games;
}

TEloEstimate EstimateElo(const TMatchScore& score)
{
    const double mean = score.Score();
    const double games = std::max(score.Games(), 1);
    const auto square = [&](double result) { return (result - mean) * (result - mean); };
    const double variance = (score.Wins * square(1.0) + score.Draws * square(0.5) + score.Losses * square(0.0)) / games;
    const double margin = 1.96 * std::sqrt(variance / games);
    return {EloOf(mean), EloOf(mean - margin), EloOf(mean + margin)};
}

}  // namespace Analysis
