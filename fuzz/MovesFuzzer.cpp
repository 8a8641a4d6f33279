// The move generator on any position under any rules: every request finds the same moves in the
// same order, every result differs from the root, the game's own position is left alone, and
// perft to depth 2 agrees with the lists.
#include "FuzzBytes.h"

#include "Fen.h"
#include "Movers.h"
#include "Perft.h"
#include "SearchMoves.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

[[noreturn]] void Fail(const TGame& game, const TBoardState& root, const char* what)
{
    std::fprintf(stderr, "%s\n  position: %s\n", what, WriteFen(game, root).c_str());
    std::abort();
}

void Check(const TGame& game, const TBoardState& root, bool holds, const char* what)
{
    if (!holds)
        Fail(game, root, what);
}

// After the game's bytes, either a FEN ("W:..." or "B:...") or a byte per square (its piece,
// each code of the game or empty), then the side to move and the king-move counter as they come.
bool TakePosition(TFuzzBytes& bytes, const TGame& game, TBoardState& position)
{
    const std::string_view rest = bytes.Rest();
    if (rest.size() >= 2 && (rest[0] == 'W' || rest[0] == 'B') && rest[1] == ':') {
        TMessage error;
        return ParseFen(game, rest, position, error);
    }
    const int8_t codes[] = {0, game.WhiteMan, game.BlackMan, game.WhiteKing, game.BlackKing};
    const TBoard& board = *game.Board;
    for (int32_t k = 0; k < board.SquareCount; ++k)
        position[k] = codes[bytes.Next() % std::size(codes)];
    position[board.SideIndex] = static_cast<int8_t>(bytes.Next());
    position[board.CounterIndex] = static_cast<int8_t>(bytes.Next());
    return true;
}

bool SameSquares(const TBoardState& a, const TBoardState& b, int32_t squareCount)
{
    for (int32_t k = 0; k < squareCount; ++k) {
        if (a[k] != b[k])
            return false;
    }
    return true;
}

// The tree below a root of thousands of moves (a hand-set board of flying kings where anyone may
// move) takes seconds under the sanitizers: depth 2 is checked below smaller roots.
constexpr int32_t MaxDeepRoot = 512;

// Each result's moves counted one by one add up to what perft 2 finds below the root, where
// they are worked out from the squares each move changed.
void CheckDepthTwo(TMover& mover, const TBoardState& root, const std::vector<TBoardState>& results)
{
    const TGame& game = *mover.Game;
    const auto count = static_cast<int32_t>(results.size());
    int64_t total = 0;
    for (const TBoardState& result : results) {
        mover.Count = count;
        total += CountMoves(mover, result);
    }
    mover.Count = 0;
    Check(game, root, Perft(mover, root, 2) == std::vector<int64_t>{count, total}, "perft 2: other counts");
    Check(game, root, mover.Count == 0, "perft: moved the mover's count");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TFuzzBytes bytes(data, size);
    const auto game = TakeGame(bytes);
    TBoardState root;
    if (!TakePosition(bytes, *game, root))
        return 0;
    const TBoardState gamePosition = game->Position;
    const int32_t squareCount = game->Board->SquareCount;

    // A small mover, so that every request also grows it; the first list stays at its front
    // and every later request appends after it.
    auto mover = CreateMover(1, game.get());
    const int32_t count = GenerateMoves(*mover, root, TMoveRequest::Texts);
    Check(*game, root, mover->Count == count, "texts: count");
    const std::vector<TBoardState> results(mover->Positions.begin(), mover->Positions.begin() + count);
    for (const TBoardState& result : results)
        Check(*game, root, !SameSquares(result, root, squareCount), "a result has the root's squares");

    const auto request = [&](TMoveRequest kind, const char* name) {
        mover->Count = count;
        if (GenerateMoves(*mover, root, kind) != count)
            Fail(*game, root, name);
    };
    request(TMoveRequest::Positions, "positions: count");
    for (int32_t i = 0; i < count; ++i)
        Check(*game, root, mover->Positions[static_cast<size_t>(count + i)] == results[static_cast<size_t>(i)],
              "positions: another move or order than texts");

    request(TMoveRequest::Count, "count: count");
    Check(*game, root, mover->Count == count, "count: wrote a result");

    for (const int32_t budget : {0, count - 1, count}) {
        mover->Count = count;
        Check(*game, root, GenerateSearchMoves(*mover, root, budget) == count, "search: count");
        for (int32_t i = 0; i < count; ++i) {
            const auto at = static_cast<size_t>(count + i);
            const TBoardState& result = results[static_cast<size_t>(i)];
            Check(*game, root, mover->Values[at] == PositionMaterial(result, squareCount),
                  "search: another material than the result's");
            if (count <= budget)
                Check(*game, root, mover->Positions[at] == result, "search: another move or order than texts");
        }
    }

    if (count <= MaxDeepRoot)
        CheckDepthTwo(*mover, root, results);
    Check(*game, root, game->Position == gamePosition, "the game's own position changed");
    return 0;
}
