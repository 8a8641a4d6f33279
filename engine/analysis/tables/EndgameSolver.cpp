// Solving endgame tables. A slice is solved after those its captures and crownings lead to; inside
// it the placements of the men one at a time, the most advanced first, since a man's move always
// advances one row. Within a placement only quiet king moves are left, each adding one to the
// king-move counter: positions are decided level by level, a level a king move. A capture or a
// man's move into a lost position wins at level 0; a king move into a loss of level d - 1 wins at
// level d; a position whose moves all lead to wins, the longest of level d - 1, is lost at level d.
// Levels stop below the king-move draw, so a win that needs more king moves than the counter
// allows stays a draw.
#include "EndgameSolver.h"

#include "analysis/MoveGenerator.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Analysis {

namespace {

bool IsWin(uint8_t code)
{
    return code >= TableCode::Win && code < TableCode::Loss;
}

bool IsLoss(uint8_t code)
{
    return code >= TableCode::Loss;
}

int32_t DistanceOf(uint8_t code)
{
    return code - (IsLoss(code) ? TableCode::Loss : TableCode::Win);
}

uint8_t Code(uint8_t base, int32_t distance)
{
    return static_cast<uint8_t>(base + distance);
}

// Thrown out of the solver when it is told to stop.
struct TSolvingStopped {};

template <typename TSet>
class TSolver {
public:
    TSolver(const TGame& game, TEndgameTables& tables, const std::atomic<bool>* stop)
        : Stop(stop), Board(*game.Board), MoveOnlyOwn(game.MoveOnlyOwn != 0), FlyingKings(game.LongMam != 0), Tables(tables), Data(tables.Data()), Generator(game), DrawAt(tables.KingMoveLimit()),
          StuckLoses(game.TakeAllWin != 0)
    {
        const TBoard& board = Board;
        const int32_t n = board.SquareCount;
        // The sets of k squares in the order of their ranks: those of highest square k - 1, then k...
        Sets.resize(static_cast<size_t>(tables.Size().Pieces) + 1);
        Sets[0] = {TSet{0}};
        for (size_t k = 1; k < Sets.size(); ++k) {
            for (int32_t top = static_cast<int32_t>(k) - 1; top < n; ++top) {
                const uint64_t below = Binomial(top, static_cast<int32_t>(k) - 1);
                for (uint64_t r = 0; r < below; ++r)
                    Sets[k].push_back(Sets[k - 1][static_cast<size_t>(r)] | TSet{1} << top);
            }
        }
        for (int32_t s = 0; s < n; ++s) {
            TSquarePos pos;
            SquareToPos(board, s, pos);
            WhiteRows.push_back(pos.Row);
            BlackRows.push_back(board.Height - 1 - pos.Row);
            if (game.EnabledMam != 0 && s >= board.LastRowStart)
                WhiteCrowning |= TSet{1} << s;
            if (game.EnabledMam != 0 && s <= board.FirstRowEnd)
                BlackCrowning |= TSet{1} << s;
        }
    }

    void Run()
    {
        for (const TTableSlice& slice : Tables.Slices())
            SolveSlice(slice);
    }

private:
    // The stop flag is read every so many positions.
    static constexpr uint32_t StopCheckEvery = 4096;
    // Per position of a placement while it is solved.
    static constexpr uint8_t HasKingMoves = 1;
    // A capture or man's move that does not lead to a win of the other side: no loss then.
    static constexpr uint8_t Escapes = 2;
    // Listed to be looked at in the next level.
    static constexpr uint8_t Candidate = 4;

    const std::atomic<bool>* const Stop;
    // The first position reads it: a build told to stop before it starts ends at once.
    uint32_t UntilStopCheck = 1;
    const TBoard& Board;
    const bool MoveOnlyOwn;
    const bool FlyingKings;
    TEndgameTables& Tables;
    TTableBytes& Data;
    TMoveGenerator<TSet> Generator;
    TMoveList<TSet> List;
    const int32_t DrawAt;
    const bool StuckLoses;
    std::vector<std::vector<TSet>> Sets;
    std::vector<int32_t> WhiteRows;
    std::vector<int32_t> BlackRows;
    TSet WhiteCrowning = 0;
    TSet BlackCrowning = 0;
    std::vector<uint8_t> Flags;
    // The positions of the placement decided at the last level, and those to look at in the next.
    std::vector<uint32_t> Decided;
    std::vector<uint32_t> Candidates;

