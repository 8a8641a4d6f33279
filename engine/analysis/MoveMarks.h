// What a move of a game cost the side that played it, judged from the scores of the analysis'
// search before and after it, and the sign it earns in the record: "?!", "?", "??".
#pragma once

#include "Moves.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Analysis {

enum class TMark : uint8_t { None, Inaccuracy, Mistake, Blunder, MissedWin };
inline constexpr size_t MarkCount = 5;

// Losses from which a move is marked, in hundredths of a man, for the side that played it. A man
// given away for nothing, the usual end of a shot, is a blunder.
inline constexpr int32_t InaccuracyLoss = 30;
inline constexpr int32_t MistakeLoss = 60;
inline constexpr int32_t BlunderLoss = 90;
// Scores are compared clipped to five men, where one man more or less seldom changes the result. A
// win counts as the clip however far it is, and a loss as its negative: a longer way to a win, or a
// later loss, costs nothing.
inline constexpr int32_t ClippedScore = 500;

// A search score (WinScore less the plies for a win) as moves are compared by it.
int32_t ComparedScore(int32_t score);

struct TMoveVerdict {
    bool WhiteMoved = true;
    // Search scores from White's side: of the position after the move, and of the position before
    // it, the best move's.
    int32_t After = 0;
    int32_t Best = 0;
    // The better move, when the one played was not the search's best.
    std::optional<TMovePath> BestMove;
    // For the side that moved, in hundredths of a man, at least 0.
    int32_t Loss = 0;
    TMark Mark = TMark::None;
};

// The verdict on a move from the two scores (White's side); bestMove is empty when the move played
// was the best, and then it loses nothing.
TMoveVerdict JudgeMove(bool whiteMoved, int32_t best, int32_t after, const std::optional<TMovePath>& bestMove);

// "?!", "?" or "??" ("" for no mark); a missed win is "?", or "??" when it loses as much as a blunder.
std::string_view MarkSign(const TMoveVerdict& verdict);

// Per side: the moves judged, how many earned each mark, and the losses' sum.
struct TSideSummary {
    int32_t Moves = 0;
    std::array<int32_t, MarkCount> Marks{};
    int64_t TotalLoss = 0;
    double AverageLoss() const { return Moves > 0 ? static_cast<double>(TotalLoss) / Moves : 0.0; }
};

struct TGameSummary {
    TSideSummary White;
    TSideSummary Black;
};

// Over the moves that have a verdict.
TGameSummary Summarise(const std::vector<std::optional<TMoveVerdict>>& verdicts);

}  // namespace Analysis
