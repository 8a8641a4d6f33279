#include "Movers.h"

#include "SquareSets.h"

#include <algorithm>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void TMoveText::Assign(std::string_view s)
{
    Length = 0;
    Append(s);
}

void TMoveText::Append(std::string_view s)
{
    const size_t room = static_cast<size_t>(MaxLength - Length);
    const size_t n = std::min(room, s.size());
    std::memcpy(Chars.data() + Length, s.data(), n);
    Length = static_cast<uint8_t>(Length + n);
}

std::unique_ptr<TMover> CreateMover(int32_t capacity, TGame* game)
{
    auto mover = std::make_unique<TMover>();
    const int32_t size = std::max(capacity, 0);
    mover->Positions.resize(static_cast<size_t>(size));
    mover->Texts.resize(static_cast<size_t>(size));
    mover->Materials.resize(static_cast<size_t>(size));
    mover->Capacity = size;
    mover->Count = 0;
    mover->Game = game;
    return mover;
}

int32_t PositionMaterial(const TBoardState& position, int32_t squareCount)
{
    const int8_t* bytes = position.Bytes.data();
    int32_t material = 0;
    int32_t k = 0;
#if defined(__SSE2__)
    // Flipping the top bit adds 128 to each signed byte; the sum of absolute differences against
    // zero then adds up eight bytes in each 64-bit half, and the bias is taken off at the end.
    const __m128i bias = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero;
    for (; k + 16 <= squareCount; k += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + k));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(_mm_xor_si128(v, bias), zero));
    }
    material = _mm_cvtsi128_si32(sums) + _mm_cvtsi128_si32(_mm_srli_si128(sums, 8)) - 128 * k;
#endif
    for (; k < squareCount; ++k)
        material += bytes[k];
    return material;
}

namespace {

// What a generation is asked for besides the moves' positions.
struct TRequest {
    bool Texts = false;
    // For a search, which scores results beyond its budget by their material alone: those need
    // no position.
    bool Materials = false;
    int32_t LeafBudget = std::numeric_limits<int32_t>::max();
    // Only how many: nothing is written to the slots and the arrays never grow.
    bool CountOnly = false;
};

// What one side's routines need to know of the board at the start of a generation. Each piece's
// search restores the board, so the sets stay true from one piece to the next.
template <typename TSet>
struct TSideSets {
    TSet Men;
    TSet Kings;
    TSet Prey;  // bytes this side may jump
};

// One generation: the scratch board, the rules read once, and the text being built.
// Every routine that differs by colour is a template on White; the rest is shared. TSet holds a
// set of squares: 64 bits where the board has room, else 128.
template <typename TSet>
class TGenerator {
public:
    using TSets = TSideSets<TSet>;

    TGenerator(TMover& mover, TBoardState& scratch, const TRequest& request)
        : Mover(mover),
          Steps(mover.Game->Board->Steps),
          Game(*mover.Game),
          Board(*Game.Board),
          Scratch(scratch),
          B(Scratch.Bytes.data()),
          Material(request.Materials ? PositionMaterial(scratch, Board.SquareCount) : 0),
          Names(Board.SquareNames.data()),
          SquareCount(Board.SquareCount),
          CounterIndex(Board.CounterIndex),
          LastRowStart(Board.LastRowStart),
          FirstRowEnd(Board.FirstRowEnd),
          Texts(request.Texts),
          Materials(request.Materials),
          Entry(mover.Count),
          LeafBudget(request.LeafBudget),
          CountOnly(request.CountOnly),
          CanTakeOwn(Game.CanTakeOwn != 0),
          CanTakeDown(Game.CanTakeDown != 0),
          FastMam(Game.FastMam != 0),
          LongMam(Game.LongMam != 0),
          EnabledMam(Game.EnabledMam != 0),
          TakeBiggest(Game.TakeBiggest != 0)
    {
        for (int d = 0; d < DirectionCount; ++d)
            Nb[d] = Board.Neighbours.data() + Board.DirStart[static_cast<size_t>(d)];
    }

