#include "Movers.h"

#include "SquareSets.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

void TMover::Grow()
{
    const int32_t capacity = std::max(2 * Capacity, 16);
    Positions.resize(static_cast<size_t>(capacity));
    Texts.resize(static_cast<size_t>(capacity));
    Paths.resize(static_cast<size_t>(capacity));
    Materials.resize(static_cast<size_t>(capacity));
    Capacity = capacity;
}

std::unique_ptr<TMover> CreateMover(int32_t capacity, TGame* game)
{
    auto mover = std::make_unique<TMover>();
    const int32_t size = std::max(capacity, 0);
    mover->Positions.resize(static_cast<size_t>(size));
    mover->Texts.resize(static_cast<size_t>(size));
    mover->Paths.resize(static_cast<size_t>(size));
    mover->Materials.resize(static_cast<size_t>(size));
    mover->Capacity = size;
    mover->Count = 0;
    mover->Game = game;
    return mover;
}

int32_t PositionMaterial(const TBoardState& position, int32_t squareCount)
{
    return SumBytes(position.Bytes.data(), squareCount);
}

namespace {

// How a capturing piece moves: a man, a king one square at a time, a flying king.
enum class TPiece { Man, King, FlyingKing };

// The rule switches the generator tests in its inner loops, read from the game.
class TGameSwitches {
public:
    explicit TGameSwitches(const TGame& game) : Game(game) {}
    bool MoveOnlyOwn() const { return Game.MoveOnlyOwn != 0; }
    bool CanTakeOwn() const { return Game.CanTakeOwn != 0; }
    bool CanTakeDown() const { return Game.CanTakeDown != 0; }
    bool FastMam() const { return Game.FastMam != 0; }
    bool LongMam() const { return Game.LongMam != 0; }
    bool EnabledMam() const { return Game.EnabledMam != 0; }
    bool TakeBiggest() const { return Game.TakeBiggest != 0; }

private:
    const TGame& Game;
};

// The same switches as one number: the rule bytes but TourkTake and TakeAllWin, which the
// generator sees only through the taken marks or not at all. Read as one word: it is asked for on
// every generation. The mask and the fixed keys below take byte i for rule i.
static_assert(offsetof(TGameRules, MoveOnlyOwn) == 0 && offsetof(TGameRules, CanTakeOwn) == 1 &&
              offsetof(TGameRules, CanTakeDown) == 2 && offsetof(TGameRules, FastMam) == 3 &&
              offsetof(TGameRules, LongMam) == 4 && offsetof(TGameRules, TourkTake) == 5 &&
              offsetof(TGameRules, EnabledMam) == 6 && offsetof(TGameRules, TakeAllWin) == 7 &&
              offsetof(TGameRules, TakeBiggest) == 8);
uint64_t SwitchKey(const TGameRules& rules)
{
    uint64_t key = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&key, &rules, sizeof key);
    } else {
        for (int i = 0; i < 8; ++i)
            key |= static_cast<uint64_t>(RuleByte(rules, i)) << (8 * i);
    }
    return (key & 0x00FF00FFFFFFFFFFull) | (static_cast<uint64_t>(rules.TakeBiggest) << 56);
}

// The same for rules known when the generator is compiled, each byte 0 or 1.
constexpr uint64_t SwitchKey(bool moveOnlyOwn, bool canTakeOwn, bool canTakeDown, bool fastMam, bool longMam,
                             bool enabledMam, bool takeBiggest)
{
    const bool bytes[8] = {moveOnlyOwn, canTakeOwn, canTakeDown, fastMam, longMam, false, enabledMam, takeBiggest};
    uint64_t key = 0;
    for (int i = 0; i < 8; ++i)
        key |= static_cast<uint64_t>(bytes[i]) << (8 * i);
    return key;
}

// Switches fixed when the generator is compiled, for the common rule sets: their tests fold away.
template <uint64_t Key>
class TFixedSwitches {
public:
    explicit TFixedSwitches(const TGame&) {}
    static constexpr bool MoveOnlyOwn() { return Byte(0); }
    static constexpr bool CanTakeOwn() { return Byte(1); }
    static constexpr bool CanTakeDown() { return Byte(2); }
    static constexpr bool FastMam() { return Byte(3); }
    static constexpr bool LongMam() { return Byte(4); }
    static constexpr bool EnabledMam() { return Byte(6); }
    static constexpr bool TakeBiggest() { return Byte(7); }

private:
    static constexpr bool Byte(int i) { return ((Key >> (8 * i)) & 0xFF) != 0; }
};

