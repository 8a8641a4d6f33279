// Judging a move by what it lost, and counting the marks of a game.
#include "MoveMarks.h"

#include "Search.h"

#include <algorithm>

namespace Analysis {

namespace {

// Scores here are from the mover's side: a value from PliesToEnd marks a decided game, and the
// sign tells for whom.
bool IsWin(int32_t score)
{
    return score > 0 && PliesToEnd(score).has_value();
}

bool IsLoss(int32_t score)
{
    return score < 0 && PliesToEnd(score).has_value();
}

TMark MarkByLoss(int32_t loss)
{
    // Tested from the highest threshold down, so the first match is the gravest: 75 fails 90,
    // passes 60 and is a Mistake.
    if (loss >= BlunderLoss)
        return TMark::Blunder;
    if (loss >= MistakeLoss)
        return TMark::Mistake;
    if (loss >= InaccuracyLoss)
        return TMark::Inaccuracy;
    return TMark::None;
}

}  // namespace

int32_t ComparedScore(int32_t score)
{
    // A decided score becomes the clip itself, so trading a win for a plain 700 compares 500 with
    // 500 and costs nothing.
    if (PliesToEnd(score))
        return score > 0 ? ClippedScore : -ClippedScore;
    return std::clamp(score, -ClippedScore, ClippedScore);
}

TMoveVerdict JudgeMove(bool whiteMoved, int32_t best, int32_t after, const std::optional<TMovePath>& bestMove)
{
    TMoveVerdict verdict;
    verdict.WhiteMoved = whiteMoved;
    verdict.After = after;
    verdict.Best = best;
    verdict.BestMove = bestMove;
    // Loss stays 0 and Mark None here, even if the two scores differ.
    if (!bestMove)
        return verdict;
    // From the mover's side.
    const int32_t before = whiteMoved ? best : -best;
    const int32_t now = whiteMoved ? after : -after;
    // Black moving from -120 to -40 gives 120 - 40 = 80. The floor covers a move that scores
    // better than the search's best.
    verdict.Loss = std::max(0, ComparedScore(before) - ComparedScore(now));
    verdict.Mark = MarkByLoss(verdict.Loss);
    // A won game let go, into anything but a loss (a blunder by its loss).
    if (IsWin(before) && !IsWin(now) && !IsLoss(now) && verdict.Loss >= MistakeLoss)
        verdict.Mark = TMark::MissedWin;
    return verdict;
}

std::string_view MarkSign(const TMoveVerdict& verdict)
{
    switch (verdict.Mark) {
    case TMark::None:
        return "";
    case TMark::Inaccuracy:
        return "?!";
    case TMark::Mistake:
        return "?";
    case TMark::Blunder:
        return "??";
    case TMark::MissedWin:
        return verdict.Loss >= BlunderLoss ? "??" : "?";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

TGameSummary Summarise(const std::vector<std::optional<TMoveVerdict>>& verdicts)
{
    TGameSummary summary;
    for (const std::optional<TMoveVerdict>& verdict : verdicts) {
        // Skipped moves stay out of Moves, so they don't dilute AverageLoss.
        if (!verdict)
            continue;
        TSideSummary& side = verdict->WhiteMoved ? summary.White : summary.Black;
        ++side.Moves;
        // The enumerator is the index, so MarkCount must cover every TMark; None is counted too.
        ++side.Marks[static_cast<size_t>(verdict->Mark)];
        side.TotalLoss += verdict->Loss;
    }
    return summary;
}

}  // namespace Analysis