    template <bool White>
    void Moves()
    {
        const TSets own = SideSets<White>();
        if (Game.MoveOnlyOwn) {
            if (Captures<White>(own) == 0)
                QuietMoves<White>(own);
            return;
        }
        // The other colour's pieces may move too, each by its own rules, but only while the
        // side to move has a move of its own.
        const TSets other = SideSets<!White>();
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
    static constexpr int TextRoom = TMoveText::MaxLength;

    TMover& Mover;
    const TBoardSteps& Steps;
    const TGame& Game;
    const TBoard& Board;
    TBoardState& Scratch;
    int8_t* B;
    // Of the position generated from; each result's is this plus what its move changed.
    const int32_t Material;
    const TSquareName* Names;
    const int32_t* Nb[DirectionCount];
    const int32_t SquareCount;
    const int32_t CounterIndex;
    const int32_t LastRowStart;
    const int32_t FirstRowEnd;
    const bool Texts;
    const bool Materials;
    // Where this generation's results start, and how many the caller can search: beyond that
    // many, each result is scored by its material alone.
    const int32_t Entry;
    const int32_t LeafBudget;
    const bool CountOnly;
    const bool CanTakeOwn;
    const bool CanTakeDown;
    const bool FastMam;
    const bool LongMam;
    const bool EnabledMam;
    const bool TakeBiggest;
    // The text of the capture being searched, up to the square where the piece stands.
    char Text[TextRoom];
    TSet Empty = 0;
    // The capturing piece's own code and the sum of the pieces it has taken so far.
    int8_t PieceCode = 0;
    int32_t TakenMaterial = 0;
    int32_t CaptureSteps = 0;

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
        return White ? square >= LastRowStart : square <= FirstRowEnd;
    }
    template <bool White>
    TSet CrowningRow() const
    {
        const TSet below = White ? (TSet{1} << LastRowStart) - 1 : (TSet{1} << (FirstRowEnd + 1)) - 1;
        return White ? ~below : below;
    }

    // Whether a piece with this byte may be jumped by the given side. A taken mark has the
    // capturer's own sign (or is 0), so without CanTakeOwn the sign test refuses it too.
    template <bool White>
    bool IsCapturable(int8_t v) const
    {
        if (CanTakeOwn)
            return v != 0 && v != TakenMark<White>();
        return White ? v < 0 : v > 0;
    }

    // The square a jump over j in direction d lands on, or -1 when the jump test fails.
    template <bool White>
    int32_t Landing(int32_t j, int d) const
    {
        if (j < 0 || !IsCapturable<White>(B[j]))
            return -1;
        const int32_t l = Nb[d][j];
        return (l >= 0 && B[l] == 0) ? l : -1;
    }

    // Men's capture directions in their order.
    template <bool White>
    void ManCaptureDirections(int& first, int& last) const
    {
        if (CanTakeDown) {
            first = 0;
            last = 3;
        } else {
            first = White ? 2 : 0;
            last = first + 1;
        }
    }

    int32_t AppendName(int32_t length, int32_t square, char separator)
    {
        const TSquareName& name = Names[square];
        for (int i = 0; i < name.Length && length < TextRoom; ++i)
            Text[length++] = name.Chars[static_cast<size_t>(i)];
        if (length < TextRoom)
            Text[length++] = separator;
        return length;
    }

    // A new result slot, growing both arrays when they are full.
    int32_t NewSlot()
    {
        if (Mover.Count == Mover.Capacity) [[unlikely]]
            Grow();
        return Mover.Count++;
    }

    [[gnu::noinline]] void Grow()
    {
        const int32_t capacity = std::max(2 * Mover.Capacity, 16);
        Mover.Positions.resize(static_cast<size_t>(capacity));
        Mover.Texts.resize(static_cast<size_t>(capacity));
        Mover.Materials.resize(static_cast<size_t>(capacity));
        Mover.Capacity = capacity;
    }

    void WriteQuietText(int32_t slot, int32_t from, int32_t to)
    {
        TMoveText& text = Mover.Texts[static_cast<size_t>(slot)];
        text.Clear();
        text.Append(Names[from].View());
        text.Append("-");
        text.Append(Names[to].View());
    }

    template <int D>
    TSet Step(TSet set) const
    {
        return StepSet<D>(Steps, set);
    }