// The top bit of a set of squares, which JumpDirections reads for a missing square: it must never
// be a square. GenerateMoves takes 64-bit sets only for boards below it; the wide sets hold every
// board.
template <typename TSet>
constexpr int32_t TopBit = 8 * static_cast<int32_t>(sizeof(TSet)) - 1;
static_assert(MaxSquareCount <= TopBit<TWideSquareSet>);

// What a capture sequence sees of the board: the pieces it may still take and the squares it may
// cross or land on. Taking a piece changes both; the scratch board itself is never written.
template <typename TSet>
struct TCaptureView {
    TSet Prey;
    TSet Empty;
};

// One generation: the scratch board (the position with its side byte already switched), the
// game's rules and board, and the bookkeeping of the capture being searched. Routines that differ by
// colour are templates on White. TSet holds a set of squares: 64 bits where the board has room,
// else 128.
template <typename TSet, TMoveRequest Request, typename TSwitches>
class TGenerator {
    using TSides = TSideSquares<TSet>;

public:
    // replies: where the moves of each result are counted (TMoveRequest::Replies only).
    TGenerator(TMover& mover, const TBoardState& scratch, int32_t leafBudget, TMover* replies = nullptr)
        : Mover(mover),
          Game(*mover.Game),
          Rules(Game),
          Board(*Game.Board),
          Scratch(scratch),
          Entry(mover.Count),
          LeafBudget(leafBudget),
          Material(Request == TMoveRequest::Materials ? PositionMaterial(scratch, Board.SquareCount) : 0),
          Replies(replies)
    {
    }

    template <bool White>
    void Moves()
    {
        const TSides own = Sides<White>();
        // Only the rules that let both colours move, and the counting of replies, need the
        // other colour's squares.
        const TSides other = Rules.MoveOnlyOwn() && !CountReplies ? TSides{} : Sides<!White>();
        if constexpr (CountReplies) {
            WhiteToMove = White;
            Whites = White ? &own : &other;
            Blacks = White ? &other : &own;
        }
        MovesFrom<White>(own, other);
    }

    // The moves of the side to move, given the squares of its pieces (own) and of the other
    // colour's (other, read only when both colours move).
    template <bool White>
    void MovesFrom(const TSides& own, const TSides& other)
    {
        if (Rules.MoveOnlyOwn()) {
            if (Captures<White>(own) == 0)
                QuietMoves<White>(own);
            return;
        }
        // The other colour's pieces may move too, each by its own rules, but only while the
        // side to move has a move of its own.
        if (Captures<White>(own) > 0) {
            Captures<!White>(other);
        } else if (Captures<!White>(other) > 0) {
            if (!HasQuietMove<White>(own))
                Mover.Count = Entry;
        } else if (QuietMoves<White>(own) > 0) {
            QuietMoves<!White>(other);
        }
    }

private:
    using TView = TCaptureView<TSet>;
    static constexpr bool Texts = Request == TMoveRequest::Texts;
    static constexpr bool Materials = Request == TMoveRequest::Materials;
    static constexpr bool CountOnly = Request == TMoveRequest::Count;
    static constexpr bool CountReplies = Request == TMoveRequest::Replies;

    TMover& Mover;
    const TGame& Game;
    const TSwitches Rules;
    const TBoard& Board;
    const TBoardState& Scratch;
    // Where this generation's results start, and how many the caller can search: beyond that
    // many, each result is scored by its material alone.
    const int32_t Entry;
    const int32_t LeafBudget;
    // Of the position generated from; each result's is this plus what its move changed.
    const int32_t Material;
    int32_t CaptureSteps = 0;
    // The capturing piece: its square, its code and the sum of the pieces it has taken so far.
    int32_t Start = 0;
    int8_t PieceCode = 0;
    int32_t TakenMaterial = 0;
    // The capture being searched: the squares taken so far and how many, the longest sequence
    // of the current piece, and Count when its captures began (the greatest-capture rule).
    std::array<uint8_t, MaxSquareCount> Taken;
    int32_t Depth = 0;
    int32_t BestDepth = 0;
    int32_t PieceStart = 0;
    // With paths: Named[i] is the square the path names for the jump that takes Taken[i].
    std::array<uint8_t, MaxSquareCount> Named;
    // Counting replies: the squares of both colours in the position generated from, and the
    // counting mover.
    TMover* const Replies;
    bool WhiteToMove = true;
    const TSides* Whites = nullptr;
    const TSides* Blacks = nullptr;

