// The search with endgame tables: it plays won endings out to the win before the king-move draw,
// its node-limited result does not hang on whether the tables were built or read, and a build
// told to stop gives up.
#include "Results.h"
#include "StandardGames.h"
#include "TestSupport.h"
#include "analysis/Search.h"
#include "analysis/tables/EndgameSolver.h"
#include "analysis/tables/EndgameStore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>

namespace {

using namespace Analysis;

struct TWonEnding {
    const char* Name;
    int Game;
    TTableSize Size;
    const char* Fen;
    TGameResult Result;
};

const TWonEnding WonEndings[] = {
    {"russian three kings against one, Petrov's start", 0, {4, 0}, "W:WKa1,Kc1,Ke1:BKf8", TGameResult::WhiteWon},
    {"american two kings against one in the double corner", 3, {3, 0}, "W:WKe1,Kd4:BKh2", TGameResult::WhiteWon},
    {"russian, a man to crown first", 0, {4, 1}, "B:WKh2:Bf2,Kc3,Kh6", TGameResult::BlackWon},
    {"giveaway, the lone man is never taken", 1, {3, 3}, "W:Wc3:Bf6,h6", TGameResult::BlackWon},
};

TEST(EndgameSearch, WonEndingsArePlayedOutToTheWin)
{
    for (const TWonEnding& ending : WonEndings) {
        SCOPED_TRACE(ending.Name);
        auto game = CreateStandardGame(ending.Game);
        TEndgameStore store({}, ending.Size);
        TSearchOptions options;
        options.Endgames = &store;
        TSearchLimits limits;
        limits.Nodes = 2000;
        limits.TableBytes = size_t{1} << 20;
        TBoardState position = FenPosition(*game, ending.Fen);
        TGameResult result = TGameResult::Unknown;
        for (int plies = 0; plies < 200 && (result = GameResult(*game, position)) == TGameResult::Unknown; ++plies) {
            const TSearchReport report = Analyse(*game, position, limits, {}, options);
            // The side to move is the winner or the loser: the score says which, from the tables
            // or seen to the end of the game.
            EXPECT_TRUE(IsTableScore(report.Score) || PliesToEnd(report.Score)) << WriteFen(*game, position);
            options.Earlier.push_back(position);
            position = report.After;
        }
        EXPECT_EQ(result, ending.Result) << WriteFen(*game, position);
    }
}

// A root whose every move leads into the tables is decided in the first depth: the search ends
// there with the tables' verdict of the move it plays, and a won line goes on as they play it.
// One move leading out of them deepens as before.
TEST(EndgameSearch, RootWhoseMovesAllLeadIntoTablesEndsAtFirstDepth)
{
    struct TCase {
        const char* Name;
        int Game;
        const char* Fen;
        bool Decided;
        // The root's verdict from the side to move's view: 1 won, 0 drawn.
        int Sign;
    };
    const TCase cases[] = {
        {"russian, a capture into the tables", 0, "W:Wc3,Ke1:Bd4,Kh8", true, 0},
        {"american, a capture into a won ending", 3, "W:WKe1,c3:Bd4,Kh8", true, 1},
        {"russian, inside the tables and drawn", 0, "W:WKe1:BKh8,Kh2", true, 0},
        {"russian, a quiet move leads out of them", 0, "W:Wc3,Ke1:Bf6,Kh8", false, 0},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        auto game = CreateStandardGame(test.Game);
        TEndgameStore store({}, TTableSize{3, 3});
        TSearchOptions options;
        options.Endgames = &store;
        TSearchLimits limits;
        limits.Nodes = 20000;
        limits.TableBytes = size_t{1} << 20;
        int32_t reports = 0;
        const TSearchReport report =
            Analyse(*game, FenPosition(*game, test.Fen), limits, [&](const TSearchReport&) { ++reports; }, options);
        ASSERT_FALSE(report.Line.empty());
        if (!test.Decided) {
            EXPECT_GT(report.Depth, 1);
            continue;
        }
        EXPECT_EQ(report.Depth, 1);
        EXPECT_EQ(reports, 1);
        const std::optional<TTableResult> after = store.Tables(*game)->Probe(*game, report.After);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(after->Outcome, test.Sign > 0 ? TTableOutcome::Loss : TTableOutcome::Draw);
        EXPECT_EQ((report.Score > 0) - (report.Score < 0), test.Sign);
        EXPECT_EQ(IsTableScore(report.Score) || PliesToEnd(report.Score).has_value(), test.Sign != 0);
        EXPECT_EQ(report.Line.size() > 1, test.Sign != 0);
    }
}

// The time getting the tables took comes off a search limited by time, which keeps a tenth of it
// however long they took; node and depth limits stay as they are.
TEST(EndgameSearch, TimeSpentOnTablesComesOffTheSearchsTime)
{
    struct TCase {
        TSearchLimits Limits;
        int64_t SpentMs;
        int64_t TimeLeft;
    };
    const TCase cases[] = {
        {{.TimeMs = 1000}, 0, 1000},
        {{.TimeMs = 1000}, 300, 700},
        {{.TimeMs = 1000}, 950, 100},
        {{.TimeMs = 1000}, 4400, 100},
        {{.TimeMs = 5}, 3000, 1},
        {{.Nodes = 500}, 3000, 0},
        {{.Depth = 9}, 3000, 0},
        {{.Nodes = 500, .TimeMs = 200}, 150, 50},
    };
    for (const TCase& test : cases) {
        const TSearchLimits after = LimitsAfterTables(test.Limits, test.SpentMs);
        EXPECT_EQ(after.TimeMs, test.TimeLeft) << test.Limits.TimeMs << " ms, " << test.SpentMs << " spent";
        EXPECT_EQ(after.Nodes, test.Limits.Nodes);
        EXPECT_EQ(after.Depth, test.Limits.Depth);
    }
}

TEST(EndgameSearch, NodeLimitedResultTheSameWhetherTablesWereBuiltOrRead)
{
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zorvin-endgame-search";
    std::filesystem::remove_all(folder);
    auto game = CreateStandardGame(0);
    // Five pieces: the root is outside the tables, the search comes down into them.
    const TBoardState position = FenPosition(*game, "W:Wc3,Ke1:Bf6,Kh8,Ka7");
    TSearchLimits limits;
    limits.Nodes = 30000;
    const auto search = [&](TTablesOrigin expected) {
        TEndgameStore store(folder, TTableSize{3, 3});
        TTablesOrigin origin = TTablesOrigin::Memory;
        store.Tables(*game, &origin);
        EXPECT_EQ(origin, expected);
        TSearchOptions options;
        options.Endgames = &store;
        return Analyse(*game, position, limits, {}, options);
    };
    const TSearchReport built = search(TTablesOrigin::Built);
    const TSearchReport read = search(TTablesOrigin::File);
    EXPECT_EQ(read.Score, built.Score);
    EXPECT_EQ(read.Nodes, built.Nodes);
    EXPECT_EQ(read.After, built.After);
    std::filesystem::remove_all(folder);
}

TEST(EndgameSearch, BuildToldToStopGivesUp)
{
    auto game = CreateStandardGame(0);
    const std::atomic<bool> stop{true};
    TEndgameTables tables(*game, {4, 4});
    EXPECT_FALSE(SolveEndgames(*game, tables, &stop));
    TEndgameStore store({}, TTableSize{4, 4});
    EXPECT_EQ(store.Tables(*game, nullptr, &stop), nullptr);
    // Nothing unfinished is kept: asked again, the store builds them.
    TEndgameStore small({}, TTableSize{2, 2});
    EXPECT_EQ(small.Tables(*game, nullptr, &stop), nullptr);
    EXPECT_NE(small.Tables(*game), nullptr);
}

}  // namespace