    // The side's men, kings and prey, and the empty squares, in one pass over the board.
    template <bool White>
    TSets SideSets()
    {
        const int8_t man = ManCode<White>();
        const int8_t king = KingCode<White>();
        TSets sets{0, 0, 0};
        TSet empty = 0;
        int32_t s = 0;
#if defined(__SSE2__)
        // Blocks of 16 bytes up to square 95; bits past SquareCount are cut below.
        const __m128i zero = _mm_setzero_si128();
        const __m128i men = _mm_set1_epi8(man);
        const __m128i kings = _mm_set1_epi8(king);
        const __m128i marks = _mm_set1_epi8(TakenMark<White>());
        const auto bits = [](__m128i mask) { return static_cast<TSet>(static_cast<uint32_t>(_mm_movemask_epi8(mask))); };
        for (; s < SquareCount && s < 96; s += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(B + s));
            const __m128i isEmpty = _mm_cmpeq_epi8(v, zero);
            TSet prey;
            if (CanTakeOwn)
                prey = bits(_mm_or_si128(isEmpty, _mm_cmpeq_epi8(v, marks))) ^ 0xFFFFu;
            else
                prey = bits(White ? _mm_cmplt_epi8(v, zero) : _mm_cmpgt_epi8(v, zero));
            sets.Men |= bits(_mm_cmpeq_epi8(v, men)) << s;
            sets.Kings |= bits(_mm_cmpeq_epi8(v, kings)) << s;
            sets.Prey |= prey << s;
            empty |= bits(isEmpty) << s;
        }
#endif
        for (; s < SquareCount; ++s) {
            const int8_t v = B[s];
            const TSet bit = TSet{1} << s;
            sets.Men |= v == man ? bit : 0;
            sets.Kings |= v == king ? bit : 0;
            sets.Prey |= IsCapturable<White>(v) ? bit : 0;
            empty |= v == 0 ? bit : 0;
        }
        // Only real squares: the side byte, the counter and the spare bytes are none.
        const TSet valid = SquareCount == 8 * static_cast<int32_t>(sizeof(TSet)) ? ~TSet{0} : (TSet{1} << SquareCount) - 1;
        sets.Men &= valid;
        sets.Kings &= valid;
        sets.Prey &= valid;
        Empty = empty & valid;
        return sets;
    }

    // --- Quiet moves ---

    // Men whose neighbour in direction D is empty.
    template <int D>
    TSet CanStep(TSet men) const
    {
        return men & Step<(D + 2) % 4>(Empty);
    }