    template <bool White>
    int8_t ManCode() const
    {
        return White ? Game.WhiteMan : Game.BlackMan;
    }
    template <bool White>
    int8_t KingCode() const
    {
        return White ? Game.WhiteKing : Game.BlackKing;
    }
    template <bool White>
    int8_t TakenMark() const
    {
        return White ? Game.WhiteTakenMark : Game.BlackTakenMark;
    }
    template <bool White>
    bool IsCrowningSquare(int32_t square) const
    {
        return White ? square >= Board.LastRowStart : square <= Board.FirstRowEnd;
    }
    template <bool White>
    TSet CrowningRow() const
    {
        const TSet below = White ? (TSet{1} << Board.LastRowStart) - 1 : (TSet{1} << (Board.FirstRowEnd + 1)) - 1;
        return White ? ~below : below;
    }
    int32_t Next(int d, int32_t square) const
    {
        return Board.Next[static_cast<size_t>(d)][static_cast<size_t>(square)];
    }
    template <int D>
    TSet Step(TSet set) const
    {
        return StepSet<D>(Board.Steps, set);
    }

    template <bool White>
    TSides Sides() const
    {
        return ScanSide<TSet>(Scratch.Bytes.data(), Board.SquareCount, static_cast<TSet>(Board.Steps.All), White,
                              ManCode<White>(), KingCode<White>(), TakenMark<White>(), Rules.CanTakeOwn());
    }

    // The directions a piece captures in, bit d for direction d: a man forwards, and with
    // CanTakeDown backwards too.
    template <bool White, TPiece Kind>
    unsigned CaptureDirections() const
    {
        if (Kind != TPiece::Man || Rules.CanTakeDown())
            return 0xFu;
        return White ? 0xCu : 0x3u;
    }

    // The path names square for the jump about to be made.
    void Name(int32_t square)
    {
        if constexpr (Texts)
            Named[static_cast<size_t>(Depth)] = static_cast<uint8_t>(square);
    }

    void WriteText(int32_t slot)
    {
        Mover.Texts[static_cast<size_t>(slot)] = MoveText(Board, Mover.Paths[static_cast<size_t>(slot)]);
    }

    // --- Quiet moves ---

    // Pieces whose neighbour in direction D is empty.
    template <int D>
    [[gnu::always_inline]] TSet CanStep(const TSides& sides, TSet pieces) const
    {
        return pieces & Step<(D + 2) % 4>(sides.Empty);
    }

    template <bool White>
    bool HasQuietMove(const TSides& sides) const
    {
        const TSet men = CanStep<White ? 3 : 0>(sides, sides.Men) | CanStep<White ? 2 : 1>(sides, sides.Men);
        const TSet kings = CanStep<0>(sides, sides.Kings) | CanStep<1>(sides, sides.Kings) |
                           CanStep<2>(sides, sides.Kings) | CanStep<3>(sides, sides.Kings);
        return (men | kings) != 0;
    }

