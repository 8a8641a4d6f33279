// Moves written in square numbers.
#include "NumberedMoves.h"

#include "Movers.h"

namespace {

// Quiet moves match nothing, so only another capture can make a capture's ends ambiguous.
bool SameEnds(const TMovePath& a, const TMovePath& b)
{
    return a.IsCapture() && b.IsCapture() && a.Start == b.Start && a.End() == b.End();
}

// Whether another of the listed moves is a capture with the same first and last squares.
bool EndsShared(const TMover& moves, int32_t index)
{
    const TMovePath& path = moves.Paths[static_cast<size_t>(index)];
    for (int32_t i = 0; i < moves.Count; ++i) {
        if (i != index && SameEnds(moves.Paths[static_cast<size_t>(i)], path))
            return true;
    }
    return false;
}

// With byEnds, a capture over 24, 15 and 6 becomes "24x6"; without it, "24x15x6".
std::string NumberedText(const TBoard& board, const TPdnNotation& notation, const TMovePath& path,
                         bool byEnds)
{
    const char joint = path.IsCapture() ? 'x' : '-';
    std::string text;
    for (int32_t i = 0; i < path.SquareCount(); ++i) {
        const bool named = i == 0 || i == path.SquareCount() - 1 || !byEnds;
        if (!named)
            continue;
        // The joint goes before a named square and not after it, so leaving out inner squares
        // doubles none.
        if (i > 0)
            text += joint;
        text += std::to_string(PdnSquareToNumber(board, notation.Numbering, path.Square(i)));
    }
    return text;
}

}  // namespace

const TPdnNotation* PlayersNumbering(const TGame& game)
{
    const TPdnVariant* variant = WrittenPdnVariant(game);
    return variant && variant->Notation.Numeric ? &variant->Notation : nullptr;
}

// position is taken by value because each move played replaces it with its result.
std::vector<std::string> NumberedMoveTexts(const TGame& game, const TPdnNotation& notation,
                                           TBoardState position, const std::vector<TMovePath>& line)
{
    // The mover needs a game it may change, so it gets a copy, declared first so that it outlives
    // the mover.
    TGame rules = game;
    rules.OnChange = nullptr;
    const auto moves = CreateMover(64, &rules);
    std::vector<std::string> texts;
    for (const TMovePath& path : line) {
        // Generation appends from Count on; without the reset, moves of earlier turns would stay
        // in the list and be matched or counted as sharing ends.
        moves->Count = 0;
        GenerateMoves(*moves, position, TMoveRequest::Texts);
        int32_t played = 0;
        while (played < moves->Count && !(moves->Paths[static_cast<size_t>(played)] == path))
            ++played;
        // The result is then shorter than line, and empty if the first move is already illegal.
        if (played == moves->Count)
            break;
        // This must come before the next generation, as EndsShared looks through the moves of the
        // position path is played from.
        const bool byEnds = notation.CaptureByEnds && !EndsShared(*moves, played);
        texts.push_back(NumberedText(*game.Board, notation, path, byEnds));
        // Paths and Positions run in parallel, so the index of the matched path also gives the
        // position after it.
        position = moves->Positions[static_cast<size_t>(played)];
    }
    return texts;
}

std::string NumberedMoveText(const TGame& game, const TPdnNotation& notation, const TBoardState& position,
                             const TMovePath& path)
{
    // Landing squares between the ends are left out only by such a notation, and only where no
    // other capture shares the ends.
    if (!notation.CaptureByEnds || !path.IsCapture() || path.SquareCount() <= 2)
        return NumberedText(*game.Board, notation, path, false);
    // A line of one move gives one text, or none if path is not legal in position, which becomes
    // an empty string.
    const std::vector<std::string> texts = NumberedMoveTexts(game, notation, position, {path});
    return texts.empty() ? std::string() : texts.front();
}