    template <bool White>
    int32_t QuietMoves(const TSets& sets)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        const int32_t start = Mover.Count;
        const TSet stepFirst = CanStep<first>(sets.Men);
        const TSet stepSecond = CanStep<second>(sets.Men);
        if (CountOnly) {
            Mover.Count += CountSquares(stepFirst) + CountSquares(stepSecond);
            ForEachSquare(sets.Kings, [&](int32_t s) { Mover.Count += KingQuietMoveCount(s); });
            return Mover.Count - start;
        }
        if (Materials && sets.Kings == 0) {
            const int32_t men = CountSquares(stepFirst) + CountSquares(stepSecond);
            // Quiet moves are never withdrawn, so the generation ends with at least this many.
            if (Mover.Count - Entry + men > LeafBudget) {
                ManMaterials<White>(stepFirst, stepSecond, men);
                return men;
            }
        }
        ForEachSquare(stepFirst | stepSecond | sets.Kings, [&](int32_t s) {
            if (HasSquare(sets.Kings, s)) {
                KingQuietMoves<White>(s);
                return;
            }
            if (HasSquare(stepFirst, s))
                ManQuietMove<White>(s, Nb[first][s]);
            if (HasSquare(stepSecond, s))
                ManQuietMove<White>(s, Nb[second][s]);
        });
        return Mover.Count - start;
    }

    template <bool White>
    void ManQuietMove(int32_t s, int32_t t)
    {
        const int32_t slot = NewSlot();
        TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
        result = Scratch;
        const int8_t code = (EnabledMam && IsCrowningSquare<White>(t)) ? KingCode<White>() : ManCode<White>();
        result[s] = 0;
        result[t] = code;
        result[CounterIndex] = 0;
        if (Materials)
            Mover.Materials[static_cast<size_t>(slot)] = Material + code - ManCode<White>();
        if (Texts)
            WriteQuietText(slot, s, t);
    }

    // More moves than the caller's budget: each will be scored by its material alone, so only
    // the materials are written, in the order of the moves.
    template <bool White>
    void ManMaterials(TSet stepFirst, TSet stepSecond, int32_t count)
    {
        while (Mover.Capacity - Mover.Count < count)
            Grow();
        int32_t* material = Mover.Materials.data() + Mover.Count;
        Mover.Count += count;
        // Mostly no man is about to crown, and all the moves keep the material as it is.
        const TSet crowning = Step<White ? 3 : 0>(stepFirst) | Step<White ? 2 : 1>(stepSecond);
        if (!EnabledMam || (crowning & CrowningRow<White>()) == 0) {
            std::fill_n(material, count, Material);
            return;
        }
        const int32_t crowned = Material + KingCode<White>() - ManCode<White>();
        const int32_t* firstTarget = Nb[White ? 3 : 0];
        const int32_t* secondTarget = Nb[White ? 2 : 1];
        ForEachSquare(stepFirst | stepSecond, [&](int32_t s) {
            if (HasSquare(stepFirst, s))
                *material++ = IsCrowningSquare<White>(firstTarget[s]) ? crowned : Material;
            if (HasSquare(stepSecond, s))
                *material++ = IsCrowningSquare<White>(secondTarget[s]) ? crowned : Material;
        });
    }

    template <bool White>
    void KingQuietMoves(int32_t s)
    {
        const int8_t king = KingCode<White>();
        const int8_t counter = static_cast<int8_t>(B[CounterIndex] + 1);
        B[s] = 0;
        for (int d = 0; d < DirectionCount; ++d) {
            const int32_t* next = Nb[d];
            for (int32_t t = next[s]; t >= 0 && B[t] == 0; t = next[t]) {
                const int32_t slot = NewSlot();
                if (Materials)
                    Mover.Materials[static_cast<size_t>(slot)] = Material;
                TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
                result = Scratch;
                result[t] = king;
                result[CounterIndex] = counter;
                if (Texts)
                    WriteQuietText(slot, s, t);
                if (!LongMam)
                    break;
            }
        }
        B[s] = king;
    }

    // The king's own square stays as it is: no ray comes back to it.
    int32_t KingQuietMoveCount(int32_t s) const
    {
        int32_t count = 0;
        for (int d = 0; d < DirectionCount; ++d) {
            const int32_t* next = Nb[d];
            for (int32_t t = next[s]; t >= 0 && B[t] == 0; t = next[t]) {
                ++count;
                if (!LongMam)
                    break;
            }
        }
        return count;
    }

    template <bool White>
    bool HasQuietMove(const TSets& sets) const
    {
        const TSet men = CanStep<White ? 3 : 0>(sets.Men) | CanStep<White ? 2 : 1>(sets.Men);
        const TSet kings = CanStep<0>(sets.Kings) | CanStep<1>(sets.Kings) | CanStep<2>(sets.Kings) |
                           CanStep<3>(sets.Kings);
        return (men | kings) != 0;
    }

    // --- Captures ---

    // Men with a first jump in direction D: the neighbour is prey and the square beyond empty.
    template <int D>
    TSet CanJump(TSet men, TSet prey) const
    {
        constexpr int back = (D + 2) % 4;
        return men & Step<back>(prey & Step<back>(Empty));
    }

    template <bool White>
    int32_t Captures(const TSets& sets)
    {
        const int32_t start = Mover.Count;
        // Most men have no jump at all: find the few that have one, for every man at once.
        TSet jumpers = White ? CanJump<2>(sets.Men, sets.Prey) | CanJump<3>(sets.Men, sets.Prey)
                             : CanJump<0>(sets.Men, sets.Prey) | CanJump<1>(sets.Men, sets.Prey);
        if (CanTakeDown) {
            jumpers |= White ? CanJump<0>(sets.Men, sets.Prey) | CanJump<1>(sets.Men, sets.Prey)
                             : CanJump<2>(sets.Men, sets.Prey) | CanJump<3>(sets.Men, sets.Prey);
        }
        ForEachSquare(jumpers | sets.Kings, [&](int32_t s) {
            if (HasSquare(sets.Kings, s))
                KingCaptureStart<White>(s);
            else
                ManCaptureStart<White>(s);
        });
        return Mover.Count - start;
    }

    // Lifts the piece that is about to capture and returns the first text of its sequences.
    int32_t BeginPiece(int32_t s)
    {
        Mover.BestDepth = 0;
        Mover.PieceStart = Mover.Count;
        Mover.Depth = 0;
        PieceCode = B[s];
        TakenMaterial = 0;
        B[s] = 0;  // lifted: the piece may cross or end on its own start square
        return Texts ? AppendName(0, s, ':') : 0;
    }

    // Captures the piece on j: marks it taken, searches on, and puts it back.
    template <bool White, typename SearchOn>
    void Capture(int32_t j, SearchOn searchOn)
    {
        if (CaptureSteps == MaxCaptureSteps) [[unlikely]]
            return;
        ++CaptureSteps;
        const int8_t v = B[j];
        Mover.Taken[static_cast<size_t>(Mover.Depth++)] = static_cast<uint8_t>(j);
        TakenMaterial += v;
        B[j] = TakenMark<White>();
        searchOn();
        B[j] = v;
        TakenMaterial -= v;
        --Mover.Depth;
    }

    template <bool White>
    void ManCaptureStart(int32_t s)
    {
        int first, last;
        ManCaptureDirections<White>(first, last);
        bool lifted = false;
        int32_t text = 0;
        for (int d = first; d <= last; ++d) {
            const int32_t j = Nb[d][s];
            const int32_t l = Landing<White>(j, d);
            if (l < 0)
                continue;
            if (!lifted) {
                text = BeginPiece(s);
                lifted = true;
            }
            Capture<White>(j, [&] { ManContinue<White>(l, d, text); });
        }
        if (lifted)
            B[s] = ManCode<White>();
    }

    // Where a man's jump landed: on the crowning row it may go on as a king.
    template <bool White>
    void ManContinue(int32_t l, int d, int32_t text)
    {
        if (FastMam && EnabledMam && IsCrowningSquare<White>(l)) {
            if (LongMam)
                FlyingKingCaptureStep<White>(l, d, text);
            else
                KingCaptureStep<White>(l, text);
        } else {
            ManCaptureStep<White>(l, text);
        }
    }

    template <bool White>
    void ManCaptureStep(int32_t s, int32_t text)
    {
        int first, last;
        ManCaptureDirections<White>(first, last);
        bool went = false;
        for (int d = first; d <= last; ++d) {
            const int32_t j = Nb[d][s];
            const int32_t l = Landing<White>(j, d);
            if (l < 0)
                continue;
            went = true;
            const int32_t next = Texts ? AppendName(text, s, ':') : 0;
            Capture<White>(j, [&] { ManContinue<White>(l, d, next); });
        }
        if (!went && AcceptLength()) {
            const bool crowned = EnabledMam && IsCrowningSquare<White>(s);
            WriteCapture(s, crowned ? KingCode<White>() : ManCode<White>(), text);
        }
    }

    template <bool White>
    void KingCaptureStart(int32_t s)
    {
        bool lifted = false;
        int32_t text = 0;
        for (int d = 0; d < DirectionCount; ++d) {
            const int32_t* next = Nb[d];
            int32_t j = next[s];
            if (LongMam) {
                while (j >= 0 && B[j] == 0)
                    j = next[j];
            }
            const int32_t l = Landing<White>(j, d);
            if (l < 0)
                continue;
            if (!lifted) {
                text = BeginPiece(s);
                lifted = true;
            }
            Capture<White>(j, [&] {
                if (LongMam)
                    FlyingKingCaptureStep<White>(l, d, text);
                else
                    KingCaptureStep<White>(l, text);
            });
        }
        if (lifted)
            B[s] = KingCode<White>();
    }

    template <bool White>
    void KingCaptureStep(int32_t s, int32_t text)
    {
        bool went = false;
        for (int d = 0; d < DirectionCount; ++d) {
            const int32_t j = Nb[d][s];
            const int32_t l = Landing<White>(j, d);
            if (l < 0)
                continue;
            went = true;
            const int32_t next = Texts ? AppendName(text, s, ':') : 0;
            Capture<White>(j, [&] { KingCaptureStep<White>(l, next); });
        }
        if (!went && AcceptLength())
            WriteCapture(s, KingCode<White>(), text);
    }

    // The king has just jumped in direction d and may stop on l or on any empty square beyond.
    template <bool White>
    void FlyingKingCaptureStep(int32_t l, int d, int32_t text)
    {
        const int across1 = (d & 1) ? 0 : 1;
        const int across2 = across1 + 2;
        const int32_t* ahead = Nb[d];
        bool went = false;
        int32_t c = l;
        for (;;) {
            for (int p : {across1, across2}) {
                const int32_t* side = Nb[p];
                int32_t t = side[c];
                while (t >= 0 && B[t] == 0)
                    t = side[t];
                const int32_t l2 = Landing<White>(t, p);
                if (l2 < 0)
                    continue;
                went = true;
                const int32_t next = Texts ? AppendName(text, c, ':') : 0;
                Capture<White>(t, [&] { FlyingKingCaptureStep<White>(l2, p, next); });
            }
            const int32_t n = ahead[c];
            c = n;
            if (n < 0 || B[n] != 0)
                break;
        }
        const int32_t l3 = Landing<White>(c, d);
        if (l3 >= 0) {
            went = true;
            const int32_t next = Texts ? AppendName(text, l, ':') : 0;
            Capture<White>(c, [&] { FlyingKingCaptureStep<White>(l3, d, next); });
        }
        if (went || !AcceptLength())
            return;
        for (int32_t x = l; x >= 0 && B[x] == 0; x = ahead[x])
            WriteCapture(x, KingCode<White>(), text);
    }

    // The greatest-capture rule, per piece: a shorter sequence is refused, a longer one
    // withdraws the piece's earlier results.
    bool AcceptLength()
    {
        if (!TakeBiggest)
            return true;
        if (Mover.BestDepth > Mover.Depth)
            return false;
        if (Mover.BestDepth < Mover.Depth) {
            Mover.Count = Mover.PieceStart;
            Mover.BestDepth = Mover.Depth;
        }
        return true;
    }

    void WriteCapture(int32_t square, int8_t code, int32_t text)
    {
        if (CountOnly) {
            ++Mover.Count;
            return;
        }
        const int32_t slot = NewSlot();
        if (Materials)
            Mover.Materials[static_cast<size_t>(slot)] = Material - PieceCode - TakenMaterial + code;
        TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
        result = Scratch;
        for (int32_t i = 0; i < Mover.Depth; ++i)
            result[Mover.Taken[static_cast<size_t>(i)]] = 0;
        result[square] = code;
        result[CounterIndex] = 0;
        if (Texts) {
            TMoveText& moveText = Mover.Texts[static_cast<size_t>(slot)];
            moveText.Assign(std::string_view(Text, static_cast<size_t>(text)));
            moveText.Append(Names[square].View());
        }
    }
};