    template <bool White>
    int32_t QuietMoves(const TSides& sides)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        const int32_t start = Mover.Count;
        const TSet stepFirst = CanStep<first>(sides, sides.Men);
        const TSet stepSecond = CanStep<second>(sides, sides.Men);
        if constexpr (CountOnly) {
            Mover.Count += CountSquares(stepFirst) + CountSquares(stepSecond);
            ForEachSquare(sides.Kings, [&](int32_t s) { Mover.Count += KingQuietMoveCount(sides, s); });
        } else {
            WriteQuietMoves<White>(sides, stepFirst, stepSecond);
        }
        return Mover.Count - start;
    }

    // Out of line, like the capture search of the generations that write.
    template <bool White>
    [[gnu::noinline]] void WriteQuietMoves(const TSides& sides, TSet stepFirst, TSet stepSecond)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        if (Materials && sides.Kings == 0) {
            const int32_t men = CountSquares(stepFirst) + CountSquares(stepSecond);
            // Quiet moves are never withdrawn, so the generation ends with at least this many.
            if (Mover.Count - Entry + men > LeafBudget) {
                ManMaterials<White>(stepFirst, stepSecond, men);
                return;
            }
        }
        ForEachSquare(stepFirst | stepSecond | sides.Kings, [&](int32_t s) {
            if (HasSquare(sides.Kings, s)) {
                KingQuietMoves<White>(sides, s);
                return;
            }
            if (HasSquare(stepFirst, s))
                ManQuietMove<White>(s, Next(first, s));
            if (HasSquare(stepSecond, s))
                ManQuietMove<White>(s, Next(second, s));
        });
    }

    // A quiet move's result: the piece's square emptied, code put on the target.
    TBoardState& WriteQuietMove(int32_t slot, int32_t from, int32_t to, int8_t code)
    {
        TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
        result = Scratch;
        result[from] = 0;
        result[to] = code;
        if constexpr (Texts) {
            TMovePath& path = Mover.Paths[static_cast<size_t>(slot)];
            path.Start = static_cast<uint8_t>(from);
            path.StopCount = 1;
            path.TakenCount = 0;
            path.Stops[0] = static_cast<uint8_t>(to);
            WriteText(slot);
        }
        return result;
    }

    template <bool White>
    void ManQuietMove(int32_t s, int32_t t)
    {
        const int32_t slot = Mover.NewSlot();
        const int8_t code = (Rules.EnabledMam() && IsCrowningSquare<White>(t)) ? KingCode<White>() : ManCode<White>();
        if constexpr (CountReplies) {
            Mover.Materials[static_cast<size_t>(slot)] = ReplyCount((TSet{1} << s) | (TSet{1} << t), t, code);
            return;
        }
        WriteQuietMove(slot, s, t, code)[Board.CounterIndex] = 0;
        if constexpr (Materials)
            Mover.Materials[static_cast<size_t>(slot)] = Material + code - ManCode<White>();
    }

    // More moves than the caller's budget: each will be scored by its material alone, so only
    // the materials are written, in the order of the moves.
    template <bool White>
    void ManMaterials(TSet stepFirst, TSet stepSecond, int32_t count)
    {
        Mover.Reserve(count);
        int32_t* material = Mover.Materials.data() + Mover.Count;
        Mover.Count += count;
        // Mostly no man is about to crown, and all the moves keep the material as it is.
        const TSet crowning = Step<White ? 3 : 0>(stepFirst) | Step<White ? 2 : 1>(stepSecond);
        if (!Rules.EnabledMam() || (crowning & CrowningRow<White>()) == 0) {
            std::fill_n(material, count, Material);
            return;
        }
        const int32_t crowned = Material + KingCode<White>() - ManCode<White>();
        ForEachSquare(stepFirst | stepSecond, [&](int32_t s) {
            if (HasSquare(stepFirst, s))
                *material++ = IsCrowningSquare<White>(Next(White ? 3 : 0, s)) ? crowned : Material;
            if (HasSquare(stepSecond, s))
                *material++ = IsCrowningSquare<White>(Next(White ? 2 : 1, s)) ? crowned : Material;
        });
    }

    // Along each direction in turn, nearest first; one square only unless kings fly.
    template <typename Visit>
    void KingTargets(const TSides& sides, int32_t s, Visit visit) const
    {
        for (int d = 0; d < DirectionCount; ++d) {
            for (int32_t t = Next(d, s); t >= 0 && HasSquare(sides.Empty, t); t = Next(d, t)) {
                visit(t);
                if (!Rules.LongMam())
                    break;
            }
        }
    }

    template <bool White>
    void KingQuietMoves(const TSides& sides, int32_t s)
    {
        const auto counter = static_cast<int8_t>(Scratch[Board.CounterIndex] + 1);
        KingTargets(sides, s, [&](int32_t t) {
            const int32_t slot = Mover.NewSlot();
            if constexpr (CountReplies) {
                Mover.Materials[static_cast<size_t>(slot)] =
                    ReplyCount((TSet{1} << s) | (TSet{1} << t), t, KingCode<White>());
                return;
            }
            if constexpr (Materials)
                Mover.Materials[static_cast<size_t>(slot)] = Material;
            WriteQuietMove(slot, s, t, KingCode<White>())[Board.CounterIndex] = counter;
        });
    }

    int32_t KingQuietMoveCount(const TSides& sides, int32_t s) const
    {
        int32_t count = 0;
        KingTargets(sides, s, [&](int32_t) { ++count; });
        return count;
    }

    // --- Captures ---

    // Men with a first jump in direction D: the neighbour is prey and the square beyond empty.
    template <int D>
    [[gnu::always_inline]] TSet CanJump(const TSides& sides) const
    {
        return sides.Men & Step<(D + 2) % 4>(sides.Prey) & JumpSources<D>(Board.Steps, sides.Empty);
    }

    // Counting inlines the capture search; the generations that write keep it out of line, which
    // leaves them small enough to keep their sets in registers.
    template <bool White>
    int32_t Captures(const TSides& sides)
    {
        if constexpr (CountOnly)
            return FindCaptures<White>(sides);
        else
            return FindCapturesOutOfLine<White>(sides);
    }

    template <bool White>
    [[gnu::noinline]] int32_t FindCapturesOutOfLine(const TSides& sides)
    {
        return FindCaptures<White>(sides);
    }

    template <bool White>
    [[gnu::always_inline]] int32_t FindCaptures(const TSides& sides)
    {
        const int32_t start = Mover.Count;
        // Most men have no jump at all: find the few that have one, for every man at once.
        TSet jumpers = White ? CanJump<2>(sides) | CanJump<3>(sides) : CanJump<0>(sides) | CanJump<1>(sides);
        if (Rules.CanTakeDown())
            jumpers |= White ? CanJump<0>(sides) | CanJump<1>(sides) : CanJump<2>(sides) | CanJump<3>(sides);
        ForEachSquare(jumpers | sides.Kings, [&](int32_t s) {
            // The piece is lifted: it may cross or end on its own start square.
            const TSet bit = TSet{1} << s;
            const TView view{sides.Prey & ~bit, sides.Empty | bit};
            if (!HasSquare(sides.Kings, s))
                Jumps<White, TPiece::Man, true>(s, view);
            else if (Rules.LongMam())
                FlyingJumps<White, true>(s, 0, view);
            else
                Jumps<White, TPiece::King, true>(s, view);
        });
        return Mover.Count - start;
    }

    // The first capture of the piece on s: the greatest-capture rule starts over for it.
    void BeginPiece(int32_t s)
    {
        BestDepth = 0;
        PieceStart = Mover.Count;
        Depth = 0;
        Start = s;
        if constexpr (Materials) {
            PieceCode = Scratch[s];
            TakenMaterial = 0;
        }
    }

    // Where a capture of j in direction d lands, or -1: j must be prey and the square beyond it
    // empty.
    int32_t Landing(int32_t j, int d, const TView& view) const
    {
        if (j < 0 || !HasSquare(view.Prey, j))
            return -1;
        const int32_t l = Next(d, j);
        return (l >= 0 && HasSquare(view.Empty, l)) ? l : -1;
    }

    // Of the given directions, those in which the piece on c can capture its neighbour: the
    // neighbour is prey and the square beyond it empty. With all four directions open, which of
    // them pass is anybody's guess, so they are found without a branch: a missing square (-1)
    // reads the top bit of the sets, which is never a square. Two directions are tested one by
    // one, which costs less.
    [[gnu::always_inline]] unsigned JumpDirections(int32_t c, unsigned directions, const TView& view) const
    {
        constexpr int32_t top = TopBit<TSet>;
        const auto& jump = Board.Jump;
        unsigned found = 0;
        if (directions == 0xFu) {
#pragma GCC unroll 4
            for (int d = 0; d < DirectionCount; ++d) {
                const int32_t l = jump[static_cast<size_t>(d)][static_cast<size_t>(c)] & top;
                const int32_t j = Next(d, c) & top;
                found |= static_cast<unsigned>((view.Empty >> l) & (view.Prey >> j) & 1u) << d;
            }
            return found;
        }
#pragma GCC unroll 4
        for (int d = 0; d < DirectionCount; ++d) {
            if ((directions >> d & 1u) == 0)
                continue;
            const int32_t l = jump[static_cast<size_t>(d)][static_cast<size_t>(c)];
            if (l >= 0 && HasSquare(view.Empty, l) && HasSquare(view.Prey, Next(d, c)))
                found |= 1u << d;
        }
        return found;
    }

    // The first square from c in direction d that is not empty, or -1 past the edge.
    int32_t FirstOccupied(int32_t c, int d, const TView& view) const
    {
        int32_t t = Next(d, c);
        while (t >= 0 && HasSquare(view.Empty, t))
            t = Next(d, t);
        return t;
    }

    // Takes the piece on j and searches on: with a taken mark it stays in the way, without one it
    // leaves the board at once.
    template <bool White, typename SearchOn>
    void Capture(int32_t j, TView view, SearchOn searchOn)
    {
        if (CaptureSteps == MaxCaptureSteps) [[unlikely]]
            return;
        ++CaptureSteps;
        const int8_t v = Materials ? Scratch[j] : 0;
        Taken[static_cast<size_t>(Depth++)] = static_cast<uint8_t>(j);
        TakenMaterial += v;
        const TSet bit = TSet{1} << j;
        view.Prey &= ~bit;
        if (TakenMark<White>() == 0)
            view.Empty |= bit;
        searchOn(view);
        TakenMaterial -= v;
        --Depth;
    }

    // A piece that has just landed on l after a jump in direction d searches on; a man reaching
    // its crowning row may go on as a king.
    template <bool White, TPiece Kind>
    void Continue(int32_t l, int d, const TView& view)
    {
        if (Kind == TPiece::Man && !(Rules.FastMam() && Rules.EnabledMam() && IsCrowningSquare<White>(l)))
            Jumps<White, TPiece::Man, false>(l, view);
        else if (Kind == TPiece::FlyingKing || (Kind == TPiece::Man && Rules.LongMam()))
            FlyingJumps<White, false>(l, d, view);
        else
            Jumps<White, TPiece::King, false>(l, view);
    }

    // The jumps of a man or a one-square king standing on c. At the start of its captures the
    // piece writes nothing when it cannot jump; later a sequence that cannot go on ends on c.
    template <bool White, TPiece Kind, bool First>
    void Jumps(int32_t c, const TView& view)
    {
        bool went = false;
        for (unsigned found = JumpDirections(c, CaptureDirections<White, Kind>(), view); found != 0;
             found &= found - 1) {
            const int d = std::countr_zero(found);
            const int32_t l = Board.Jump[static_cast<size_t>(d)][static_cast<size_t>(c)];
            const int32_t j = Next(d, c);
            if (!went) {
                if constexpr (First)
                    BeginPiece(c);
                Name(c);
                went = true;
            }
            Capture<White>(j, view, [&](const TView& after) { Continue<White, Kind>(l, d, after); });
        }
        if (First || went || !AcceptLength())
            return;
        const bool crowned = Kind == TPiece::King || (Rules.EnabledMam() && IsCrowningSquare<White>(c));
        WriteCapture(c, crowned ? KingCode<White>() : ManCode<White>());
    }

    // A flying king. At the start of its captures it stands on l and looks along every direction;
    // later it has just jumped in direction d and may stop on l or on any empty square beyond,
    // and from each of them it looks at right angles; a capture straight on is tried last.
    template <bool White, bool First>
    void FlyingJumps(int32_t l, int d, const TView& view)
    {
        bool went = false;
        const auto look = [&](int32_t c, int p, int32_t textSquare) {
            const int32_t t = FirstOccupied(c, p, view);
            const int32_t l2 = Landing(t, p, view);
            if (l2 < 0)
                return;
            if (First && !went)
                BeginPiece(c);
            went = true;
            Name(textSquare);
            Capture<White>(t, view, [&](const TView& after) { FlyingJumps<White, false>(l2, p, after); });
        };
        if constexpr (First) {
            for (int p = 0; p < DirectionCount; ++p)
                look(l, p, l);
            return;
        }
        const int across = (d & 1) ? 0 : 1;
        int32_t last = l;
        for (int32_t c = l; c >= 0 && HasSquare(view.Empty, c); c = Next(d, c)) {
            look(c, across, c);
            look(c, across + 2, c);
            last = c;
        }
        // Straight on from the last landing square; the path names the first one.
        look(last, d, l);
        if (went || !AcceptLength())
            return;
        for (int32_t x = l; x >= 0 && HasSquare(view.Empty, x); x = Next(d, x))
            WriteCapture(x, KingCode<White>());
    }

    // The greatest-capture rule, per piece: a shorter sequence is refused, a longer one
    // withdraws the piece's earlier results.
    bool AcceptLength()
    {
        if (!Rules.TakeBiggest())
            return true;
        if (BestDepth > Depth)
            return false;
        if (BestDepth < Depth) {
            Mover.Count = PieceStart;
            BestDepth = Depth;
        }
        return true;
    }

    void WriteCapture(int32_t square, int8_t code)
    {
        if constexpr (CountOnly) {
            ++Mover.Count;
            return;
        }
        const int32_t slot = Mover.NewSlot();
        if constexpr (CountReplies) {
            TSet cleared = (TSet{1} << Start) | (TSet{1} << square);
            for (int32_t i = 0; i < Depth; ++i)
                cleared |= TSet{1} << Taken[static_cast<size_t>(i)];
            Mover.Materials[static_cast<size_t>(slot)] = ReplyCount(cleared, square, code);
            return;
        }
        if constexpr (Materials)
            Mover.Materials[static_cast<size_t>(slot)] = Material - PieceCode - TakenMaterial + code;
        TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
        result = Scratch;
        result[Start] = 0;
        for (int32_t i = 0; i < Depth; ++i)
            result[Taken[static_cast<size_t>(i)]] = 0;
        result[square] = code;
        result[Board.CounterIndex] = 0;
        if constexpr (Texts) {
            TMovePath& path = Mover.Paths[static_cast<size_t>(slot)];
            const auto depth = static_cast<size_t>(Depth);
            path.Start = static_cast<uint8_t>(Start);
            path.StopCount = static_cast<uint8_t>(depth);
            path.TakenCount = static_cast<uint8_t>(depth);
            std::copy_n(Named.begin() + 1, depth - 1, path.Stops.begin());
            path.Stops[depth - 1] = static_cast<uint8_t>(square);
            std::copy_n(Taken.begin(), depth, path.Taken.begin());
            WriteText(slot);
        }
    }

    // --- Counting replies ---

    // One colour's squares in a result: the move emptied the squares of cleared and then put code
    // on square.
    [[gnu::always_inline]] TSides After(const TSides& sides, bool white, TSet cleared, int32_t square,
                                        int8_t code) const
    {
        const TSet bit = TSet{1} << square;
        const int8_t mark = white ? Game.WhiteTakenMark : Game.BlackTakenMark;
        const bool prey = Rules.CanTakeOwn() ? code != 0 && code != mark : (white ? code < 0 : code > 0);
        TSides after;
        after.Men = (sides.Men & ~cleared) | (code == (white ? Game.WhiteMan : Game.BlackMan) ? bit : 0);
        after.Kings = (sides.Kings & ~cleared) | (code == (white ? Game.WhiteKing : Game.BlackKing) ? bit : 0);
        after.Prey = (sides.Prey & ~cleared) | (prey ? bit : 0);
        after.Empty = (sides.Empty | cleared) & ~bit;
        return after;
    }

    // How many moves the result has, found from the squares alone.
    int32_t ReplyCount(TSet cleared, int32_t square, int8_t code)
    {
        const TSides whites = After(*Whites, true, cleared, square, code);
        const TSides blacks = After(*Blacks, false, cleared, square, code);
        Replies->Count = 0;
        TGenerator<TSet, TMoveRequest::Count, TSwitches> replies(*Replies, Scratch, 0);
        if (WhiteToMove)
            replies.template MovesFrom<false>(blacks, whites);
        else
            replies.template MovesFrom<true>(whites, blacks);
        return Replies->Count;
    }
};