    void CheckStop()
    {
        if (--UntilStopCheck != 0)
            return;
        UntilStopCheck = StopCheckEvery;
        if (Stop != nullptr && Stop->load(std::memory_order_relaxed))
            throw TSolvingStopped{};
    }

    const TSet& SetOf(int32_t count, uint64_t rank) const
    {
        return Sets[static_cast<size_t>(count)][static_cast<size_t>(rank)];
    }

    int32_t Advance(TSet whiteMen, TSet blackMen) const
    {
        int32_t rows = 0;
        ForEachSquare(whiteMen, [&](int32_t s) { rows += WhiteRows[static_cast<size_t>(s)]; });
        ForEachSquare(blackMen, [&](int32_t s) { rows += BlackRows[static_cast<size_t>(s)]; });
        return rows;
    }

    void SolveSlice(const TTableSlice& slice)
    {
        const TMaterial& m = slice.Material;
        std::vector<std::pair<int32_t, uint64_t>> placements;
        for (uint64_t w = 0; w < slice.WhiteMenSets; ++w) {
            const TSet whiteMen = SetOf(m.WhiteMen, w);
            if ((whiteMen & WhiteCrowning) != 0)
                continue;
            for (uint64_t b = 0; b < slice.BlackMenSets; ++b) {
                const TSet blackMen = SetOf(m.BlackMen, b);
                if ((blackMen & BlackCrowning) == 0 && (whiteMen & blackMen) == 0)
                    placements.emplace_back(-Advance(whiteMen, blackMen), w * slice.BlackMenSets + b);
            }
        }
        std::sort(placements.begin(), placements.end());
        for (const auto& [advance, placement] : placements)
            SolvePlacement(slice, placement);
    }

    TPosition<TSet> PositionAt(const TTableSlice& slice, uint64_t placement, uint64_t local) const
    {
        const TMaterial& m = slice.Material;
        TPosition<TSet> position;
        position.Men[White] = SetOf(m.WhiteMen, placement / slice.BlackMenSets);
        position.Men[Black] = SetOf(m.BlackMen, placement % slice.BlackMenSets);
        position.Side = static_cast<int>(local % 2);
        const uint64_t kings = local / 2;
        position.Kings[White] = SetOf(m.WhiteKings, kings / slice.BlackKingSets);
        position.Kings[Black] = SetOf(m.BlackKings, kings % slice.BlackKingSets);
        return position;
    }

    uint8_t CodeOf(const TPosition<TSet>& position) const
    {
        const TMaterial material{CountSquares(position.Men[White]), CountSquares(position.Men[Black]),
                                 CountSquares(position.Kings[White]), CountSquares(position.Kings[Black])};
        const int32_t slice = Tables.SliceOf(material);
        if (slice < 0)
            throw std::logic_error("an endgame move leads out of the tables");
        return Data[Tables.IndexOf(Tables.Slices()[static_cast<size_t>(slice)], position)];
    }

    void SolvePlacement(const TTableSlice& slice, uint64_t placement)
    {
        const uint64_t size = slice.GroupSize();
        const size_t base = static_cast<size_t>(slice.Offset + placement * size);
        Flags.assign(static_cast<size_t>(size), 0);
        Decided.clear();
        for (uint64_t local = 0; local < size; ++local) {
            const TPosition<TSet> position = PositionAt(slice, placement, local);
            const TSet men = position.Men[White] | position.Men[Black];
            const TSet whiteKings = position.Kings[White];
            const TSet blackKings = position.Kings[Black];
            if ((whiteKings & blackKings) != 0 || ((whiteKings | blackKings) & men) != 0)
                continue;
            Data[base + local] = FirstLook(position, Flags[static_cast<size_t>(local)]);
            if (Data[base + local] != TableCode::Draw)
                Decided.push_back(static_cast<uint32_t>(local));
        }
        // Only a position with a king move into one decided at the level before can be decided at
        // a level.
        for (int32_t level = 1; level < DrawAt && !Decided.empty(); ++level) {
            Candidates.clear();
            for (const uint32_t local : Decided)
                MarkPredecessors(slice, base, PositionAt(slice, placement, local));
            Decided.clear();
            for (const uint32_t local : Candidates) {
                Flags[local] &= static_cast<uint8_t>(~Candidate);
                const uint8_t code = LookAtLevel(slice, base, PositionAt(slice, placement, local), level, Flags[local]);
                if (code != TableCode::Draw) {
                    Data[base + local] = code;
                    Decided.push_back(local);
                }
            }
        }
    }

