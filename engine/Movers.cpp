#include "Movers.h"

#include <algorithm>
#include <cstring>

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
    mover->Capacity = size;
    mover->Count = 0;
    mover->Game = game;
    return mover;
}

namespace {

// One generation: the game's scratch board, the rules read once, and the text being built.
// Every routine that differs by colour is a template on White; the rest is shared.
class TGenerator {
public:
    TGenerator(TMover& mover, bool withTexts)
        : Mover(mover),
          Game(*mover.Game),
          Board(*Game.Board),
          Scratch(mover.Game->Position),
          B(Scratch.Bytes.data()),
          Names(Board.SquareNames.data()),
          SquareCount(Board.SquareCount),
          CounterIndex(Board.CounterIndex),
          LastRowStart(Board.LastRowStart),
          FirstRowEnd(Board.FirstRowEnd),
          Texts(withTexts),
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
        const int32_t entry = Mover.Count;
        if (Game.MoveOnlyOwn) {
            if (Captures<White>() == 0)
                QuietMoves<White>();
            return;
        }
        // The other colour's pieces may move too, each by its own rules, but only while the
        // side to move has a move of its own.
        if (Captures<White>() > 0) {
            Captures<!White>();
        } else if (Captures<!White>() > 0) {
            if (!HasQuietMove<White>())
                Mover.Count = entry;
        } else if (QuietMoves<White>() > 0) {
            QuietMoves<!White>();
        }
    }

private:
    static constexpr int TextRoom = TMoveText::MaxLength;

    TMover& Mover;
    const TGame& Game;
    const TBoard& Board;
    TBoardState& Scratch;
    int8_t* B;
    const TSquareName* Names;
    const int32_t* Nb[DirectionCount];
    const int32_t SquareCount;
    const int32_t CounterIndex;
    const int32_t LastRowStart;
    const int32_t FirstRowEnd;
    const bool Texts;
    const bool CanTakeOwn;
    const bool CanTakeDown;
    const bool FastMam;
    const bool LongMam;
    const bool EnabledMam;
    const bool TakeBiggest;
    // The text of the capture being searched, up to the square where the piece stands.
    char Text[TextRoom];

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
        if (Mover.Count == Mover.Capacity) {
            const int32_t capacity = std::max(2 * Mover.Capacity, 16);
            Mover.Positions.resize(static_cast<size_t>(capacity));
            Mover.Texts.resize(static_cast<size_t>(capacity));
            Mover.Capacity = capacity;
        }
        return Mover.Count++;
    }

    void WriteQuietText(int32_t slot, int32_t from, int32_t to)
    {
        TMoveText& text = Mover.Texts[static_cast<size_t>(slot)];
        text.Clear();
        text.Append(Names[from].View());
        text.Append("-");
        text.Append(Names[to].View());
    }

    // --- Quiet moves ---

    template <bool White>
    int32_t QuietMoves()
    {
        const int32_t start = Mover.Count;
        const int8_t man = ManCode<White>();
        const int8_t king = KingCode<White>();
        for (int32_t s = 0; s < SquareCount; ++s) {
            if (B[s] == man)
                ManQuietMoves<White>(s);
            else if (B[s] == king)
                KingQuietMoves<White>(s);
        }
        return Mover.Count - start;
    }

    template <bool White>
    void ManQuietMoves(int32_t s)
    {
        constexpr int first = White ? 3 : 0;
        constexpr int second = White ? 2 : 1;
        ManQuietMove<White>(s, Nb[first][s]);
        ManQuietMove<White>(s, Nb[second][s]);
    }

    template <bool White>
    void ManQuietMove(int32_t s, int32_t t)
    {
        if (t < 0 || B[t] != 0)
            return;
        const int32_t slot = NewSlot();
        TBoardState& result = Mover.Positions[static_cast<size_t>(slot)];
        result = Scratch;
        result[s] = 0;
        result[t] = (EnabledMam && IsCrowningSquare<White>(t)) ? KingCode<White>() : ManCode<White>();
        result[CounterIndex] = 0;
        if (Texts)
            WriteQuietText(slot, s, t);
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

    template <bool White>
    bool HasQuietMove() const
    {
        const int8_t man = ManCode<White>();
        const int8_t king = KingCode<White>();
        for (int32_t s = 0; s < SquareCount; ++s) {
            if (B[s] == man) {
                for (int d : {White ? 3 : 0, White ? 2 : 1}) {
                    const int32_t t = Nb[d][s];
                    if (t >= 0 && B[t] == 0)
                        return true;
                }
            } else if (B[s] == king) {
                for (int d = 0; d < DirectionCount; ++d) {
                    const int32_t t = Nb[d][s];
                    if (t >= 0 && B[t] == 0)
                        return true;
                }
            }
        }
        return false;
    }

    // --- Captures ---

    template <bool White>
    int32_t Captures()
    {
        const int32_t start = Mover.Count;
        const int8_t man = ManCode<White>();
        const int8_t king = KingCode<White>();
        for (int32_t s = 0; s < SquareCount; ++s) {
            const int8_t v = B[s];
            if (v == man)
                ManCaptureStart<White>(s);
            else if (v == king)
                KingCaptureStart<White>(s);
        }
        return Mover.Count - start;
    }

    void BeginPiece(int32_t s)
    {
        Mover.BestDepth = 0;
        Mover.PieceStart = Mover.Count;
        Mover.Depth = 0;
        B[s] = 0;  // lifted: the piece may cross or end on its own start square
    }

    int32_t StartText(int32_t s) { return Texts ? AppendName(0, s, ':') : 0; }

    void Take(int32_t j, int8_t mark)
    {
        Mover.Taken[static_cast<size_t>(Mover.Depth++)] = static_cast<uint8_t>(j);
        B[j] = mark;
    }

    void Untake(int32_t j, int8_t v)
    {
        B[j] = v;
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
                BeginPiece(s);
                text = StartText(s);
                lifted = true;
            }
            const int8_t v = B[j];
            Take(j, TakenMark<White>());
            ManContinue<White>(l, d, text);
            Untake(j, v);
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
            const int8_t v = B[j];
            Take(j, TakenMark<White>());
            ManContinue<White>(l, d, next);
            Untake(j, v);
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
                BeginPiece(s);
                text = StartText(s);
                lifted = true;
            }
            const int8_t v = B[j];
            Take(j, TakenMark<White>());
            if (LongMam)
                FlyingKingCaptureStep<White>(l, d, text);
            else
                KingCaptureStep<White>(l, text);
            Untake(j, v);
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
            const int8_t v = B[j];
            Take(j, TakenMark<White>());
            KingCaptureStep<White>(l, next);
            Untake(j, v);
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
                const int8_t v = B[t];
                Take(t, TakenMark<White>());
                FlyingKingCaptureStep<White>(l2, p, next);
                Untake(t, v);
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
            const int8_t v = B[c];
            Take(c, TakenMark<White>());
            FlyingKingCaptureStep<White>(l3, d, next);
            Untake(c, v);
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
        const int32_t slot = NewSlot();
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

}  // namespace

int32_t GenerateMoves(TMover& mover, TBoardState position, bool withTexts)
{
    TGame& game = *mover.Game;
    const TBoardState saved = game.Position;
    game.Position = position;
    const int32_t entry = mover.Count;
    const int32_t side = game.Board->SideIndex;
    TGenerator generator(mover, withTexts);
    if (position[side] == 0) {
        game.Position[side] = 1;
        generator.Moves<true>();
    } else {
        game.Position[side] = 0;
        generator.Moves<false>();
    }
    game.Position = saved;
    return mover.Count - entry;
}