template <typename TSet, TMoveRequest Request, typename TSwitches>
void Run(TMover& mover, const TBoardState& scratch, int32_t leafBudget, bool white)
{
    if constexpr (Request == TMoveRequest::Replies) {
        // Replies are counted with a mover of their own: a capture search of the generation is
        // under way in this one when a reply count starts.
        TMover replies;
        replies.Game = mover.Game;
        TGenerator<TSet, Request, TSwitches> generator(mover, scratch, leafBudget, &replies);
        if (white)
            generator.template Moves<true>();
        else
            generator.template Moves<false>();
    } else {
        TGenerator<TSet, Request, TSwitches> generator(mover, scratch, leafBudget);
        if (white)
            generator.template Moves<true>();
        else
            generator.template Moves<false>();
    }
}

// The rule sets of the standard games that the generator is compiled for; the others read their
// switches from the game. Texts are wanted too rarely to be worth it.
template <typename TSet, TMoveRequest Request>
void RunForRules(TMover& mover, const TBoardState& scratch, int32_t leafBudget, bool white)
{
    constexpr uint64_t Russian = SwitchKey(true, false, true, true, true, true, false);
    constexpr uint64_t International = SwitchKey(true, false, true, false, true, true, true);
    constexpr uint64_t English = SwitchKey(true, false, false, false, false, true, true);
    constexpr uint64_t EnglishAnyCapture = SwitchKey(true, false, false, false, false, true, false);
    if constexpr (sizeof(TSet) == sizeof(uint64_t) && Request != TMoveRequest::Texts) {
        switch (SwitchKey(*mover.Game)) {
        case Russian:
            return Run<TSet, Request, TFixedSwitches<Russian>>(mover, scratch, leafBudget, white);
        case International:
            return Run<TSet, Request, TFixedSwitches<International>>(mover, scratch, leafBudget, white);
        case English:
            return Run<TSet, Request, TFixedSwitches<English>>(mover, scratch, leafBudget, white);
        case EnglishAnyCapture:
            return Run<TSet, Request, TFixedSwitches<EnglishAnyCapture>>(mover, scratch, leafBudget, white);
        default:
            break;
        }
    }
    Run<TSet, Request, TGameSwitches>(mover, scratch, leafBudget, white);
}