    // The undecided positions of the placement from which a quiet king move may lead to position:
    // its kings stepped back along the diagonals they could have come by. Some of them may have
    // had a capture to make instead; LookAtLevel generates their real moves.
    void MarkPredecessors(const TTableSlice& slice, size_t base, const TPosition<TSet>& position)
    {
        const int mover = position.Side ^ 1;
        const TSet empty = static_cast<TSet>(Board.Steps.All) & ~position.Occupied();
        for (int color = 0; color < 2; ++color) {
            if (MoveOnlyOwn && color != mover)
                continue;
            ForEachSquare(position.Kings[static_cast<size_t>(color)], [&](int32_t square) {
                for (int d = 0; d < DirectionCount; ++d) {
                    for (int32_t from = Board.Next[static_cast<size_t>(d)][static_cast<size_t>(square)];
                         from >= 0 && HasSquare(empty, from);
                         from = Board.Next[static_cast<size_t>(d)][static_cast<size_t>(from)]) {
                        std::array<TSet, 2> kings = position.Kings;
                        kings[static_cast<size_t>(color)] ^= (TSet{1} << square) | (TSet{1} << from);
                        const size_t local = TEndgameTables::KingsIndex(slice, kings[White], kings[Black], mover);
                        uint8_t& flags = Flags[local];
                        if (Data[base + local] == TableCode::Draw && (flags & (HasKingMoves | Candidate)) == HasKingMoves) {
                            flags |= Candidate;
                            Candidates.push_back(static_cast<uint32_t>(local));
                        }
                        if (!FlyingKings)
                            break;
                    }
                }
            });
        }
    }

    // Level 0: the side to move without a move, or the captures and men's moves.
    uint8_t FirstLook(const TPosition<TSet>& position, uint8_t& flags)
    {
        CheckStop();
        List.Clear();
        if (Generator.Generate(position, List, false) == 0)
            return Code(StuckLoses ? TableCode::Loss : TableCode::Win, 0);
        for (const TMove<TSet>& move : List) {
            if (move.Taken == 0 && HasSquare(position.Kings[White] | position.Kings[Black], move.From)) {
                flags |= HasKingMoves;
                continue;
            }
            const uint8_t code = CodeOf(MakeMove(position, move));
            if (IsLoss(code))
                return Code(TableCode::Win, 0);
            if (!IsWin(code))
                flags |= Escapes;
        }
        if ((flags & (HasKingMoves | Escapes)) == 0)
            return Code(TableCode::Loss, 0);
        return TableCode::Draw;
    }

    // Whether a position still undecided is decided at level, by its king moves, whose children
    // are in the same placement at base.
    uint8_t LookAtLevel(const TTableSlice& slice, size_t base, const TPosition<TSet>& position, int32_t level,
                        uint8_t flags)
    {
        CheckStop();
        List.Clear();
        Generator.Generate(position, List, false);
        bool allWin = (flags & Escapes) == 0;
        const TSet kings = position.Kings[White] | position.Kings[Black];
        for (const TMove<TSet>& move : List) {
            if (move.Taken != 0 || !HasSquare(kings, move.From))
                continue;
            std::array<TSet, 2> after = position.Kings;
            after[static_cast<size_t>(move.Kind % 2)] ^= (TSet{1} << move.From) | (TSet{1} << move.To);
            const uint8_t code =
                Data[base + TEndgameTables::KingsIndex(slice, after[White], after[Black], position.Side ^ 1)];
            const bool earlier = code != TableCode::Draw && DistanceOf(code) < level;
            if (earlier && IsLoss(code))
                return Code(TableCode::Win, level);
            allWin = allWin && earlier && IsWin(code);
        }
        return allWin ? Code(TableCode::Loss, level) : TableCode::Draw;
    }
};

}  // namespace

bool SolveEndgames(const TGame& game, TEndgameTables& tables, const std::atomic<bool>* stop)
{
    try {
        WithSquareSet(*game.Board, [&](auto set) {
            TSolver<decltype(set)> solver(game, tables, stop);
            solver.Run();
        });
    } catch (const TSolvingStopped&) {
        return false;
    }
    return true;
}

}  // namespace Analysis