template <typename TSet>
void Generate(TMover& mover, TBoardState& scratch, const TRequest& request, bool white)
{
    TGenerator<TSet> generator(mover, scratch, request);
    if (white)
        generator.template Moves<true>();
    else
        generator.template Moves<false>();
}

// The position is taken by value: that copy is the scratch board, so nothing else is copied or
// put back.
int32_t Generate(TMover& mover, TBoardState position, const TRequest& request)
{
    const TBoard& board = *mover.Game->Board;
    const int32_t entry = mover.Count;
    const bool white = position[board.SideIndex] == 0;
    position[board.SideIndex] = white ? 1 : 0;
    if (board.SquareCount <= 64)
        Generate<uint64_t>(mover, position, request, white);
    else
        Generate<TWideSquareSet>(mover, position, request, white);
    return mover.Count - entry;
}

}  // namespace

int32_t GenerateMoves(TMover& mover, TBoardState position, bool withTexts)
{
    return Generate(mover, position, TRequest{.Texts = withTexts});
}

int32_t GenerateSearchMoves(TMover& mover, const TBoardState& position, int32_t budget)
{
    return Generate(mover, position, TRequest{.Materials = true, .LeafBudget = budget});
}

int32_t CountMoves(TMover& mover, const TBoardState& position)
{
    const int32_t entry = mover.Count;
    const int32_t count = Generate(mover, position, TRequest{.CountOnly = true});
    mover.Count = entry;
    return count;
}
