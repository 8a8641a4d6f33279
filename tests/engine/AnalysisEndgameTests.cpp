// Endgames of known result from the draughts books, played out by the analysis' search against
// itself at a node limit: a won one is won within its known number of moves (before the king-move
// draw), and every win or loss it announces by distance comes true within that distance; a drawn
// one is held; giveaway ones are judged the giveaway way.
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/Search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace Analysis;

struct TEndgame {
    const char* Name;
    int Game;  // standard game
    const char* Fen;
    TGameResult Result;
    // Half-moves within which the game must be over (or drawn positions held).
    int32_t Plies;
    // Whether the first search already sees the win (or loss) by distance.
    bool SeenAtOnce;
    int64_t Nodes = 100000;
};

const TEndgame Endgames[] = {
    // Petrov's own start: three kings holding the main road catch the lone king within 13 moves,
    // before the king-move draw; the hardest case here, needing the most nodes.
    {"russian three kings against one, Petrov", 0, "W:WKa1,Kc1,Ke1:BKf8", TGameResult::WhiteWon, 32, false, 500000},
    // Petrov's triangle closed round the lone king, wherever it stands or whoever moves.
    {"russian triangle, king on d8", 0, "W:WKc3,Ke3,Kd6:BKd8", TGameResult::WhiteWon, 9, true},
    {"russian triangle, king on e1", 0, "W:WKc3,Ke3,Kd6:BKe1", TGameResult::WhiteWon, 7, true},
    {"russian triangle, black to move", 0, "B:WKc3,Ke3,Kd6:BKh4", TGameResult::WhiteWon, 10, true},
    // With the lone king on the main road three kings only draw.
    {"russian three kings against one on the main road", 0, "W:WKc1,Ke1,Kg1:BKa1", TGameResult::Draw, 100, false},
    // Two kings against one win even from the double corner; one against one is drawn.
    {"american two kings against one", 3, "W:WKe1,Kd4:BKh2", TGameResult::WhiteWon, 32, false},
    {"american one king against one", 3, "W:WKe1:BKh2", TGameResult::Draw, 100, false},
    // Four kings against one off the main diagonal.
    {"international four kings against one", 2, "W:WKa1,Kc1,Ke1,Kg1:BKj4", TGameResult::WhiteWon, 50, false},
    // Giveaway: the side that gets rid of its pieces first wins.
    {"giveaway, white gives its two men away", 1, "W:Wc3,e3:Bb6", TGameResult::WhiteWon, 8, true},
    {"giveaway, the king offers itself", 1, "W:WKa1:Bh6", TGameResult::WhiteWon, 2, true},
    {"giveaway, the lone man is never taken", 1, "W:Wc3:Bf6,h6", TGameResult::BlackWon, 11, true},
};

struct TPlayout {
    TGameResult Result = TGameResult::Unknown;
    int32_t Plies = 0;
    // Whether some move announced a win by distance that the game did not keep.
    bool BrokenPromise = false;
    int32_t FirstScore = 0;
};

TPlayout PlayOut(TGame& game, const TBoardState& start, int32_t plyCap, int64_t nodes)
{
    TSearchLimits limits;
    limits.Nodes = nodes;
    limits.TableBytes = size_t{4} << 20;
    TSearchOptions options;
    TBoardState position = start;
    TPlayout playout;
    playout.FirstScore = Analyse(game, start, limits).Score;
    int32_t promisedBy = plyCap;
    for (; (playout.Result = GameResult(game, position)) == TGameResult::Unknown && playout.Plies < plyCap;
         ++playout.Plies) {
        const TSearchReport report = Analyse(game, position, limits, {}, options);
        if (std::abs(report.Score) > WinScore - MaxSearchDepth)
            promisedBy = std::min(promisedBy, playout.Plies + WinScore - std::abs(report.Score));
        options.Earlier.push_back(position);
        position = report.After;
    }
    playout.BrokenPromise = promisedBy < playout.Plies;
    if (playout.Result == TGameResult::Unknown)
        playout.Result = TGameResult::Draw;
    return playout;
}

TEST(AnalysisEndgames, KnownResultsArePlayedOut)
{
    for (const TEndgame& endgame : Endgames) {
        SCOPED_TRACE(endgame.Name);
        auto game = CreateStandardGame(endgame.Game);
        const TPlayout playout = PlayOut(*game, FenPosition(*game, endgame.Fen), endgame.Plies, endgame.Nodes);
        EXPECT_EQ(playout.Result, endgame.Result) << "after " << playout.Plies << " plies";
        EXPECT_FALSE(playout.BrokenPromise);
        // The score is the side to move's: under giveaway a side left without pieces wins.
        const bool whiteToMove = endgame.Fen[0] == 'W';
        const bool moverWins = (endgame.Result == TGameResult::WhiteWon) == whiteToMove;
        if (endgame.SeenAtOnce) {
            EXPECT_GE(std::abs(playout.FirstScore), WinScore - endgame.Plies);
            EXPECT_EQ(playout.FirstScore > 0, moverWins);
        } else if (endgame.Result == TGameResult::Draw) {
            EXPECT_LT(std::abs(playout.FirstScore), WinScore - MaxSearchDepth);
        }
    }
}

}  // namespace