template <typename TSet>
void RunForRequest(TMover& mover, const TBoardState& scratch, TMoveRequest request, int32_t leafBudget, bool white)
{
    switch (request) {
    case TMoveRequest::Texts:
        return RunForRules<TSet, TMoveRequest::Texts>(mover, scratch, leafBudget, white);
    case TMoveRequest::Positions:
        return RunForRules<TSet, TMoveRequest::Positions>(mover, scratch, leafBudget, white);
    case TMoveRequest::Materials:
        return RunForRules<TSet, TMoveRequest::Materials>(mover, scratch, leafBudget, white);
    case TMoveRequest::Count:
        return RunForRules<TSet, TMoveRequest::Count>(mover, scratch, leafBudget, white);
    case TMoveRequest::Replies:
        return RunForRules<TSet, TMoveRequest::Replies>(mover, scratch, leafBudget, white);
    }
}

}  // namespace

int32_t GenerateMoves(TMover& mover, const TBoardState& position, TMoveRequest request, int32_t leafBudget)
{
    const TBoard& board = *mover.Game->Board;
    const int32_t entry = mover.Count;
    const bool white = position[board.SideIndex] == 0;
    if (request == TMoveRequest::Count) {
        // Nothing is written or grown: the position is read where it lies.
        if (board.SquareCount <= TopBit<uint64_t>)
            RunForRules<uint64_t, TMoveRequest::Count>(mover, position, 0, white);
        else
            RunForRules<TWideSquareSet, TMoveRequest::Count>(mover, position, 0, white);
        const int32_t count = mover.Count - entry;
        mover.Count = entry;
        return count;
    }
    // The results are copies of the scratch board, whose side byte already names the other side;
    // it is copied before anything is written, since position may lie in the mover's arrays,
    // which the generation may grow.
    TBoardState scratch = position;
    scratch[board.SideIndex] = white ? 1 : 0;
    if (board.SquareCount <= TopBit<uint64_t>)
        RunForRequest<uint64_t>(mover, scratch, request, leafBudget, white);
    else
        RunForRequest<TWideSquareSet>(mover, scratch, request, leafBudget, white);
    return mover.Count - entry;
}
