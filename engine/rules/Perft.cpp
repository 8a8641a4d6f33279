// Move-path counts by the rules engine's generator, for checking and timing it.
#include "Perft.h"

#include "FindMoves.h"
#include "MoveWriters.h"

namespace {

// Writes for each move the number of legal moves of its result (what CountMoves would find
// there) into Values, worked out from the squares the move changed: no position is written.
template <typename TSet, typename TSwitches>
class TReplyWriter : public TMoveWriter {
    using TSides = TSideSquares<TSet>;

public:
    static constexpr bool BothSides = true;

    template <bool White, typename TFinder>
    void Begin(const TFinder&, const TSides& own, const TSides& other)
    {
        WhiteToMove = White;
        Whites = White ? &own : &other;
        Blacks = White ? &other : &own;
    }

    template <bool White, typename TFinder>
    void Quiet(const TFinder& f, int32_t slot, int32_t from, int32_t to, int8_t code, int8_t)
    {
        f.List.Values[static_cast<size_t>(slot)] = ReplyCount(f, (TSet{1} << from) | (TSet{1} << to), to, code);
    }

    template <bool White, typename TFinder>
    void Capture(const TFinder& f, int32_t slot, int32_t square, int8_t code)
    {
        TSet cleared = (TSet{1} << f.Start) | (TSet{1} << square);
        for (int32_t i = 0; i < f.Depth; ++i)
            cleared |= TSet{1} << f.Taken[static_cast<size_t>(i)];
        f.List.Values[static_cast<size_t>(slot)] = ReplyCount(f, cleared, square, code);
    }

private:
    // The squares of both colours in the position generated from (they live as long as the
    // generation), and whose move it was there.
    bool WhiteToMove = true;
    const TSides* Whites = nullptr;
    const TSides* Blacks = nullptr;
    // Replies are counted in a list of their own: a capture search of the generation is under way
    // in the generation's list when a count starts.
    TMover Replies;

    // One colour's squares in a result: the move emptied the squares of cleared and then put code
    // on square.
    template <typename TFinder>
    [[gnu::always_inline]] static TSides After(const TFinder& f, const TSides& sides, bool white, TSet cleared,
                                               int32_t square, int8_t code)
    {
        const TGame& game = f.Game;
        const TSet bit = TSet{1} << square;
        const int8_t mark = white ? game.WhiteTakenMark : game.BlackTakenMark;
        const bool prey = f.Rules.CanTakeOwn() ? code != 0 && code != mark : (white ? code < 0 : code > 0);
        TSides after;
        after.Men = (sides.Men & ~cleared) | (code == (white ? game.WhiteMan : game.BlackMan) ? bit : 0);
        after.Kings = (sides.Kings & ~cleared) | (code == (white ? game.WhiteKing : game.BlackKing) ? bit : 0);
        after.Prey = (sides.Prey & ~cleared) | (prey ? bit : 0);
        after.Empty = (sides.Empty | cleared) & ~bit;
        return after;
    }

    // How many moves the result has, found from the squares alone.
    template <typename TFinder>
    int32_t ReplyCount(const TFinder& f, TSet cleared, int32_t square, int8_t code)
    {
        const TSides whites = After(f, *Whites, true, cleared, square, code);
        const TSides blacks = After(f, *Blacks, false, cleared, square, code);
        Replies.Count = 0;
        TCountWriter<> counter;
        TMoveFinder<TSet, TSwitches, TCountWriter<>> replies(Replies, f.Game, f.Scratch, counter);
        if (WhiteToMove)
            replies.template MovesFrom<false>(blacks, whites);
        else
            replies.template MovesFrom<true>(whites, blacks);
        return Replies.Count;
    }
};

// Adds the moves of position to counts[level] and walks each of them one level down; the last
// two levels only count them. position may lie in the mover's arrays: it is read only before the
// generation, which may grow them.
void PerftNode(TMover& mover, const TBoardState& position, size_t level, std::vector<int64_t>& counts)
{
    if (level + 1 == counts.size()) {
        counts[level] += CountMoves(mover, position);
        return;
    }
    const int32_t first = mover.Count;
    if (level + 2 == counts.size()) {
        const int32_t count = WriteMoves<TReplyWriter, true>(mover, position);
        counts[level] += count;
        for (int32_t i = first; i < first + count; ++i)
            counts[level + 1] += mover.Values[static_cast<size_t>(i)];
    } else {
        const int32_t count = GenerateMoves(mover, position, TMoveRequest::Positions);
        counts[level] += count;
        for (int32_t i = first; i < first + count; ++i)
            PerftNode(mover, mover.Positions[static_cast<size_t>(i)], level + 1, counts);
    }
    mover.Count = first;
}

}  // namespace

std::vector<int64_t> Perft(TMover& mover, const TBoardState& root, int32_t depth)
{
    std::vector<int64_t> counts(static_cast<size_t>(depth > 0 ? depth : 0), 0);
    if (depth > 0)
        PerftNode(mover, root, 0, counts);
    return counts;
}

std::vector<TPerftDivision> PerftDivide(TMover& mover, const TBoardState& root, int32_t depth)
{
    std::vector<TPerftDivision> divisions;
    if (depth <= 0)
        return divisions;
    const int32_t first = mover.Count;
    const int32_t count = GenerateMoves(mover, root, TMoveRequest::Texts);
    for (int32_t i = first; i < first + count; ++i) {
        // A copy: the walk below may grow the mover's arrays.
        const TBoardState child = mover.Positions[static_cast<size_t>(i)];
        const int64_t below = depth == 1 ? 1 : Perft(mover, child, depth - 1).back();
        divisions.push_back({mover.Texts[static_cast<size_t>(i)], below});
    }
    mover.Count = first;
    return divisions;
}
