// Running a move finder with a writer: with the set width the board needs and, for the rule sets
// of the standard games, with the switches fixed at compile time.
#pragma once

#include "MoveFinder.h"
#include "RuleSwitches.h"

#include <cstdint>
#include <type_traits>

// TWriter<TSet, TSwitches> is the writer's type for a set width and switches; it is made from
// args.
template <typename TSet, typename TSwitches, template <typename, typename> class TWriter, typename... Args>
void RunFinder(TMover& mover, const TGame& game, const TBoardState& scratch, bool white, Args... args)
{
    TWriter<TSet, TSwitches> writer(args...);
    TMoveFinder<TSet, TSwitches, TWriter<TSet, TSwitches>> finder(mover, game, scratch, writer);
    if (white)
        finder.template Moves<true>();
    else
        finder.template Moves<false>();
}

// FixRules: compiled for the standard games' rule sets too (on boards of 64-bit sets); for
// requests asked for too rarely to be worth it, not.
template <template <typename, typename> class TWriter, bool FixRules, typename... Args>
void FindMoves(TMover& mover, const TGame& game, const TBoardState& scratch, bool white, Args... args)
{
    WithSquareSet(*game.Board, [&](auto set) {
        using TSet = decltype(set);
        if constexpr (FixRules && std::is_same_v<TSet, uint64_t>) {
            using namespace FixedRules;
            switch (SwitchKey(game)) {
            case Russian:
                return RunFinder<TSet, TFixedSwitches<Russian>, TWriter>(mover, game, scratch, white, args...);
            case International:
                return RunFinder<TSet, TFixedSwitches<International>, TWriter>(mover, game, scratch, white, args...);
            case English:
                return RunFinder<TSet, TFixedSwitches<English>, TWriter>(mover, game, scratch, white, args...);
            case EnglishAnyCapture:
                return RunFinder<TSet, TFixedSwitches<EnglishAnyCapture>, TWriter>(mover, game, scratch, white,
                                                                                 args...);
            default:
                break;
            }
        }
        RunFinder<TSet, TGameSwitches, TWriter>(mover, game, scratch, white, args...);
    });
}

// Appends the moves of position from Count on, written by TWriter; returns how many. The results
// are copies of a scratch board whose side byte already names the other side; it is copied before
// anything is written, since position may lie in the mover's arrays, which the writing may grow.
template <template <typename, typename> class TWriter, bool FixRules, typename... Args>
int32_t WriteMoves(TMover& mover, const TBoardState& position, Args... args)
{
    const TGame& game = *mover.Game;
    const int32_t side = game.Board->SideIndex;
    const int32_t entry = mover.Count;
    const bool white = position[side] == 0;
    TBoardState scratch = position;
    scratch[side] = white ? 1 : 0;
    FindMoves<TWriter, FixRules>(mover, game, scratch, white, args...);
    return mover.Count - entry;
}

// A writer that is the same for every set width and switches: TPlainWriter<W>::For.
template <typename TWriter>
struct TPlainWriter {
    template <typename, typename>
    using For = TWriter;
};
